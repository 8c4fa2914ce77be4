// The unlock of a drawn item, charged when it is a purchase.
#include "game/store/UnlockRandom.h"

#include <limits>
#include <utility>

#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/store/ControllerStore.h"

namespace Files::App::Popups {
bool UnlockRandom::Show(Item::Type kind, Action then, bool currency) {
    if (IsBusy() || !controller || !controller->controllers.store) return false;
    ControllerStore* store = controller->controllers.store;
    ComponentCounter* counter = controller->counter;
    if (currency && !counter) return false;
    // A purchase draws only among what the balance pays for.
    const std::int32_t budget = currency ? counter->GetCurrency() : std::numeric_limits<std::int32_t>::max();
    Item* item = store->GetItemByIndex(kind, store->GetRandomIndex(kind, false, budget));
    if (!item) return false;
    if (currency) {
        counter->OnCurrency(-item->price);
        counter->Save();
    }
    Present(*item, std::move(then));
    return true;
}
}  // namespace Files::App::Popups
