// The pilot's store visits and unlock popups; see AutopilotStore.h.
#include "app/AutopilotStore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/Pool.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/store/DisplayStoreElement.h"
#include "game/store/Item.h"
#include "game/store/ScreenStore.h"

namespace App {
namespace {
using Files::App::GameController;
using Files::App::Misc::DisplayStoreElement;
using Files::App::Misc::Item;
using State = GameController::State;

constexpr int kMenuWait = 30;
constexpr int kFinishWait = 90;
constexpr int kStoreWait = 50;
constexpr int kPopupWait = 100;  // the OK button comes in a second after the popup
// One menu showing in three opens the store; one finish screen in four does.
constexpr int kMenuVisits = 3;
constexpr int kFinishVisits = 4;

// The object at `path` when it is a button on screen that takes touches.
Engine::GameObject* Touchable(Engine::Scene& scene, const char* path) {
    Engine::GameObject* o = scene.Find(path);
    if (!o || !o->ActiveInHierarchy()) return nullptr;
    auto* button = o->GetComponent<Files::Entities::Button>();
    return button && button->IsInteractable() ? o : nullptr;
}

// A tile the pointer can reach: on screen and not clipped away by its tab.
bool Reachable(Engine::Scene& scene, DisplayStoreElement& tile) {
    if (!tile.gameObject->ActiveInHierarchy()) return false;
    Engine::UiEventSystem* events = Engine::UiEventSystem::Current();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(tile.gameObject->GetTransform());
    if (!events || !rect) return false;
    Engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vec3 c = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    return events->RaycastTop(scene, {c.x, c.y}) == tile.gameObject;
}

// What a tap would get: free or paid for now.
bool Obtainable(GameController& gc, const Item& item) {
    if (item.state != Item::State::LOCKED || item.video > 0) return false;
    if (item.category == Item::Category::SOCIAL) return true;
    if (item.category == Item::Category::VIDEO) return false;
    const int complete = gc.controllers.mission ? gc.controllers.mission->GetCompleteMissions() : 0;
    const int balance = gc.counter ? gc.counter->GetCurrency() : 0;
    return complete >= item.missions && balance >= item.price;
}

// The first reachable tile of the shown tab whose item passes `wanted`.
template <typename Wanted>
Engine::GameObject* FindTile(GameController& gc, Engine::Scene& scene, Wanted&& wanted) {
    Files::App::Screens::ScreenStore* store = gc.screens.store;
    if (!store || !store->elements) return nullptr;
    for (std::int32_t i = 0; i < store->elements->Count(); ++i) {
        auto* tile = dynamic_cast<DisplayStoreElement*>(store->elements->Element(i));
        if (tile && tile->GetItem() && wanted(*tile->GetItem()) && Reachable(scene, *tile))
            return tile->gameObject;
    }
    return nullptr;
}
}  // namespace

Engine::GameObject* StorePilot::InStore(GameController& gc, Engine::Scene& scene) {
    // Buy or unlock on the balls tab, go over to the plates, buy one there, pick an owned
    // design, then close; a step with nothing to do is skipped.
    for (; step < 5; ++step) {
        Engine::GameObject* target = nullptr;
        switch (step) {
            case 0:
            case 2:
                target = FindTile(gc, scene, [&gc](const Item& item) { return Obtainable(gc, item); });
                break;
            case 1:
                target = Touchable(scene, "Canvas/Store/Header/Plates");
                break;
            case 3:
                target =
                    FindTile(gc, scene, [](const Item& item) { return item.state == Item::State::NORMAL; });
                break;
            default:
                target = Touchable(scene, "Canvas/Store/Close");
                break;
        }
        if (target) {
            ++step;
            return target;
        }
    }
    return Touchable(scene, "Canvas/Store/Close");
}

Engine::GameObject* StorePilot::Step(GameController& gc, Engine::Scene& scene, int waited,
                                     const std::array<int, 13>& entered, bool& busy) {
    busy = false;
    bool popupUp = false;
    for (int kind = 0; kind < 2; ++kind) {
        const char* popup = kind == 0 ? "Canvas/UnlockIndex" : "Canvas/UnlockRandom";
        Engine::GameObject* root = scene.Find(popup);
        if (!root || !root->ActiveInHierarchy()) continue;
        busy = popupUp = true;
        if (!inPopup) {
            inPopup = true;
            // The offer answered: the next one on the same finish screen may be taken too.
            offerPending = false;
            offerAt = -1;
            ++popups[static_cast<std::size_t>(kind)];
        }
        if (waited < kPopupWait) return nullptr;
        Engine::GameObject* close = scene.Find(std::string(popup) + "/Close");
        auto* button = close ? close->GetComponent<Files::Entities::Button>() : nullptr;
        return button && close->ActiveInHierarchy() && button->IsInteractable() ? close : nullptr;
    }
    if (!popupUp) inPopup = false;
    if (gc.state != State::STORE) inStore = false;
    const int finishes = entered[static_cast<int>(State::FINISH)];
    // An offer the tap did not answer with a popup (nothing the balance pays for could be
    // drawn) is not tapped again on the same finish screen.
    if (offerPending && (gc.state != State::FINISH || waited >= kPopupWait)) {
        offerPending = false;
        ++fruitless;
    }
    switch (gc.state) {
        case State::MENU:
            if (waited >= kMenuWait && entered[static_cast<int>(State::MENU)] % kMenuVisits == 0)
                return Touchable(scene, "Canvas/Menu/Store");
            return nullptr;
        case State::FINISH:
            if (waited < kFinishWait) return nullptr;
            // An unlock offer is only made when the balance pays for it: taken, once per
            // finish screen unless it brings a popup.
            if (offerAt != finishes)
                for (const char* offer : {"Canvas/Finish/Offers/Unlock1", "Canvas/Finish/Offers/Unlock2"})
                    if (Engine::GameObject* o = Touchable(scene, offer)) {
                        offerAt = finishes;
                        offerPending = true;
                        return o;
                    }
            if (finishes % kFinishVisits == 1) return Touchable(scene, "Canvas/Finish/Offers/Store");
            return nullptr;
        case State::STORE:
            if (!inStore) {
                inStore = true;
                step = 0;
                ++visits;
            }
            return waited >= kStoreWait ? InStore(gc, scene) : nullptr;
        default:
            return nullptr;
    }
}
}  // namespace App
