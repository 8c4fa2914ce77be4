// One banner of the notification controller: it drops in from above the top edge with an
// elastic swing, stays a second, and leaves by itself.
#pragma once
#include "framework/popups/Popup.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Popups {
class PushNotification : public Files::Popups::Popup {
  public:
    Files::App::GameController* controller = nullptr;  // set in the scene

    // Live at (0, 100); in to (0, -714) over 0.6, a second still, then OnShow and Hide.
    bool CustomShow() override;
    // Back up to (0, 100) over 0.4, then OnHide and dormant.
    bool CustomHide() override;
};
}  // namespace Files::App::Popups
