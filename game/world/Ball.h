// The ball's element: it keeps its own skin instead of taking the play colour.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class Ball : public Element {
  public:
    void UpdateColor() override {}
};
}  // namespace Files::App::Entries
