// The analytics hook of the scene and how the controller finds it.
#include "game/AnalyticsTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Analytics.h"
#include "game/GameController.h"

namespace Files::App {
namespace {
// The names are spelled out by hand, so a state added to the enum needs its own case here.
const char* StateName(GameController::State state) {
    switch (state) {
        case GameController::State::NONE:
            return "NONE";
        case GameController::State::LOSE:
            return "LOSE";
        case GameController::State::MENU:
            return "MENU";
        case GameController::State::PREPARE:
            return "PREPARE";
        case GameController::State::GAME:
            return "GAME";
        case GameController::State::FINISH:
            return "FINISH";
        case GameController::State::REVIVE:
            return "REVIVE";
        case GameController::State::STORE:
            return "STORE";
        case GameController::State::RENT:
            return "RENT";
        case GameController::State::MORE:
            return "MORE";
        case GameController::State::WHEEL:
            return "WHEEL";
        case GameController::State::CAPTURE:
            return "CAPTURE";
        case GameController::State::PROMOTION:
            return "PROMOTION";
    }
    // Reached only by a value that matches no case; the event then carries an empty name.
    return "";
}
}  // namespace

void AnalyticsTracker::TrackEvent() {
    Engine::Analytics* analytics = Engine::Analytics::Current();
    if (!analytics) return;
    // ChangeState writes the new state before it calls this, so the record names the state being
    // entered, not the one left. With no controller set, the event still goes out, with an empty
    // name.
    analytics->TrackEvent(token, controller ? StateName(controller->state) : "");
}

AnalyticsTracker* AnalyticsTracker::Find() {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return nullptr;
    // State changes are rare; a walk over the scene at each tracked one costs nothing.
    for (Engine::GameObject* root : runtime->GetScene().Roots()) {
        if (root->IsDisposed()) continue;
        // Each root offers one tracker at most. A disabled one does not end the search: the walk
        // goes on with the next root, and nullptr comes back when no root offers an enabled one.
        if (AnalyticsTracker* tracker = root->GetComponentInChildren<AnalyticsTracker>())
            if (tracker->IsEnabled()) return tracker;
    }
    return nullptr;
}
}  // namespace Files::App
