// The in-run banners: a new best score and a completed mission each slide a banner in from the
// top; a new banner always waits for the one on screen to leave.
#pragma once
#include <cstdint>
#include <functional>

#include "game/world/Entity.h"

namespace Files::App::Popups {
class PushNotification;
}

namespace Files::App {
class ControllerNotifications : public Files::App::Entries::Entity {
  public:
    enum class Type : std::int32_t { NONE = 0, SCORE = 1, COLOR = 2, MISSION = 3 };
    using Action = std::function<void()>;

    Files::App::Popups::PushNotification* score = nullptr;    // new best score
    Files::App::Popups::PushNotification* color = nullptr;    // colour change; nothing raises it
    Files::App::Popups::PushNotification* mission = nullptr;  // mission complete
    Files::App::Popups::PushNotification* current = nullptr;  // the banner shown last, or none

    // Sends the current banner away, then shows the one of `type` (NONE shows the last one again).
    virtual void Show(Type type);
    // Hides the current banner and runs `action` once it has left; at once when none is up.
    virtual void Hide(Action action);

    // The banner that `type` names, or nullptr for NONE.
    Files::App::Popups::PushNotification* Banner(Type type) const;
};
}  // namespace Files::App
