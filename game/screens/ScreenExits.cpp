// The shared ways out of the loop's screens.
#include "game/screens/ScreenExits.h"

#include <utility>

#include "engine/services/Links.h"
#include "framework/GameSettings.h"
#include "framework/entities/Button.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "framework/screens/Panel.h"
#include "game/GameManagerLife.h"
#include "game/TimedRewards.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/ScreenGame.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
// Gives the callers one pointer to test: null when the controller, its environment or the
// foreground itself is absent.
CompnentNode* Foreground(GameController* c) {
    return c && c->environment ? c->environment->foreground : nullptr;
}
}  // namespace

// The wait runs on the panel itself, through a raw pointer, so the panel must live until the
// sequence ends. The hide action comes before Destroy.
void FinishHideAfter(Files::Panel& screen, double seconds) {
    Files::Panel* panel = &screen;
    panel->Sequence({Tweener_Delay::Delay(panel, seconds), Tweener_Misc::Finish(panel, [panel] {
                         panel->OnHide();
                         panel->Destroy(true);
                     })});
}

// The callback copies the pointer and the state because it can run after this call has returned.
// With a null controller the screen still hides and no state changes.
void HideInto(Files::Panel& screen, GameController* controller, GameController::State state) {
    screen.Hide([controller, state] {
        if (controller) controller->ChangeState(state);
    });
}

// The foreground stays opaque after `then`, so the caller must lift it later, as the finish
// screen's way to the menu does through LeaveRun.
void UnderCover(GameController* controller, std::function<void()> then) {
    CompnentNode* foreground = Foreground(controller);
    if (!foreground) {
        then();
        return;
    }
    foreground->Create(true);
    // Ends a fade left from an earlier cover; an unfinished Uncover would go on to destroy the
    // foreground under the new one.
    foreground->StopTweens(false);
    foreground->Sequence(
        {Tweener_Color::Fade(foreground, 0.2, 1), Tweener_Misc::Finish(foreground, std::move(then))});
}

void CoverWhile(GameController* controller, std::function<void()> then) {
    CompnentNode* foreground = Foreground(controller);
    if (!foreground) {
        then();
        return;
    }
    foreground->Create(true);
    foreground->StopTweens(false);
    // One sequence of 0.2 s in, `then`, 0.2 s out and Destroy, so the caller needs no Uncover.
    foreground->Sequence({Tweener_Color::Fade(foreground, 0.2, 1),
                          Tweener_Misc::Finish(foreground, std::move(then)),
                          Tweener_Color::Fade(foreground, 0.2, 0),
                          Tweener_Misc::Finish(foreground, [foreground] { foreground->Destroy(true); })});
}

void Uncover(GameController* controller) {
    CompnentNode* foreground = Foreground(controller);
    if (!foreground) return;
    foreground->Sequence({Tweener_Color::Fade(foreground, 0.2, 0),
                          Tweener_Misc::Finish(foreground, [foreground] { foreground->Destroy(true); })});
}

// Takes a reference, so the caller tests for null first. The character and the counter may each be
// missing.
void LeaveRun(GameController& controller) {
    Uncover(&controller);
    if (controller.character) controller.character->Destroy(true);
    controller.Resume();
    if (controller.counter) controller.counter->OnTimeFinish();
}

void HudInto(GameController& controller, GameController::State state) {
    GameController* c = &controller;
    if (c->screens.game)
        c->screens.game->Hide([c, state] { c->ChangeState(state); });
    else
        c->ChangeState(state);
}

// Does nothing when the controller, the HUD or the button is missing.
void ShowPauseButton(GameController* controller) {
    ScreenGame* hud = controller ? controller->screens.game : nullptr;
    Files::Entities::Button* pause = hud ? hud->buttons.pause : nullptr;
    if (!pause) return;
    pause->Create(true);
    pause->EnableInteractions();
    // Starting at 0 lets the tween grow the button to 1 in 0.1 s; it already takes touches while
    // it grows.
    Node_Scale::SetScale(pause, 0);
    pause->Sequence({Tweener_Scale::Scale(pause, 0.1, 1)});
}

// A count of 0 or less shows the panel and returns true, which tells the caller to stop, as
// OnRestart does.
bool OfferLivesWhenNone() {
    if (GameManagerLife::Instance()->getAvailableLives() > 0) return false;
    Tallow::Package::TimedRewards::instance()->NoLifePanel();
    return true;
}

// Without a current Links service the call does nothing.
void OpenStorePage() {
    if (Engine::Links* links = Engine::Links::Current()) links->Open(GameSettings::GetStoreLink());
}
}  // namespace Files::App::Screens
