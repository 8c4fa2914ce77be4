// A speed particle of the environment; it keeps its own colour.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class CharacterDecoration2 : public Element {
  public:
    void UpdateColor() override {}
};
}  // namespace Files::App::Entries
