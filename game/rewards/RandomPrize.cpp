// The random item prizes and their fallback to gems.
#include "game/rewards/RandomPrize.h"

#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/PanelCalls.h"
#include "game/store/ControllerStore.h"

namespace Files::App::RandomPrize {
using Type = Misc::Item::Type;

// Walks the whole store on each call and keeps no cached count, so an item unlocked a moment ago
// is already left out. These conditions have to match the popup's own draw, or GiveItem could open
// it with nothing to give.
std::int32_t DrawableCount(ControllerStore* store, Type type) {
    if (!store) return 0;
    std::int32_t count = 0;
    store->ForEachItem([&](Misc::Item& item) {
        if (type != Type::NONE && item.type != type) return;
        if (item.state != Misc::Item::State::LOCKED || item.action != Misc::Item::Action::NONE) return;
        if (item.category == Misc::Item::Category::CURRENCY || item.category == Misc::Item::Category::FLAG)
            ++count;
    });
    return count;
}

// The count is checked before the popup is touched, so a false result leaves the caller free to
// pay gems instead.
bool GiveItem(GameController* controller, Type type) {
    if (!controller || DrawableCount(controller->controllers.store, type) <= 0) return false;
    return PanelCalls::Get(
        controller->popups.unlock.random,
        [type](auto* unlock) {
            unlock->Show(
                type, [] {}, false);
            return true;
        },
        false);
}

void GiveGems(GameController* controller, std::int32_t amount) {
    if (!controller || amount <= 0) return;
    const bool shown = PanelCalls::Get(
        controller->popups.currency.promotion,
        [amount](auto* popup) {
            popup->Show(amount);
            return true;
        },
        false);
    // When the popup was shown, the amount is in its hands; adding it here too would pay twice.
    if (shown || !controller->counter) return;
    controller->counter->OnCurrency(amount);
    controller->counter->Save();
}
}  // namespace Files::App::RandomPrize
