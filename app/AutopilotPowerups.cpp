// Counting pickups from the ball's running power-up.
#include "app/AutopilotPowerups.h"

#include <ostream>

#include "game/GameController.h"
#include "game/world/Character.h"

namespace App {
void PowerupWatch::Step(const Files::App::GameController& controller) {
    using Files::App::Entries::PowerupTimers;
    const Files::App::Entries::Character* ball = controller.character;
    if (!ball) return;
    const int kind = static_cast<int>(ball->powerups.Active());
    const float left = ball->powerups.Left();
    // The bar only drains, so a value above the last one is a fresh pickup of the same kind.
    const bool fresh = kind != lastKind || left > lastLeft;
    if (kind >= 0 && kind < PowerupTimers::KindCount && fresh) ++picked[static_cast<std::size_t>(kind)];
    lastKind = kind;
    lastLeft = left;
}

void PowerupWatch::WriteReport(std::ostream& out) const {
    using Files::App::Entries::PowerupTimers;
    out << "autopilot: power-ups picked up";
    for (int k = 0; k < PowerupTimers::KindCount; ++k)
        out << " " << PowerupTimers::Name(static_cast<PowerupTimers::Kind>(k)) << " "
            << picked[static_cast<std::size_t>(k)];
    out << "\n";
}
}  // namespace App
