// A popup: shown and hidden like a screen, except that a Show on a live popup or a Hide on a
// dormant one is ignored and its action dropped.
#pragma once
#include "framework/screens/Panel.h"

namespace Files::Popups {
class Popup : public Files::Panel {
  public:
    Popup() : Panel(false) {}
};
}  // namespace Files::Popups
