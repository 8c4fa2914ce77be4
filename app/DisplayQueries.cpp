// The banner on screen, the revives left and the texts drawn with an unfilled placeholder.
#include "app/DisplayQueries.h"

#include <vector>

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerNotifications.h"
#include "game/progress/PushNotification.h"

namespace App {
namespace {
using Files::App::ControllerNotifications;
using Files::App::GameController;

const char* BannerName(const ControllerNotifications& n) {
    const Files::App::Popups::PushNotification* shown = n.current;
    if (!shown || !shown->states.create) return "none";
    if (shown == n.score) return "SCORE";
    if (shown == n.color) return "COLOR";
    if (shown == n.mission) return "MISSION";
    return "none";
}

bool Unfilled(const std::string& text) {
    for (std::size_t at = text.find('^'); at != std::string::npos; at = text.find('^', at + 1))
        if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') return true;
    return false;
}
}  // namespace

void RegisterDisplayQueries(QueryRegistry& registry) {
    registry.Add("notification", [](Engine::Runtime& runtime, std::string_view) {
        GameController* controller = Content::FindController(runtime);
        if (!controller) return QueryValue::Word("missing");
        const ControllerNotifications* notifications = controller->controllers.notifications;
        return QueryValue::Word(notifications ? BannerName(*notifications) : "none");
    });
    // Texts on screen (active, whatever their fade) that still show a template's "^1".
    registry.Add("texts.raw", [](Engine::Runtime& runtime, std::string_view) {
        std::vector<Engine::Text*> texts;
        for (Engine::GameObject* root : runtime.GetScene().Roots())
            root->GetComponentsInChildren(texts, false);
        int raw = 0;
        for (const Engine::Text* text : texts)
            if (Unfilled(text->text)) ++raw;
        return QueryValue::Number(raw);
    });
    registry.Add("revives", [](Engine::Runtime& runtime, std::string_view) {
        GameController* controller = Content::FindController(runtime);
        if (!controller || !controller->counter) return QueryValue::Word("missing");
        return QueryValue::Number(controller->counter->reset);
    });
}
}  // namespace App
