// The finish screen: its entrance and exit choreography, the offer of each showing, the
// restart and the return to the menu, and the handlers of its buttons.
#include "game/screens/ScreenFinish.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/Math.h"
#include "framework/Storage.h"
#include "framework/Times.h"
#include "framework/audio/Music.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/TimedRewards.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/DisplayApplication.h"
#include "game/screens/MainMenu.h"
#include "game/screens/PanelCalls.h"
#include "game/screens/ScreenGame.h"
#include "game/store/ControllerStore.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"

#if __has_include("game/store/UnlockRandom.h")
#include "game/store/UnlockRandom.h"
#endif
#include "game/screens/ScreenExits.h"
#include "game/screens/ScreenMotion.h"

namespace Files::App::Screens {
namespace {
using State = GameController::State;
using Files::Entities::Button;
using ItemType = Misc::Item::Type;

// These keys name stored values, so a changed key loses what was saved under the old one. A
// missing wheel time, for example, reads as 0, which ChooseOffer takes as due.
constexpr const char* kStoreVisited = "update.store.1.1";
constexpr const char* kWheelTime = "wheel.time";
constexpr const char* kLives = "TotalLives";

// Waits, then rises by (0, 200) while fading in: the entrance of the offer and the bottom row.
void RiseIn(CompnentNode* node, double wait) {
    // Two sequences with the same wait and length run side by side, so the move and the fade stay
    // in step. The move is relative: a node placed at y = -350 ends at -150.
    node->Spawn(
        {node->Sequence(
             {Tweener_Delay::Delay(node, wait), ElasticOut(Tweener_Move::MoveBy(node, 0.6, 0, 200))}),
         node->Sequence({Tweener_Delay::Delay(node, wait), ElasticOut(Tweener_Color::Fade(node, 0.6, 1))})});
}

// Made live invisible at `(x, y)`, touchable at once, then risen in after `wait`.
void EnterAt(Button* button, double x, double y, double wait) {
    // A button the scene lacks is skipped and its place stays empty. The fade and the position are
    // set on each entrance because the rise adds to wherever the node stands; a position left from
    // the last showing would shift its end.
    if (!button) return;
    button->Create(true);
    Node_Color::SetFade(button, 0);
    Node_Position::SetPosition(button, x, y);
    button->EnableInteractions();
    RiseIn(button, wait);
}

void Dispose(CompnentNode* node) {
    if (node) node->Destroy(true);
}

}  // namespace

// The elapsed counts are only compared and reset here. With counterShareButton at 3, an elapsed
// count of 3 picks share and goes back to 0. If video is due as well, its count is left alone, so
// it stays due for a later showing. A limit of 0 is met at once by a count of 0.
Button* ScreenFinish::ChooseOffer() {
    if (counterShareButtonElapsed >= counterShareButton) {
        counterShareButtonElapsed = 0;
        return buttons.share;
    }
    if (counterVideoButtonElapsed >= counterVideoButton) {
        counterVideoButtonElapsed = 0;
        return buttons.video;
    }
    ControllerStore* store = controller ? controller->controllers.store : nullptr;
    // Each chance is drawn before the catalogue is asked, so the draws are the same whatever
    // the catalogue holds.
    if (Math::Probably(50) && store && store->GetCurrencyItemsCount(ItemType::BALL, true) >= 1)
        return buttons.unlock1;
    // Reached only when the ball offer was not returned, so the ball goes first when both kinds
    // have something to unlock. Without a store neither unlock can be offered.
    if (Math::Probably(50) && store && store->GetCurrencyItemsCount(ItemType::PLATE, true) >= 1)
        return buttons.unlock2;
    // A moment before 1970 is damage: read as never spun, the wheel is due.
    const std::int32_t wheel = Storage::GetIntIn(kWheelTime, 0, std::numeric_limits<std::int32_t>::max(), 0);
    // The stored value is the moment the wheel becomes due, and that moment itself counts: a time
    // of 1000 is due when Now is 1000, while 1001 gives a difference of 1 and falls through to
    // rate.
    if (static_cast<std::int64_t>(wheel) - Times::Now() <= 0) return buttons.wheel;
    return buttons.rate;
}

// The default case takes the last value of the draw, so some button is chosen whatever Random
// returns.
Button* ScreenFinish::ChooseSocial() {
    switch (Math::Random(0, 2)) {
        case 0:
            return buttons.facebook;
        case 1:
            return buttons.twitter;
        default:
            return buttons.instagram;
    }
}

// Starts all the entrances at once and lets their delays stagger them: the offer at 0.1 s, the
// bottom row from left to right at 0.2, 0.3 and 0.4 s, then the missions and the score panel at
// 0.5 s.
bool ScreenFinish::CustomShow() {
    // Arms OnMenu again, which ignores taps once this flag is set.
    leaving = false;
    if (buttons.home) buttons.home->EnableInteractions();
    CompnentEnvironment* environment = controller ? controller->environment : nullptr;
    if (environment && environment->background)
        environment->background->Sequence({Tweener_Color::Fade(environment->background, 0.25, 0.8)});
    Create(true);
    OnShow();
    // The state the game came from decides how the score panel enters. Without a controller it is
    // NONE, which gives the full entrance.
    const State previous = controller ? controller->p : State::NONE;

    if (CompnentNode* panel = missions) {
        panel->Create(true);
        // The same place CustomHide sends the panel to. The entrance uses an absolute Move, so it
        // ends at -60 in any case.
        Node_Position::SetPosition(panel, 0, -550);
        panel->Sequence(
            {Tweener_Delay::Delay(panel, 0.5), ElasticOut(Tweener_Move::Move(panel, 0.6, 0, -60, 0))});
    }
    if (Files::Entities::Text* text = texts.score) {
        text->Create(true);
        // Without a controller or a counter the text shows 0.
        const std::int32_t current =
            controller && controller->counter ? controller->counter->values.score.current : 0;
        text->SetData({current});
        // The last hide faded this text to 0 and lifted it by 100, so both are put back before it
        // shows again.
        Node_Color::SetFade(text, 1);
        Node_Position::SetPosition(text, 0, -300);
    }
    if (CompnentNode* panel = score) {
        panel->Create(true);
        if (previous == State::REVIVE) {
            // Back from a declined revive the panel is already on screen.
            Node_Color::SetFade(panel, 1);
            // The same height the animated entrance reaches: -500 plus the 100 of its move.
            Node_Position::SetPosition(panel, 0, -400);
        } else {
            Node_Color::SetFade(panel, 0);
            Node_Position::SetPosition(panel, 0, -500);
            panel->Spawn({panel->Sequence({Tweener_Delay::Delay(panel, 0.5),
                                           ElasticOut(Tweener_Move::MoveBy(panel, 0.6, 0, 100))}),
                          panel->Sequence({Tweener_Delay::Delay(panel, 0.5),
                                           ElasticOut(Tweener_Color::Fade(panel, 0.6, 1))})});
        }
    }
    if (buttons.present) {
        buttons.present->Create(true);
        buttons.present->EnableInteractions();
    }
    // levelcompleted must be set before the screen shows, since it is read here and cleared again
    // in OnHide.
    if (Button* main = levelcompleted ? buttons.next : buttons.restart) {
        // The hide switches the object off without making the node dormant.
        main->gameObject->SetActive(true);
        main->Create(true);
        main->EnableInteractions();
    }

    // The video offer comes in like the others: left where the scene put it at fade 0 it
    // would be a touchable button nobody can see.
    // Every showing picks another application; an empty list keeps the display hidden.
    Misc::DisplayApplication::Enter(application);
    // Each of these rises by 200 from the height given: the offer ends at -150 and the bottom row
    // at -330.
    EnterAt(ChooseOffer(), 0, -350, 0.1);
    EnterAt(ChooseSocial(), -170, -530, 0.2);
    EnterAt(buttons.store, 0, -530, 0.3);
    EnterAt(buttons.more, 170, -530, 0.4);
    if (Button* share = buttons.share1) {
        share->Create(true);
        // This button grows in place instead of rising, so its scale is what has to be reset.
        Node_Scale::SetScale(share, 0);
        share->EnableInteractions();
        share->Sequence({Tweener_Delay::Delay(share, 0.4), ElasticOut(Tweener_Scale::Scale(share, 0.6, 1))});
    }
    return true;
}

void ScreenFinish::OnShow() {
    Screen::OnShow();
    // The badge comes back on each showing until the flag for a visited store is saved.
    if (update && !Storage::GetBool(kStoreVisited)) {
        CompnentNode* badge = update;
        badge->Create(true);
        Node_Scale::SetScale(badge, 0);
        Node_Color::SetColor(badge, Engine::Color(1, 0, 0, 1));
        // The pulse starts from the end of the growth, so the two never drive the scale at the
        // same time.
        badge->Sequence({Tweener_Delay::Delay(badge, 0.5), Tweener_Scale::Scale(badge, 0.2, 1),
                         Tweener_Misc::Finish(badge, [badge] { PulseBadge(badge); })});
    }
    if (!controller) return;
    const State previous = controller->p;
    // The menu music is faded only on arrival from one of these four states; coming from any
    // other, such as the store, leaves it alone.
    if (previous == State::LOSE || previous == State::GAME || previous == State::REVIVE ||
        previous == State::CAPTURE) {
        GameController* c = controller;
        // The environment and its audio are tested inside the step, when it runs, and not when it
        // is queued.
        Sequence({Tweener_Misc::Finish(this, [c] {
            if (c->environment && c->environment->audio.menu)
                Audio::Music::Fade(c->environment->audio.menu, 1, 0, 1, [](Engine::AudioSource*) {});
        })});
    }
}

// Sends each piece off with its own tween and leaves the cleaning up to OnHide, which
// FinishHideAfter calls at the end. Tweens are stopped before the new ones start, because an
// entrance still waiting out its delay would otherwise play against the exit.
bool ScreenFinish::CustomHide() {
    if (CompnentNode* other = application) {
        other->StopTweens(false);
        other->Spawn({other->Sequence({Tweener_Color::Fade(other, 0.2, 0)}),
                      other->Sequence({ElasticIn(Tweener_Rotate::Rotate(other, 0.2, 0))}),
                      other->Sequence({ElasticIn(Tweener_Move::MoveBy(other, 0.2, 200, 0))})});
    }
    if (CompnentNode* panel = missions) {
        panel->StopTweens(false);
        panel->Sequence({ElasticIn(Tweener_Move::Move(panel, 0.3, 0, -550, 0))});
    }
    if (Files::Entities::Text* text = texts.score) {
        text->StopTweens(false);
        // The score text rises as it leaves, unlike the buttons.
        text->Spawn({text->Sequence({ElasticIn(Tweener_Move::MoveBy(text, 0.2, 0, 100))}),
                     text->Sequence({ElasticIn(Tweener_Color::Fade(text, 0.2, 0))})});
    }
    if (CompnentNode* panel = score) {
        panel->StopTweens(false);
        panel->Spawn({panel->Sequence({Tweener_Delay::Delay(panel, 0.1),
                                       ElasticIn(Tweener_Move::MoveBy(panel, 0.2, 0, 100)),
                                       Tweener_Misc::Finish(panel, [panel] { panel->Destroy(true); })}),
                      panel->Sequence({Tweener_Delay::Delay(panel, 0.1),
                                       ElasticIn(Tweener_Color::Fade(panel, 0.2, 0))})});
    }
    if (Button* present = buttons.present) {
        present->StopTweens(false);
        present->DisableInteractions();
    }
    // CustomShow turns the home button's touches on again.
    if (buttons.home) buttons.home->DisableInteractions();
    // Both main buttons are handled, whichever was showing. They vanish at once instead of moving
    // away, and CustomShow has to switch the object on again.
    for (Button* main : {buttons.restart, buttons.next}) {
        if (!main) continue;
        main->StopTweens(false);
        main->DisableInteractions();
        main->gameObject->SetActive(false);
    }
    // The offer picked by ChooseOffer is not remembered, so the possible ones are listed here; the
    // same goes for the social buttons below.
    for (Button* offer : {buttons.rate, buttons.share, buttons.unlock1, buttons.unlock2, buttons.wheel})
        LeaveDown(offer, 0.1);
    if (buttons.video) buttons.video->StopTweens(false);
    for (Button* row : {buttons.facebook, buttons.twitter, buttons.instagram, buttons.store, buttons.more})
        LeaveDown(row, 0);
    if (Button* share = buttons.share1) {
        share->DisableInteractions();
        share->StopTweens(false);
        share->Sequence({Tweener_Delay::Delay(share, 0.1), ElasticOut(Tweener_Scale::Scale(share, 0.2, 0))});
    }
    // Must not be shorter than the longest exit above, since OnHide destroys the nodes. The score
    // panel takes 0.1 + 0.2 = 0.3 s and the missions 0.3 s; a longer exit needs a longer wait
    // here.
    FinishHideAfter(*this, 0.3);
    return true;
}

void ScreenFinish::OnHide() {
    Screen::OnHide();
    Dispose(application);
    Dispose(missions);
    Dispose(update);
    Dispose(score);
    for (Button* button : {buttons.restart, buttons.next, buttons.store, buttons.more, buttons.facebook,
                           buttons.twitter, buttons.instagram, buttons.rate, buttons.video, buttons.share,
                           buttons.present, buttons.unlock1, buttons.unlock2, buttons.wheel})
        Dispose(button);
    // The capture card comes to rest on a share button of this screen, so it has to go when the
    // screen goes.
    if (controller)
        PanelCalls::Do(controller->screens.capture, [](auto* capture) {
            if (capture->element) capture->element->Destroy(true);
        });
    // The next showing offers restart unless the flag is set anew.
    levelcompleted = false;
}

// Lives are checked before anything hides, so with none left this screen stays where it is.
// Otherwise the screen hides first, and the run is rebuilt once the foreground covers the scene.
void ScreenFinish::OnRestart() {
    if (OfferLivesWhenNone()) return;
    GameController* c = controller;
    Hide([c] {
        if (!c) return;
        CoverWhile(c, [c] {
            // The old ball goes first, so that passing through GAME makes a new one.
            if (c->character) c->character->Destroy(true);
            // The state is written directly, which runs no change of state; the controller holds
            // FINISH when GAME is asked for on the next line.
            c->state = State::FINISH;
            c->ChangeState(State::GAME);
            // The pause button comes back with the prepare screen's hide, when the run starts.
            c->ChangeState(State::PREPARE);
        });
    });
}

void ScreenFinish::OnMenu() {
    // A second tap while the screen fades out would give back a second life.
    if (leaving) return;
    leaving = true;
    // Passing through GAME makes the ball again when it is gone, and every ball costs a life:
    // this one is given back in advance.
    if (Engine::Prefs::Current())
        Storage::SetInt(kLives, std::min(Tallow::Package::TimedRewards::StoredLives() + 1,
                                         Tallow::Package::TimedRewards::MaxStoredLives));
    GameController* c = controller;
    if (!c) return;
    // Has to follow the write above: with 3 lives stored, 4 are written, and the ball made here
    // brings the count back to 3.
    c->ChangeState(State::GAME);
    // The scene is swapped under the cover. This screen's hide takes 0.3 s, so its callback runs
    // after the HUD has been told to hide and the menu to show; only then does LeaveRun lift the
    // cover and HudInto change the state to MENU.
    UnderCover(c, [this, c] {
        Hide([c] {
            LeaveRun(*c);
            HudInto(*c, State::MENU);
        });
        if (c->screens.game) c->screens.game->Hide();
        if (c->screens.menu) c->screens.menu->Show();
    });
}

void ScreenFinish::OnStore() {
    HideInto(*this, controller, State::STORE);
}

void ScreenFinish::OnMore() {
    HideInto(*this, controller, State::MORE);
}

void ScreenFinish::OnRate() {
    OpenStorePage();
}

// The popup opens over this screen and its callback does nothing; OnUpdateData replaces the offer
// afterwards.
void ScreenFinish::OnUnlock1() {
    if (controller)
        PanelCalls::Do(controller->popups.unlock.random, [](auto* popup) {
            popup->Show(
                ItemType::BALL, [] {}, true);
        });
}

void ScreenFinish::OnUnlock2() {
    if (controller)
        PanelCalls::Do(controller->popups.unlock.random, [](auto* popup) {
            popup->Show(
                ItemType::PLATE, [] {}, true);
        });
}

// The screen has two share buttons, so `from` tells the capture screen which one its card should
// fly back to.
void ScreenFinish::OnShare(Button* from) {
    if (controller)
        PanelCalls::Do(controller->screens.capture, [from](auto* capture) { capture->OpenFrom(from); });
}

// Changes state directly, without hiding this screen first as store and more do.
void ScreenFinish::OnWheel() {
    if (controller) controller->ChangeState(State::WHEEL);
}

void ScreenFinish::OnUpdateData() {
    // states.create tells which unlock offer is on screen. When neither is, another offer holds
    // the place and nothing changes.
    const bool two = buttons.unlock2 && buttons.unlock2->states.create;
    const bool one = buttons.unlock1 && buttons.unlock1->states.create;
    if (!two && !one) return;
    // Read before the exit below starts to move the button down by 100, since rate is placed from
    // this height.
    const float y =
        two ? Node_Position::GetPositionY(buttons.unlock2) : Node_Position::GetPositionY(buttons.unlock1);
    for (Button* unlock : {buttons.unlock1, buttons.unlock2}) {
        if (!unlock) continue;
        unlock->DisableInteractions();
        unlock->StopTweens(false);
        unlock->Spawn({unlock->Sequence({ElasticIn(Tweener_Move::MoveBy(unlock, 0.2, 0, -100)),
                                         Tweener_Misc::Finish(unlock, [unlock] { unlock->Destroy(true); })}),
                       unlock->Sequence({ElasticIn(Tweener_Color::Fade(unlock, 0.2, 0))})});
    }
    // Starting 200 lower cancels the rise of 200, so rate ends where the unlock button stood: from
    // y = -150 it is placed at -350 and rises to -150. The 0.5 s wait outlasts the 0.2 s exit.
    EnterAt(buttons.rate, 0, y - 200, 0.5);
}
}  // namespace Files::App::Screens
