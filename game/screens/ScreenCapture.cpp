// The capture screen's entrance with its flash, the card's flight onto the share button, and
// the saved picture.
#include "game/screens/ScreenCapture.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"
#include "framework/Capture.h"
#include "framework/Times.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/PlayerSettings.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/ScreenMotion.h"
#include "game/screens/ShareCard.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
using State = GameController::State;
using Files::Entities::Button;

// Sets the easing and returns the same tween, so it can be used inside a sequence's list; a null
// tween passes through unchanged.
TweenPtr Sine(TweenPtr tween) {
    if (tween) tween->SetEase(Engine::Ease::InOutSine);
    return tween;
}

// Three beats between the pulse and the rest, forever.
void Pulse(CompnentNode* card) {
    const double up = ScreenCapture::kPulseScale, down = ScreenCapture::kRestScale;
    // Three pairs of 0.3 s up and 0.3 s down make a cycle of 1.8 s. It ends at the rest scale, so
    // the loop restarts without a jump. The loop has no end of its own: CustomShow stops it when
    // the card is needed again.
    card->Sequence({Sine(Tweener_Scale::Scale(card, 0.3, up)), Sine(Tweener_Scale::Scale(card, 0.3, down)),
                    Sine(Tweener_Scale::Scale(card, 0.3, up)), Sine(Tweener_Scale::Scale(card, 0.3, down)),
                    Sine(Tweener_Scale::Scale(card, 0.3, up)), Sine(Tweener_Scale::Scale(card, 0.3, down)),
                    Tweener_Misc::Loops(card)});
}
}  // namespace

// The button is stored before the state changes, so it is already known when the screen comes up.
// CustomHide reads it to find where the card should fly.
void ScreenCapture::OpenFrom(Files::CompnentNode* button) {
    target = button;
    if (controller) controller->ChangeState(State::CAPTURE);
}

// Dims the world, flashes, and brings in the card, score and buttons with tweens that run side by
// side. The card may come back from wherever CustomHide left it, so its parent, scale, fade,
// position and rotation are all reset before it moves.
bool ScreenCapture::CustomShow() {
    CompnentEnvironment* environment = controller ? controller->environment : nullptr;
    if (environment && environment->background)
        environment->background->Sequence({Tweener_Color::Fade(environment->background, 0.25, 0.8)});
    Create(true);
    OnShow();

    if (CompnentNode* flash = background) {
        flash->Create(true);
        flash->StopTweens(false);
        // With reduced flashes the glow climbs to 0.3 in 0.15 s and is gone after 0.5 s. Otherwise
        // the flash starts at full strength, holds for 0.05 s and is gone after 0.35 s.
        if (PlayerSettings::ReduceFlashes()) {
            // A soft glow instead of a white frame.
            Node_Color::SetFade(flash, 0);
            flash->Sequence({Tweener_Color::Fade(flash, 0.15, 0.3), Tweener_Color::Fade(flash, 0.35, 0)});
        } else {
            Node_Color::SetFade(flash, 1);
            flash->Sequence({Tweener_Delay::Delay(flash, 0.05), Tweener_Color::Fade(flash, 0.3, 0)});
        }
    }
    Files::Audio::Sound::Play(audio.capture, -1, -1);

    if (CompnentNode* card = element) {
        card->Create(true);
        // Back from the share button, where it may still be pulsing.
        card->StopTweens(false);
        // The last hide moved the card under the background or the share button; it has to belong
        // to this screen again before the coordinates below mean anything.
        Node_Misc::SetParent(card, this, false);
        // The flight to the share button leaves the card at kRestScale, so its full size is
        // restored here.
        Node_Scale::SetScale(card, 1);
        Node_Color::SetFade(card, 0);
        Node_Position::SetPosition(card, 0, 400);
        Node_Rotation::SetRotation(card, 0);
        // Three tweens of 0.6 s run together: the card drops from y = 400 to y = 200, fades in and
        // tilts from 0 to 4.
        card->Spawn({card->Sequence({ElasticOut(Tweener_Move::Move(card, 0.6, 0, 200, 0))}),
                     card->Sequence({ElasticOut(Tweener_Color::Fade(card, 0.6, 1))}),
                     card->Sequence({ElasticOut(Tweener_Rotate::Rotate(card, 0.6, 4))})});
    }
    if (texts.score) {
        // Falls back to 0 when there is no controller or counter, so the text is still filled in.
        const std::int32_t current =
            controller && controller->counter ? controller->counter->values.score.current : 0;
        texts.score->SetData({current});
    }
    if (score) {
        // Made anew so the panel reads this run's best and records it.
        score->Destroy(true);
        score->Create(true);
    }
    if (texts.note) texts.note->Destroy(true);
    if (Button* action = buttons.action) {
        action->Create(true);
        action->StopTweens(false);
        Node_Color::SetFade(action, 0);
        Node_Position::SetPosition(action, 0, 350);
        // The action button can be pressed while it is still moving, from y = 350 to y = 550,
        // unlike the close button below.
        action->EnableInteractions();
        action->Spawn({action->Sequence({ElasticOut(Tweener_Move::MoveBy(action, 0.6, 0, 200))}),
                       action->Sequence({ElasticOut(Tweener_Color::Fade(action, 0.6, 1))})});
    }
    if (Button* close = buttons.close) {
        close->Create(true);
        close->StopTweens(false);
        Node_Color::SetFade(close, 0);
        Node_Position::SetPosition(close, 0, 400);
        // Touch returns after 0.5 s of waiting and 0.6 s of fading. At 1.1 s the card's 0.6 s
        // entrance is over, so a press on this button cannot interrupt it.
        close->DisableInteractions();
        close->Sequence({Tweener_Delay::Delay(close, 0.5), ElasticOut(Tweener_Color::Fade(close, 0.6, 1)),
                         Tweener_Misc::Finish(close, [close] { close->EnableInteractions(); })});
    }
    return true;
}

