// The popup that celebrates one given item: a store purchase or a free unlock.
#pragma once
#include "game/store/UnlockPopup.h"

namespace Files::App::Popups {
class UnlockIndex : public UnlockPopup {
  public:
    using Panel::Show;
    // Unlocks and selects the item of `type` and `index`, then shows it; `action` runs when
    // the popup has been closed. False, with nothing changed, when there is no such item or
    // an unlock popup is already up.
    virtual bool Show(std::int32_t index, Item::Type type, Action action);
};
}  // namespace Files::App::Popups
