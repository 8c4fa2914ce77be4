// The present's countdown, its pulse while a present waits, the early-tap shake and the tap
// that collects.
#include "game/rewards/Present.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Storage.h"
#include "framework/Times.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/Curves.h"
#include "game/rewards/CurrencyPresent.h"
#include "game/screens/PanelCalls.h"

namespace Files::App::Misc::Buttons {
namespace {
using Engine::Ease;
// Seconds, and the longest stored wait that GetTime accepts. It matches the largest entries of
// WaitMinutes, 60 minutes, so a longer row in that table needs this limit raised with it.
constexpr std::int32_t kMaxWait = 60 * 60;

TweenPtr Soft(TweenPtr tween) {
    return Eased(std::move(tween), Ease::InOutSine);
}

// The row of the next countdown; a damaged store starts the table again.
std::int32_t Row() {
    // The range 0 to Rows - 1 also keeps both table lookups in ChangeTime within their arrays.
    return Storage::GetIntIn(Present::IndexKey, 0, Present::Rows - 1, 0);
}
}  // namespace

// The due second is the stored start plus the stored wait: a start of 1000 with a wait of 300
// gives 1300. With neither key stored the sum is 0, which OnCreate reads as no countdown yet.
std::int32_t Present::GetTime() {
    // A start in the future cannot come from a countdown (a damaged store, a clock put back):
    // the present is then due at once rather than days away.
    const std::int32_t start =
        Storage::GetIntIn(CurrentKey, std::numeric_limits<std::int32_t>::min(), Times::Now(), 0);
    const std::int32_t wait = Storage::GetIntIn(ElapsedKey, 0, kMaxWait, 0);
    // Added in 64 bits, since a start near the top of the 32-bit range plus an hour would
    // overflow; the result is then capped to fit the return type.
    const std::int64_t due = static_cast<std::int64_t>(start) + wait;
    return static_cast<std::int32_t>(std::min<std::int64_t>(due, std::numeric_limits<std::int32_t>::max()));
}

// Uses the current row for the wait and stores the row after it. From index 0 the waits run 5, 15,
// 30, 60, 15, 45, 60 minutes, and row 6 leads back to row 1, so the 5-minute wait is not part of
// the repeating cycle.
void Present::ChangeTime() {
    const std::int32_t row = Row();
    Storage::SetInt(CurrentKey, Times::Now());
    Storage::SetInt(ElapsedKey, Times::Minutes(WaitMinutes[static_cast<std::size_t>(row)]));
    Storage::SetInt(IndexKey, NextRow[static_cast<std::size_t>(row)]);
    Storage::Save();
}

// Setting the current state again does nothing, so the motions are not restarted. The handlers
// only animate: a move to NORMAL needs ChangeTime first when the old due time has passed, or
// UpdateNormal turns the button ACTIVE again.
void Present::ChangeState(State value) {
    if (value == state) return;
    state = value;
    if (state == State::ACTIVE) OnActive();
    if (state == State::NORMAL) OnNormal();
}

void Present::OnCreate() {
    Button::OnCreate();
    shown = -1;
    // A button created again keeps its state, and ChangeState would return early for an equal
    // value, so the handler is called directly to replay the entrance.
    if (state == State::ACTIVE) {
        OnActive();
        return;
    }
    if (state == State::NORMAL) {
        OnNormal();
        return;
    }
    const std::int64_t left = static_cast<std::int64_t>(GetTime()) - Times::Now();
    // A due time of 0 lies in the past too, but means that no countdown was ever started. It falls
    // through to ChangeTime below, so a first run waits 5 minutes instead of getting a present at
    // once.
    if (left < 0 && GetTime() > 0) {
        ChangeState(State::ACTIVE);
        return;
    }
    if (left < 0) ChangeTime();
    ChangeState(State::NORMAL);
}

void Present::Update() {
    Button::Update();
    // The state is read again on the next line, so a countdown that runs out here reaches
    // UpdateActive in the same frame.
    if (state == State::NORMAL) UpdateNormal();
    if (state == State::ACTIVE) UpdateActive();
}

void Present::UpdateNormal() {
    const std::int32_t t = GetTime();
    // Only a value below zero ends the countdown, so the second in which the present falls due
    // still belongs to NORMAL and shows 0 and 0.
    if (Times::SecondsLeft(t) < 0) {
        ChangeState(State::ACTIVE);
        return;
    }
    const std::int64_t left = std::max<std::int64_t>(0, static_cast<std::int64_t>(t) - Times::Now());
    // The text changes once a second; filling it only then keeps the frames free of allocations.
    if (!text1 || left == shown) return;
    shown = left;
    countdown.resize(2);
    // With 899 seconds left this gives 899 / 60 = 14 minutes, and the line below gives the
    // remaining 59 seconds.
    countdown[0] = Times::Decorate(static_cast<std::int32_t>(left % 3600 / 60));
    countdown[1] = Times::Decorate(static_cast<std::int32_t>(left % 60));
    text1->SetData(countdown);
}

void Present::OnNormal() {
    // Ends the looping pulse, which may be stopped at any scale or fade; the short tweens below
    // bring the button back to 1 from wherever it stood.
    StopTweens(false);
    // The seconds left are clamped to 0 or more, so -1 matches none of them and the next
    // UpdateNormal fills the text.
    shown = -1;
    Spawn({Sequence({Tweener_Scale::Scale(this, 0.2, 1)}),
           Sequence({Tweener_Color::Color(this, 0.2, 1, 1, 1, 1)}),
           Sequence({Tweener_Color::Fade(this, 0.2, 1)})});
    if (Files::Entities::Text* t = text1) {
        t->Create(true);
        t->StopTweens(false);
        Node_Scale::SetScale(t, 0);
        Node_Color::SetFade(t, 0);
        t->Spawn({t->Sequence({Tweener_Delay::Delay(t, 0.2), Soft(Tweener_Scale::Scale(t, 0.2, 1))}),
                  t->Sequence({Tweener_Delay::Delay(t, 0.2), Soft(Tweener_Color::Fade(t, 0.2, 1))})});
    }
    // The waiting text leaves during the same 0.2 that the countdown spends in its delay, so the
    // two follow each other instead of overlapping. It is destroyed only after it has shrunk.
    if (Files::Entities::Text* t = text2) {
        t->StopTweens(false);
        t->Spawn({t->Sequence({Soft(Tweener_Scale::Scale(t, 0.2, 0)),
                               Tweener_Misc::Finish(t, [t] { t->Destroy(true); })}),
                  t->Sequence({Soft(Tweener_Color::Fade(t, 0.2, 0))})});
    }
}

void Present::OnActive() {
    StopTweens(false);
    Node_Scale::SetScale(this, 1);
    Node_Color::SetColor(this, Engine::Color(1, 1, 1, 1));
    GameController* c = controller;
    // The beats sound only over the finish screen, not under a popup of another state.
    auto beat = [this, c](Engine::AudioSource* source) {
        // The game state is checked at each beat, not when the pulse starts, so the sound comes
        // and goes with the finish screen while the pulse keeps running.
        return Tweener_Misc::Finish(this, [c, source] {
            if (c && c->state == GameController::State::FINISH) Files::Audio::Sound::Play(source);
        });
    };
    // Three beats of 0.2 and a rest of 2 make a round of 2.6 in both sequences. Their lengths must
    // stay equal, or the dips to half fade drift away from the growth to 1.3.
    Spawn({Sequence(
               {Tweener_Scale::Scale(this, 0.1, 1.3), beat(audio.active1), Tweener_Scale::Scale(this, 0.1, 1),
                Tweener_Scale::Scale(this, 0.1, 1.3), beat(audio.active2), Tweener_Scale::Scale(this, 0.1, 1),
                Tweener_Scale::Scale(this, 0.1, 1.3), beat(audio.active3), Tweener_Scale::Scale(this, 0.1, 1),
                Tweener_Delay::Delay(this, 2), Tweener_Misc::Loops(this)}),
           Sequence({Tweener_Color::Fade(this, 0.1, 0.5), Tweener_Color::Fade(this, 0.1, 1),
                     Tweener_Color::Fade(this, 0.1, 0.5), Tweener_Color::Fade(this, 0.1, 1),
                     Tweener_Color::Fade(this, 0.1, 0.5), Tweener_Color::Fade(this, 0.1, 1),
                     Tweener_Delay::Delay(this, 2), Tweener_Misc::Loops(this)})});
    if (Files::Entities::Text* t = text2) {
        t->Create(true);
        t->StopTweens(false);
        Node_Scale::SetScale(t, 0);
        Node_Color::SetFade(t, 0);
        // A sequence of its own, because looping the entrance would repeat its delay as well. The
        // entrance ends at 0.95, where each round of the breathing also ends, so the scale does
        // not jump.
        auto breathe = [t] {
            t->Sequence({Soft(Tweener_Scale::Scale(t, 0.5, 1.05)), Soft(Tweener_Scale::Scale(t, 0.5, 0.95)),
                         Tweener_Misc::Loops(t)});
        };
        t->Spawn({t->Sequence({Tweener_Delay::Delay(t, 0.2), Soft(Tweener_Scale::Scale(t, 0.2, 0.95)),
                               Tweener_Misc::Finish(t, breathe)}),
                  t->Sequence({Tweener_Delay::Delay(t, 0.2), Soft(Tweener_Color::Fade(t, 0.2, 1))})});
    }
    if (Files::Entities::Text* t = text1) {
        t->StopTweens(false);
        t->Spawn({t->Sequence({Soft(Tweener_Scale::Scale(t, 0.2, 0)),
                               Tweener_Misc::Finish(t, [t] { t->Destroy(true); })}),
                  t->Sequence({Soft(Tweener_Color::Fade(t, 0.2, 0))})});
    }
}

void Present::OnPointerClick() {
    Button::OnPointerClick();
    if (state == State::NORMAL) {
        auto in = [](TweenPtr tween) { return Eased(std::move(tween), Ease::InSine); };
        // The steps 10, -20, 20 and -10 add up to 0, so the button ends the shake where it began.
        Sequence({in(Tweener_Move::MoveBy(this, 0.1, 10, 0)), in(Tweener_Move::MoveBy(this, 0.1, -20, 0)),
                  in(Tweener_Move::MoveBy(this, 0.1, 20, 0)), in(Tweener_Move::MoveBy(this, 0.1, -10, 0))});
        return;
    }
    if (state != State::ACTIVE) return;
    // The new countdown is saved before the popup opens, so leaving the game during the popup does
    // not bring the same present back. A second tap finds NORMAL and only shakes.
    ChangeTime();
    ChangeState(State::NORMAL);
    if (controller)
        PanelCalls::Do(controller->popups.currency.present,
                       [](auto* popup) { popup->Show(Popups::CurrencyPresent::Type::FIRST); });
}

// An early tap plays its own sound in place of the button's usual one.
void Present::OnPointerClickAudio() {
    if (state == State::NORMAL) {
        Files::Audio::Sound::Play(audio.normal);
        return;
    }
    Button::OnPointerClickAudio();
}
}  // namespace Files::App::Misc::Buttons