void ScreenCapture::OnShow() {
    Screen::OnShow();
}

// Sends the card to the share button on its own while the screen leaves beneath it. The two have
// separate timings: the screen is destroyed after 0.3 s, the card lands after 0.4 s.
bool ScreenCapture::CustomHide() {
    CompnentEnvironment* environment = controller ? controller->environment : nullptr;
    CompnentNode* holder = environment ? environment->background : nullptr;
    // Without a background to carry it, the card is not sent flying and stays with the screen.
    if (CompnentNode* card = element; card && holder) {
        // The player may close the screen while entrance tweens are still running, and these would
        // fight the flight.
        card->StopTweens(false);
        // Moved out from under this screen, because the flight lasts longer than the screen does;
        // left where it was, the card would be destroyed on the way.
        Node_Misc::SetParent(card, holder, true);
        // Where the share button that opened the screen stands, in the holder's units; the
        // screen's own corner when it was opened some other way.
        Engine::Vec2 to(-220, 10);
        // A target that is no longer created is treated as no target, and the card then goes to
        // the fixed corner.
        CompnentNode* button = target && target->states.create ? target : nullptr;
        if (button) {
            // The card is now a child of the holder, so the button's world position has to be
            // converted to the holder's space before it can serve as a destination.
            const Engine::Vec3 at =
                holder->GetTransform()->InverseTransformPoint(button->GetTransform()->Position());
            to = Engine::Vec2(at.x, at.y);
        }
        // The move and the shrink both take 0.4 s, so the card already has its rest size when the
        // pulse begins. The callback captures the card and the button, not this screen, which is
        // gone by then.
        card->Spawn({card->Sequence({ElasticIn(Tweener_Move::Move(card, 0.4, to.x, to.y, 0)),
                                     Tweener_Misc::Finish(card,
                                                          [card, button] {
                                                              if (button) {
                                                                  // Once landed, the card becomes the button's child
                                                                  // at its centre, so it follows wherever the button
                                                                  // goes.
                                                                  Node_Misc::SetParent(card, button, false);
                                                                  Node_Position::SetPosition(card, 0, 0);
                                                              }
                                                              Pulse(card);
                                                          })}),
                     card->Sequence({ElasticIn(Tweener_Scale::Scale(card, 0.4, kRestScale))})});
    }
    // The close button leaves first and the action button 0.1 s later.
    LeaveDown(buttons.close, 0);
    LeaveDown(buttons.action, 0.1);
    // Ends the hide after 0.3 s, with OnHide before Destroy so that it runs while the screen still
    // exists.
    Sequence({Tweener_Delay::Delay(this, 0.3), Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
              })});
    return true;
}

void ScreenCapture::OnHide() {
    Screen::OnHide();
}

// The controller is copied for the callback, which therefore needs nothing from the screen once it
// has been destroyed. The change to FINISH waits for that callback.
void ScreenCapture::OnClose() {
    GameController* c = controller;
    Hide([c] {
        if (c) c->ChangeState(State::FINISH);
    });
}

// Builds the share card from the newest recorded frame and the run's scores, saves it, and tells
// the player how that went.
void ScreenCapture::OnAction() {
    // Stays as constructed when there is no recorder, too few frames or no texture; the card is
    // composed either way.
    Engine::Image frame;
    // Position 1 of the ring is the newest frame.
    if (recorder && recorder->count >= 2)
        if (Engine::RenderTexture* newest = recorder->GetTexture(1)) newest->ReadPixels(frame);
    const ComponentCounter* counter = controller ? controller->counter : nullptr;
    Engine::UiSystem* ui = Engine::UiSystem::Current();
    // Without a counter both scores are given as 0, and without a UI system the font is null.
    const Engine::Image card =
        Misc::ShareCard::Compose(frame, counter ? counter->values.score.current : 0,
                                 counter ? counter->values.score.best : 0, ui ? ui->DefaultFont() : nullptr);
    const Engine::Prefs* prefs = Engine::Prefs::Current();
    // The result is kept in a member and doubles as the success flag: an empty string means that
    // nothing was saved.
    saved =
        Misc::ShareCard::Save(card, Misc::ShareCard::FolderBeside(prefs ? prefs->Path() : ""), Times::Now());
    Files::Entities::Text* note = texts.note;
    // Tested after saving, so the card is written even when the scene has no note to report it.
    if (!note) return;
    note->Create(true);
    // Pressing the button again while a note is up must cancel the old countdown, or its last step
    // would destroy the new message early.
    note->StopTweens(false);
    note->SetText(saved.empty() ? "THE CARD COULD NOT BE SAVED" : "SAVED TO " + saved);
    Node_Color::SetFade(note, 1);
    // The note stays for 3 s and fades for 0.5 s, then is destroyed 3.5 s after the press.
    note->Sequence({Tweener_Delay::Delay(note, 3), Tweener_Color::Fade(note, 0.5, 0),
                    Tweener_Misc::Finish(note, [note] { note->Destroy(true); })});
}
}  // namespace Files::App::Screens
