// The back key (Escape in a window) presses the button it sits on: a screen's or a popup's way
// out. Only a button on screen that takes touches and that nothing covers answers, so with a
// popup over a screen the key closes the popup alone.
#pragma once
#include "engine/core/Behaviour.h"

namespace Content::Ui {
class BackKey : public Engine::Behaviour {
  public:
    void Update() override;
};
}  // namespace Content::Ui
