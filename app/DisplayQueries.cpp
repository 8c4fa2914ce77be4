// The banner on screen, the revives left, the texts drawn with an unfilled placeholder and the
// shown texts that hold a negative number.
#include "app/DisplayQueries.h"

#include <cctype>
#include <string>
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

// A minus sign right before a digit that does not follow a letter or digit: "-3/10" or
// "BEST -5", but not a countdown's "0-5" (the format the countdown gives a moment gone by).
bool ShowsNegative(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '-' || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) continue;
        if (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))) return true;
    }
    return false;
}

int CountNegatives(const Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return 0;
    int count = 0;
    if (const auto* text = object.GetComponent<Engine::Text>(); text && ShowsNegative(text->text)) ++count;
    for (const Engine::GameObject* child : object.Children()) count += CountNegatives(*child);
    return count;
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
    // No count, level or price the game shows is ever below zero: a damaged store must not
    // put "-2147483632/10" on screen.
    registry.Add("display.negatives", [](Engine::Runtime& runtime, std::string_view) {
        int count = 0;
        for (const Engine::GameObject* root : runtime.GetScene().Roots()) count += CountNegatives(*root);
        return QueryValue::Number(count);
    });
}
}  // namespace App
