// The unlock of one given item.
#include "game/store/UnlockIndex.h"

#include <utility>

#include "game/GameController.h"
#include "game/store/ControllerStore.h"

namespace Files::App::Popups {
// Every check comes before Present, so a false return means `then` will not run and the caller
// must carry on by itself.
bool UnlockIndex::Show(std::int32_t value, Item::Type kind, Action then) {
    if (IsBusy() || !controller || !controller->controllers.store) return false;
    Item* item = controller->controllers.store->GetItemByIndex(kind, value);
    if (!item) return false;
    Present(*item, std::move(then));
    return true;
}
}  // namespace Files::App::Popups
