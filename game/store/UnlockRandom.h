// The popup that draws a random locked ball or plate bought with gems, unlocks it and shows it:
// the finish screen's unlock offers (a purchase) and the wheel's item prizes (a gift).
#pragma once
#include "game/store/UnlockPopup.h"

namespace Files::App::Popups {
class UnlockRandom : public UnlockPopup {
  public:
    using Panel::Show;
    // Draws a locked item of `type` among those bought with gems (with `currency`, only those
    // the balance pays for, and charges the price), unlocks, selects and shows it; `action`
    // runs when the popup has been closed. False, with nothing charged or unlocked, when no
    // item can be drawn or an unlock popup is already up: the caller stays as it was.
    virtual bool Show(Item::Type type, Action action, bool currency);
};
}  // namespace Files::App::Popups
