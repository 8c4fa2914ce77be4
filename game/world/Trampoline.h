// A trampoline pad laid straight into the world; the ball reacts to its tag. It keeps its own
// colour.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class Trampoline : public Element {
  public:
    void UpdateColor() override {}
};
}  // namespace Files::App::Entries
