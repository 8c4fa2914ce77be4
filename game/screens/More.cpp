// The settings screen: its entrance and exit, the switches that mirror the stored settings,
// and the close that takes the opener's own way back to the menu.
#include "game/screens/More.h"

#include <initializer_list>

#include "engine/audio/AudioSource.h"
#include "engine/services/Purchases.h"
#include "engine/tween/Tween.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/PlayerSettings.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Pause.h"
#include "game/screens/ScreenFinish.h"
#include "game/screens/ScreenMotion.h"
#include "game/screens/Social.h"
#include "game/screens/Switch.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
using State = GameController::State;
using Files::Entities::Button;
using SwitchState = Misc::Buttons::Switch::State;

// Turns a stored on/off flag into the state a switch shows, so the Update methods below can pass
// any boolean setting to ChangeState.
SwitchState From(bool on) {
    return on ? SwitchState::ENABLE : SwitchState::DISABLE;
}

// Made live at `(x, y)`, then risen by (0, dy) over 0.6 s; touchable once it is there.
void RiseTo(Button* button, double x, double y, double dy) {
    // The scene may leave a button out, so a missing one is skipped rather than required.
    if (!button) return;
    button->Create(true);
    button->DisableInteractions();
    Node_Position::SetPosition(button, x, y);
    // The rise is relative to the start just set: the close button is placed at y = 90 with dy =
    // -245 and comes to rest at y = -155. Touch comes back in the last step of the sequence, so a
    // press during the 0.6 s of movement does nothing.
    button->Sequence({ElasticOut(Tweener_Move::MoveBy(button, 0.6, 0, dy)),
                      Tweener_Misc::Finish(button, [button] { button->EnableInteractions(); })});
}
}  // namespace

// Records which state the settings came from, then starts the entrance. The backdrop, band, title,
// close button and social buttons run their tweens side by side, and the switches are brought in
// line with the stored settings before the method returns. OnClose depends on the opener chosen
// here.
bool More::CustomShow() {
    // The screen that asked for the settings is the one the close goes back through.
    if (controller && (controller->p == State::FINISH || controller->p == State::GAME))
        opener = controller->p;
    else
        opener = State::MENU;
    Create(true);
    // OnShow is handed to the backdrop's fade as its callback instead of being called directly
    // here.
    FadeInBackdrop(background, [this] { OnShow(); });
    if (CompnentNode* band = decoration1) {
        band->Create(true);
        // Tweens left from an earlier showing are stopped before the node is placed, otherwise
        // they would go on moving it away from its new start.
        band->StopTweens(false);
        Node_Position::SetPosition(band, 0, 400);
        // Move takes the place to arrive at, so the band goes from y = 400 to y = 90. The title
        // below uses MoveBy, which takes a distance: 90 - 245 puts it at y = -155.
        band->Sequence({ElasticOut(Tweener_Move::Move(band, 0.6, 0, 90, 0))});
    }
    if (Files::Entities::Text* title = texts.title) {
        title->Create(true);
        title->StopTweens(false);
        Node_Position::SetPosition(title, 0, 90);
        title->Sequence({ElasticOut(Tweener_Move::MoveBy(title, 0.6, 0, -245))});
    }
    // RiseTo does not stop old tweens itself, so this must come before it.
    if (buttons.close) buttons.close->StopTweens(false);
    RiseTo(buttons.close, 110, 90, -245);
    // One row per social button: its x, the wait before it starts, whether its fade is elastic,
    // and how long that fade takes. The waits of 0, 0.1 and 0.2 s make the row appear from left to
    // right.
    const struct {
        Button* button;
        double x, wait;
        bool elastic;
        double fade;
    } socials[] = {{buttons.facebook, -150, 0, false, 0.2},
                   {buttons.twitter, 0, 0.1, true, 0.6},
                   {buttons.instagram, 150, 0.2, true, 0.6}};
    for (const auto& s : socials) {
        Button* button = s.button;
        if (!button) continue;
        button->StopTweens(false);
        button->Create(true);
        button->DisableInteractions();
        // Starts fully transparent and 100 units short of its resting height, y = 370, so both the
        // fade and the move have something to cover.
        Node_Color::SetFade(button, 0);
        Node_Position::SetPosition(button, s.x, 270);
        // The easing is set on the tween before it goes into the sequence below; the sine branch
        // also allows for a null tween.
        TweenPtr fade = Tweener_Color::Fade(button, s.fade, 1);
        if (s.elastic)
            ElasticOut(fade);
        else if (fade)
            fade->SetEase(Engine::Ease::InOutSine);
        // The fade and the move run in parallel, and both begin with the same wait so that they
        // start together. For the instagram button that is 0.2 s of waiting and 0.6 s of movement,
        // so it can be touched after 0.8 s.
        button->Spawn(
            {button->Sequence({Tweener_Delay::Delay(button, s.wait), fade}),
             button->Sequence({Tweener_Delay::Delay(button, s.wait),
                               ElasticOut(Tweener_Move::MoveBy(button, 0.6, 0, 100)),
                               Tweener_Misc::Finish(button, [button] { button->EnableInteractions(); })})});
    }
    // An answer left from the last visit must not greet the player again.
    if (texts.note) texts.note->Destroy(true);
    UpdateFollow();
    UpdateButtons();
    return true;
}

