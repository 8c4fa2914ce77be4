// A pooled ball effect piece; it keeps its own colour.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class CharacterDecoration1 : public Element {
  public:
    void UpdateColor() override {}
};
}  // namespace Files::App::Entries
