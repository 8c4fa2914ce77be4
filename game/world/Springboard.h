// A springboard ramp at the end of a plate; the ball reacts to its tag.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class Springboard : public Element {
  public:
    Files::CompnentNode* element = nullptr;  // the ramp, stretched to the plate's width
};
}  // namespace Files::App::Entries