void More::OnShow() {
    Screen::OnShow();
}

// Fades the backdrop out in 0.1 s and finishes the hide from the end of that fade. OnHide has to
// run before Destroy, while the screen still exists.
bool More::CustomHide() {
    for (Button* button : {buttons.close, buttons.facebook, buttons.twitter, buttons.instagram})
        if (button) button->DisableInteractions();
    // Without a backdrop the screen itself carries the fade, so the finishing step still has a
    // node to run on and the hide completes.
    CompnentNode* backdrop = background ? background : this;
    backdrop->StopTweens(false);
    backdrop->Sequence({Tweener_Color::Fade(backdrop, 0.1, 0), Tweener_Misc::Finish(backdrop, [this] {
                            OnHide();
                            Destroy(true);
                        })});
    return true;
}

// Removes the social buttons that CustomShow made live; the next showing creates them again.
void More::OnHide() {
    Screen::OnHide();
    for (Button* button : {buttons.facebook, buttons.twitter, buttons.instagram})
        if (button) button->Destroy(true);
}

// Hides the screen and leaves the rest to the callback, which has three ways out: the finish
// screen's menu action, the pause popup's menu action, or a plain change to MENU when neither
// applies.
void More::OnClose() {
    GameController* c = controller;
    // Copied along with the controller, so the callback reads nothing from this screen, which
    // CustomHide destroys.
    const State from = opener;
    Hide([c, from] {
        if (!c) return;
        // Back in the state the settings came from, the way to the menu is that screen's own:
        // from the finish screen it resets the world, from the pause popup it ends the run.
        if (from == State::FINISH && c->screens.finish) {
            // Set directly rather than through ChangeState: this puts the old state back without
            // running a transition, and OnMenu then makes the real one.
            c->state = State::FINISH;
            c->screens.finish->OnMenu();
            return;
        }
        // The popup has to be still created for its OnMenu to be used; if it is gone, the close
        // falls through to the plain change below.
        if (from == State::GAME && c->popups.pause && c->popups.pause->states.create) {
            c->state = State::GAME;
            c->popups.pause->OnMenu();
            return;
        }
        c->ChangeState(State::MENU);
        if (c->screens.menu) c->screens.menu->Show();
    });
}

void More::OnSound() {
    Audio::Sound::ChangeState();
}

