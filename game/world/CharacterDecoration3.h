// A piece of the ball's ground trail; it keeps its own colour.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class CharacterDecoration3 : public Element {
  public:
    Files::CompnentNode* element = nullptr;  // the streak of the trail piece

    void UpdateColor() override {}
};
}  // namespace Files::App::Entries
