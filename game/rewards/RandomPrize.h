// What the wheel and the calendar give when a prize is a random ball or plate: the count of
// items the random unlock can actually draw (the store's own count covers a different set),
// the free unlock itself, and the gems paid instead when there is nothing left to draw.
#pragma once
#include <cstdint>

#include "game/store/Item.h"

namespace Files::App {
class ControllerStore;
class GameController;
}  // namespace Files::App

namespace Files::App::RandomPrize {
// Locked items of `type` (any type for NONE) that the random unlock draws from: action NONE,
// category CURRENCY or FLAG, the random-choice item left out.
std::int32_t DrawableCount(ControllerStore* store, Misc::Item::Type type);
// Opens the random unlock for a free item of `type`; false when there is none to draw or no
// unlock popup in this build, and then nothing happens.
bool GiveItem(GameController* controller, Misc::Item::Type type);
// Pays `amount` gems through the gem reward popup, or straight into the balance when the
// scene has no popup, so the reward is never lost.
void GiveGems(GameController* controller, std::int32_t amount);
}  // namespace Files::App::RandomPrize
