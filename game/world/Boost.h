// A boost pad on a plate; the ball reacts to its tag, the pad itself is passive.
#pragma once
#include "game/world/Element.h"

namespace Files::App::Entries {
class Boost : public Element {};
}  // namespace Files::App::Entries
