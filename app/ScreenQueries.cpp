// Screens and popups by the names scripts use, read through the controller's references.
#include "app/ScreenQueries.h"

#include <functional>
#include <map>
#include <string>

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/screens/PanelCalls.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenPrepare.h"

namespace App {
namespace {
using Files::App::GameController;
using Files::App::PanelCalls::Get;

// A panel whose class this build does not define reads as not live.
template <typename T>
bool Live(T* panel) {
    // The lambda takes auto*, so states.create is looked up only once the lambda is instantiated
    // for a concrete panel type; the final false is the answer Get falls back on.
    return Get(
        panel, [](auto* p) { return p->states.create; }, false);
}

// Built once, on the first call, and shared by later queries. The entries capture nothing and take
// the controller as an argument, so the table holds no pointer into a scene. The names do not
// always follow the fields: "promotion" reads the screen, while "reward" reads the currency
// popup's promotion.
const std::map<std::string, std::function<bool(GameController&)>, std::less<>>& Panels() {
    static const std::map<std::string, std::function<bool(GameController&)>, std::less<>> panels = {
        {"menu", [](GameController& c) { return Live(c.screens.menu); }},
        {"prepare", [](GameController& c) { return Live(c.screens.prepare); }},
        {"game", [](GameController& c) { return Live(c.screens.game); }},
        {"finish", [](GameController& c) { return Live(c.screens.finish); }},
        {"revive", [](GameController& c) { return Live(c.screens.revive); }},
        {"store", [](GameController& c) { return Live(c.screens.store); }},
        {"rent", [](GameController& c) { return Live(c.screens.rent); }},
        {"more", [](GameController& c) { return Live(c.screens.more); }},
        {"wheel", [](GameController& c) { return Live(c.screens.wheel); }},
        {"capture", [](GameController& c) { return Live(c.screens.capture); }},
        {"promotion", [](GameController& c) { return Live(c.screens.promotion); }},
        {"pause", [](GameController& c) { return Live(c.popups.pause); }},
        {"mission", [](GameController& c) { return Live(c.popups.currency.mission); }},
        {"present", [](GameController& c) { return Live(c.popups.currency.present); }},
        {"reward", [](GameController& c) { return Live(c.popups.currency.promotion); }},
        {"unlock", [](GameController& c) { return Live(c.popups.unlock.index); }},
        {"unlock.random", [](GameController& c) { return Live(c.popups.unlock.random); }},
    };
    return panels;
}
}  // namespace

void RegisterScreenQueries(QueryRegistry& registry) {
    registry.Add("screen.*", [](Engine::Runtime& runtime, std::string_view name) {
        const auto& panels = Panels();
        // The map's std::less<> comparator lets a string_view be looked up without building a
        // std::string first.
        const auto it = panels.find(name);
        // The name is checked before the controller is sought, so an unknown name answers
        // "missing" even in a scene without a controller.
        if (it == panels.end()) return QueryValue::Word("missing");
        GameController* controller = Content::FindController(runtime);
        // With no controller the && stops before the dereference, and a known name reads as 0.
        return QueryValue::Number(controller && it->second(*controller) ? 1 : 0);
    });
    // A button that is live but faded out and switched off reads as 0: what a press would find.
    registry.Add("object.*.interactable", [](Engine::Runtime& runtime, std::string_view path) {
        Engine::GameObject* o = runtime.GetScene().Find(path);
        if (!o) return QueryValue::Word("missing");
        auto* button = o->GetComponent<Files::Entities::Button>();
        if (!button) return QueryValue::Word("none");
        // Both conditions must hold: a button whose own state is interactable still reads 0 while
        // its object is inactive in the hierarchy.
        return QueryValue::Number(o->ActiveInHierarchy() && button->IsInteractable() ? 1 : 0);
    });
}
}  // namespace App
