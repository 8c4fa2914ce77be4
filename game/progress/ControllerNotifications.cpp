// Which banner is up, and the hand-over from one banner to the next.
#include "game/progress/ControllerNotifications.h"

#include <utility>

#include "game/progress/PushNotification.h"

namespace Files::App {
// Show packs the switch of banners into an action for Hide, which passes it to a banner still up
// or runs it at once.
Popups::PushNotification* ControllerNotifications::Banner(Type type) const {
    switch (type) {
        case Type::SCORE:
            return score;
        case Type::COLOR:
            return color;
        case Type::MISSION:
            return mission;
        case Type::NONE:
            break;
    }
    return nullptr;
}

void ControllerNotifications::Show(Type type) {
    Hide([this, type] {
        // Assigned inside the action, so Hide still acts on the old banner.
        if (type != Type::NONE) current = Banner(type);
        if (current) current->Show();
    });
}

void ControllerNotifications::Hide(Action action) {
    // A hidden banner stays in current, so the pointer alone doesn't tell whether one is up.
    if (current && current->states.create) {
        current->Hide(std::move(action));
        return;
    }
    if (action) action();
}
}  // namespace Files::App
