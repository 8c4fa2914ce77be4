// One sparkle over the wheel, from the elements' sparkle pool; its picture is drawn at random.
#pragma once
#include <vector>

#include "framework/CompnentNode.h"

namespace Engine {
struct Sprite;
}

namespace Files::App::Entries {
class WheelParticle : public Files::CompnentNode {
  public:
    std::vector<Engine::Sprite*> sprites;
};
}  // namespace Files::App::Entries
