// The level label beside the HUD: makes the first level played level 1 and shows the current
// level number.
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}

namespace Files::App::Screens {
class getLevel : public Engine::Behaviour {
  public:
    Engine::Text* playerLevel = nullptr;

    // Writes "levelno" = 1 when the key is absent, then shows it.
    void Start() override;
    // Keeps showing it: a finished level moves "levelno" on while the label is up, and the
    // menu, pause and finish screens all show it beside their own numbers.
    void Update() override;

  private:
    std::int32_t shown = -1;
    void Show();
};
}  // namespace Files::App::Screens
