// The banner on screen and the revives left, read through the controller's references.
#include "app/DisplayQueries.h"

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerNotifications.h"
#include "game/progress/PushNotification.h"

namespace App {
namespace {
using Files::App::ControllerNotifications;
using Files::App::GameController;

// Answers two script queries by looking the controller up afresh on each call and reading through
// its pointers. The banner is named by comparing the current pointer with the controller's own
// three banners, so a banner outside those three reads as "none".
const char* BannerName(const ControllerNotifications& n) {
    const Files::App::Popups::PushNotification* shown = n.current;
    // A banner that is still current but has its create flag cleared counts as not shown.
    if (!shown || !shown->states.create) return "none";
    if (shown == n.score) return "SCORE";
    if (shown == n.color) return "COLOR";
    if (shown == n.mission) return "MISSION";
    return "none";
}
}  // namespace

void RegisterDisplayQueries(QueryRegistry& registry) {
    registry.Add("notification", [](Engine::Runtime& runtime, std::string_view) {
        GameController* controller = Content::FindController(runtime);
        // "missing" means there is no controller; a controller without notifications answers
        // "none" instead.
        if (!controller) return QueryValue::Word("missing");
        const ControllerNotifications* notifications = controller->controllers.notifications;
        return QueryValue::Word(notifications ? BannerName(*notifications) : "none");
    });
    registry.Add("revives", [](Engine::Runtime& runtime, std::string_view) {
        GameController* controller = Content::FindController(runtime);
        if (!controller || !controller->counter) return QueryValue::Word("missing");
        // Without a counter the answer is the word "missing", so zero here is a real count.
        return QueryValue::Number(controller->counter->reset);
    });
}
}  // namespace App
