// The pause popup: its entrance over the HUD, its exit, and resume, restart, menu and
// settings.
#include "game/screens/Pause.h"

#include "engine/tween/Tween.h"
#include "framework/audio/Music.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/screens/MainMenu.h"
#include "game/screens/ScreenExits.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenMotion.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Popups {
namespace {
using State = GameController::State;
using Files::Entities::Button;

// Null when the controller, the environment or the track itself is missing; both callers test for
// that before fading.
Engine::AudioSource* GameMusic(const GameController* c) {
    return c && c->environment ? c->environment->audio.game : nullptr;
}

// Touch is enabled at once, before the wait and the fade, so a quick player need not sit through
// the entrance. This also undoes the DisableInteractions of Answered and FadeOut from the last
// time the popup was up.
void FadeIn(Button* button, double wait) {
    if (!button) return;
    button->Create(true);
    Node_Color::SetFade(button, 0);
    button->EnableInteractions();
    button->Sequence({Tweener_Delay::Delay(button, wait), ElasticOut(Tweener_Color::Fade(button, 0.6, 1))});
}

// Touch goes first, then any entrance still running is stopped, so that two fades do not pull the
// same button in opposite directions.
void FadeOut(Button* button, double wait) {
    if (!button) return;
    button->DisableInteractions();
    button->StopTweens(false);
    button->Sequence({Tweener_Delay::Delay(button, wait), ElasticIn(Tweener_Color::Fade(button, 0.2, 0))});
}

}  // namespace

// Used by OnRestart and OnMenu, the two ways out that go behind the curtain. FadeIn makes the
// buttons touchable again at the next showing.
void Pause::Answered() {
    // The popup's way out is chosen: a second tap while the curtain comes down must not start
    // another one (Menu then More would leave the settings over the menu).
    for (Button* button : {buttons.resume, buttons.restart, buttons.menu, buttons.more})
        if (button) button->DisableInteractions();
}

bool Pause::CustomShow() {
    GameController* c = controller;
    CompnentEnvironment* environment = c ? c->environment : nullptr;
    // Darkens the world behind the popup to 0.8 over 0.5 s.
    if (environment && environment->background)
        environment->background->Sequence({Tweener_Color::Fade(environment->background, 0.5, 0.8)});
    Create(true);
    // Called straight away, so the music fades out while the buttons are still coming in.
    OnShow();
    Screens::ScreenGame* hud = c ? c->screens.game : nullptr;
    // Under the HUD the popup draws over it and leaves with it.
    if (hud) Node_Misc::SetParent(this, hud, false);
    // The HUD's own pause button shrinks away in 0.1 s and is then destroyed, as the popup takes
    // over from it.
    if (Button* pause = hud ? hud->buttons.pause : nullptr)
        pause->Sequence({Tweener_Scale::Scale(pause, 0.1, 0),
                         Tweener_Misc::Finish(pause, [pause] { pause->Destroy(true); })});
    // The waits stagger the entrance: resume and more start at once, restart at 0.1 s, menu at 0.2
    // s. CustomHide reverses this, with menu leaving first.
    FadeIn(buttons.resume, 0);
    FadeIn(buttons.restart, 0.1);
    FadeIn(buttons.menu, 0.2);
    FadeIn(buttons.more, 0);
    if (Files::Entities::Text* title = texts.title) {
        title->Create(true);
        Node_Color::SetFade(title, 0);
        Node_Position::SetPosition(title, 0, -348);
        title->Sequence({Tweener_Delay::Delay(title, 0.1), ElasticOut(Tweener_Color::Fade(title, 0.6, 1))});
    }
    return true;
}

void Pause::OnShow() {
    Popup::OnShow();
    // Faded, not stopped: the music picks up where it was when the run resumes.
    if (Engine::AudioSource* music = GameMusic(controller))
        Audio::Music::Fade(music, 1, 1, 0, [](Engine::AudioSource*) {});
}

bool Pause::CustomHide() {
    FadeOut(buttons.resume, 0.2);
    FadeOut(buttons.restart, 0.1);
    FadeOut(buttons.menu, 0);
    FadeOut(buttons.more, 0.2);
    if (Files::Entities::Text* title = texts.title) {
        title->StopTweens(false);
        title->Sequence({Tweener_Delay::Delay(title, 0.1), ElasticIn(Tweener_Color::Fade(title, 0.2, 0))});
    }
    // Must outlast the slowest fade above, which is 0.2 s of waiting plus 0.2 s of fading, 0.4 s
    // in all. Shortening it below that would cut the exit off.
    Screens::FinishHideAfter(*this, 0.5);
    return true;
}

// Brings the run's music back from 0 to 1, the reverse of OnShow, and removes the buttons that
// FadeIn creates again next time.
void Pause::OnHide() {
    Popup::OnHide();
    if (Engine::AudioSource* music = GameMusic(controller))
        Audio::Music::Fade(music, 1, 0, 1, [](Engine::AudioSource*) {});
    for (Button* button : {buttons.resume, buttons.restart, buttons.menu, buttons.more})
        if (button) button->Destroy(true);
}

void Pause::OnClose() {
    Screens::HideInto(*this, controller, State::PREPARE);
}

// Restarts the run behind the curtain: the popup hides, the old run is left, and the controller is
// led through its states to PREPARE.
void Pause::OnRestart() {
    // Checked before anything changes, so when the lives offer appears the popup stays as it was,
    // with its buttons still touchable.
    if (Screens::OfferLivesWhenNone()) return;
    GameController* c = controller;
    if (!c) return;
    Answered();
    Screens::UnderCover(c, [this, c] {
        Hide([c] {
            // The old run is left before the state is touched, while the controller still stands
            // where the pause put it.
            Screens::LeaveRun(*c);
            // From FINISH the passage through GAME resets the world and the counter: a new run.
            c->state = State::FINISH;
            // The order matters: entering GAME from FINISH gives the fresh run, Pause holds it
            // still, and PREPARE then waits for the player.
            c->ChangeState(State::GAME);
            c->Pause();
            c->ChangeState(State::PREPARE);
            if (CompnentNode* background = c->environment ? c->environment->background : nullptr) {
                // A fade begun earlier, such as the one from CustomShow, could still be running
                // and would compete with this one.
                background->StopTweens(false);
                background->Sequence({Tweener_Color::Fade(background, 0.2, 0.8)});
            }
        });
    });
}

// Ends the run and goes to the menu. More::OnClose also calls this, after setting the state back
// to GAME, so it must keep working when the settings screen was opened in between.
void Pause::OnMenu() {
    GameController* c = controller;
    if (!c) return;
    Answered();
    Screens::UnderCover(c, [this, c] {
        // The run is left and the HUD moved on in the hide's callback, whereas the menu below is
        // shown right after the hide is requested, without waiting for that callback.
        Hide([c] {
            Screens::LeaveRun(*c);
            Screens::HudInto(*c, State::MENU);
        });
        if (c->screens.menu) c->screens.menu->Show();
    });
}

// Asks for no hide here: More::OnClose later looks for this popup still created and leaves through
// its OnMenu.
void Pause::OnMore() {
    if (controller) controller->ChangeState(State::MORE);
}
}  // namespace Files::App::Popups
