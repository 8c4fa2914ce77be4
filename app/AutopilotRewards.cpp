// How the pilot collects presents and wheel spins, and answers their popups.
#include "app/AutopilotRewards.h"

#include "engine/core/GameObject.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/rewards/CurrencyPresent.h"
#include "game/rewards/CurrencyPromotion.h"
#include "game/rewards/Present.h"
#include "game/rewards/ScreenWheel.h"
#include "game/rewards/Wheel.h"
#include "game/screens/ScreenFinish.h"

namespace App {
namespace {
using Files::App::GameController;
using State = GameController::State;

// Long enough to see each popup and the wheel come in, as a player would.
constexpr int kPopupWait = 60;
constexpr int kWheelWait = 60;
// A screen that offers nothing to tap for this long is left to the pilot's general way out.
constexpr int kGiveUp = 1800;

bool Live(const Files::CompnentNode* node) {
    return node && node->states.create && node->gameObject->ActiveInHierarchy();
}
bool Takes(Files::Entities::Button* button) {
    return Live(button) && button->IsInteractable();
}
}  // namespace

bool AutopilotRewards::Overlay(GameController& c, int holdFrames, TapButtonIn tap) {
    Files::App::Popups::CurrencyPresent* present = c.popups.currency.present;
    if (!Live(present)) {
        presentUp = false;
    } else {
        if (!presentUp) {
            // A new popup: every other one is answered with its video first.
            presentUp = true;
            videoWanted = presents % 2 == 0;
        }
        if (holdFrames < kPopupWait) return true;
        if (videoWanted && Takes(present->buttons.action) && Takes(present->buttons.close)) {
            if (tap(present->gameObject, {"Action"})) videoWanted = false;
        } else if (Takes(present->buttons.close)) {
            tap(present->gameObject, {"Close"});
        }
        return true;
    }
    // The gem shower closes by itself.
    return Live(c.popups.currency.promotion);
}

bool AutopilotRewards::FromFinish(GameController& c, TapButtonIn tap) {
    Files::App::Screens::ScreenFinish* finish = c.screens.finish;
    if (!Live(finish)) return false;
    auto* present = dynamic_cast<Files::App::Misc::Buttons::Present*>(finish->buttons.present);
    if (Takes(present) && present->state == Files::App::Misc::Buttons::Present::State::ACTIVE &&
        tap(finish->gameObject, {"Present"})) {
        ++presents;
        return true;
    }
    auto* wheel = dynamic_cast<Files::App::Misc::Buttons::Wheel*>(finish->buttons.wheel);
    if (c.screens.wheel && Takes(wheel) && wheel->state == Files::App::Misc::Buttons::Wheel::State::ENABLE)
        return tap(finish->gameObject, {"Wheel"});
    return false;
}

bool AutopilotRewards::OnWheel(GameController& c, int holdFrames, TapButtonIn tap) {
    if (c.state != State::WHEEL) return false;
    Files::App::Screens::ScreenWheel* screen = c.screens.wheel;
    if (!Live(screen)) return holdFrames < kGiveUp;
    if (holdFrames < kWheelWait) return true;
    if (Takes(screen->buttons.action1) && tap(screen->gameObject, {"Spin"})) {
        ++spins;
        return true;
    }
    // The spin has played out once the locked look is back; then the way out.
    if (Takes(screen->buttons.action2) && Takes(screen->buttons.close)) tap(screen->gameObject, {"Close"});
    return holdFrames < kGiveUp;
}
}  // namespace App
