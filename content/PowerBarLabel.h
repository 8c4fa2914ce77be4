// The words over the power-up bar: what the running power-up does for the player ("SCORE X10",
// "GEMS FLY TO YOU", ...), so its effect reads at a glance while the bar drains.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}
namespace Files::App::Entries {
class Character;
}

namespace Content {
// What each power-up does, in the order of the upgrade slots; the upgrade shop says it too.
inline constexpr const char* PowerHints[4] = {"SCORE X10", "DOUBLE GEMS", "GEMS FLY TO YOU", "HALF SPEED"};

class PowerBarLabel : public Engine::Behaviour {
  public:
    Files::App::Entries::Character* ball = nullptr;
    Engine::Text* text = nullptr;

    void LateUpdate() override;

  private:
    int shown = -2;  // the kind whose words are up
};
}  // namespace Content