// The stored state flips first, because UpdateMusic reads it back to set the sources and the
// switch.
void More::OnMusic() {
    Audio::Music::ChangeState();
    UpdateMusic();
    // The loop that fits the screen underneath comes back with the music; under the pause popup
    // the game's loop returns when the popup goes.
    if (Audio::Music::GetState() != Audio::Music::State::ENABLE || opener == State::GAME) return;
    // A loop that is already playing is left alone, since fading it in again would drop its volume
    // to 0 first.
    if (CompnentEnvironment* environment = controller ? controller->environment : nullptr)
        if (Engine::AudioSource* menu = environment->audio.menu; menu && !menu->IsPlaying())
            Audio::Music::Fade(menu, 1, 0, 1, [](Engine::AudioSource*) {});
}

// Copies the stored settings onto the switches, the opposite direction to OnVibration and
// OnFlashes, which store what a switch shows. Switches missing from the scene are skipped.
void More::UpdateButtons() {
    UpdateSound();
    UpdateMusic();
    if (buttons.vibration) buttons.vibration->ChangeState(From(PlayerSettings::Vibration()), false);
    if (buttons.flashes) buttons.flashes->ChangeState(From(PlayerSettings::ReduceFlashes()), false);
}

void More::UpdateSound() {
    if (buttons.sound)
        buttons.sound->ChangeState(From(Audio::Sound::GetState() == Audio::Sound::State::ENABLE), false);
}

// Besides the switch, this enables or disables the sources listed in audios, so they follow the
// music setting whenever the screen is shown or the setting changes.
void More::UpdateMusic() {
    const bool on = Audio::Music::GetState() == Audio::Music::State::ENABLE;
    for (Engine::AudioSource* source : audios)
        if (source) source->SetEnabled(on);
    if (buttons.music) buttons.music->ChangeState(From(on), false);
}

// Stores whatever state the switch has at the time of the call, so the switch must have flipped
// before this runs. OnFlashes works the same way.
void More::OnVibration() {
    if (buttons.vibration) PlayerSettings::SetVibration(buttons.vibration->state == SwitchState::ENABLE);
}

void More::OnFlashes() {
    if (buttons.flashes) PlayerSettings::SetReduceFlashes(buttons.flashes->state == SwitchState::ENABLE);
}

void More::OnRestore() {
    Engine::Purchases* purchases = Engine::Purchases::Current();
    // This build has no store to ask: what the service restored before is all it knows.
    const bool any = purchases && !purchases->Restored().empty();
    if (any && controller)
        for (const std::string& product : purchases->Restored()) controller->OnPurchaseRestore(product);
    // Refreshed after the products have been handed to the controller, so the switches show the
    // settings as they stand afterwards.
    UpdateButtons();
    Note(any ? "PURCHASES RESTORED" : "NOTHING TO RESTORE");
}

void More::UpdateFollow() {
    if (!texts.follow) return;
    bool unpaid = false;
    // The cast gives null for a missing button or one that is not a Social, and such a button
    // counts as nothing left to pay. One unpaid button out of three is enough for the reward text.
    for (Button* button : {buttons.facebook, buttons.twitter, buttons.instagram})
        if (auto* social = dynamic_cast<Misc::Buttons::Social*>(button)) unpaid = unpaid || !social->IsPaid();
    texts.follow->SetText(unpaid ? kFollowReward : kFollow);
}

void More::Note(const std::string& text) {
    Files::Entities::Text* note = texts.note;
    if (!note) return;
    // The last step below destroys the note, so it is made live again for each message.
    note->Create(true);
    // Cancels the countdown of an earlier message, whose final step would otherwise destroy the
    // note while the new text is showing.
    note->StopTweens(false);
    note->SetText(text);
    Node_Color::SetFade(note, 1);
    // Fully visible for 2 s and faded over 0.4 s, so the note is gone after 2.4 s.
    note->Sequence({Tweener_Delay::Delay(note, 2), Tweener_Color::Fade(note, 0.4, 0),
                    Tweener_Misc::Finish(note, [note] { note->Destroy(true); })});
}
}  // namespace Files::App::Screens
