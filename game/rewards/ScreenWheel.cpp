// The wheel screen's entrance, the spin and its prize, the lock and the spin's return.
#include "game/rewards/ScreenWheel.h"

#include "engine/core/Log.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/rewards/RandomPrize.h"
#include "game/rewards/WheelTime.h"
#include "game/screens/ScreenMotion.h"

namespace Files::App::Screens {
namespace {
using Files::Entities::Button;
using Type = Misc::DisplayWheel::Type;
// Brings the wheel screen in with either the spin button, or the second button and the countdown,
// as the stored lock decides. A spin press withdraws both buttons, starts the lock and hands the
// disc a callback, which pays the prize and then brings in the locked layout. OnReset swaps back
// when the lock has run out. Movement is done by tweens on the nodes, so work that has to wait for
// a movement, such as destroying a withdrawn button, sits in a Finish step at the end of that
// sequence.
const std::string kAnimation = "animation";

// Live at fade 0 at (x, y), then risen by (0, rise) while fading in after `wait`.
void RiseIn(CompnentNode* node, double x, double y, double rise, double wait) {
    if (!node) return;
    node->Create(true);
    // Drops a Withdraw or CounterOut still running on the node: its moves would fight the
    // entrance, and its last step would destroy the node that has just been brought back.
    node->StopTweens(false);
    Node_Color::SetFade(node, 0);
    Node_Position::SetPosition(node, x, y);
    // The move and the fade run side by side after the same wait. The move is relative, so the
    // node comes to rest at y + rise: a button from Offer at 150 + 200 = 350, the counter at 430 +
    // 100 = 530.
    node->Spawn(
        {node->Sequence(
             {Tweener_Delay::Delay(node, wait), ElasticOut(Tweener_Move::MoveBy(node, 0.6, 0, rise))}),
         node->Sequence({Tweener_Delay::Delay(node, wait), ElasticOut(Tweener_Color::Fade(node, 0.6, 1))})});
}

void Offer(Button* button, double wait) {
    if (!button) return;
    RiseIn(button, 0, 150, 200, wait);
    // Withdraw leaves the button disabled, so it has to be enabled again here. This happens at
    // once, not after `wait`.
    button->EnableInteractions();
}

void Withdraw(Button* button) {
    // OnWheelStart withdraws both buttons although the entrance offers just one of them, so a
    // button that is not live must be passed over.
    if (!button || !button->states.create) return;
    // Disabled before the 0.2 s exit begins, so that a second press during it is turned away by
    // the check in OnAction1.
    button->DisableInteractions();
    button->StopTweens(false);
    // Gone once faded: left in place, the spent button would lie over the lower edge of the one
    // that rises in its stead and catch the presses meant for it.
    button->Spawn({button->Sequence({ElasticIn(Tweener_Move::MoveBy(button, 0.2, 0, -100)),
                                     Tweener_Misc::Finish(button, [button] { button->Destroy(true); })}),
                   button->Sequence({ElasticIn(Tweener_Color::Fade(button, 0.2, 0))})});
}

// Both halves named "animation", so the countdown waits for them before resetting anything.
void CounterOut(CompnentNode* counter, std::function<void()> then) {
    counter->StopTweens(false);
    counter->Spawn({counter->Sequence({ElasticIn(Tweener_Move::MoveBy(counter, 0.2, 0, -100)),
                                       Tweener_Misc::Finish(counter,
                                                            [counter, then] {
                                                                counter->Destroy(true);
                                                                // Empty when OnReset takes the counter down;
                                                                // OnWheelStart passes the call that writes the lock.
                                                                if (then) then();
                                                            }),
                                       Tweener_Misc::Name(counter, kAnimation)}),
                    counter->Sequence({ElasticIn(Tweener_Color::Fade(counter, 0.2, 0)),
                                       Tweener_Misc::Name(counter, kAnimation)})});
}
}  // namespace

bool ScreenWheel::Available() {
    // The very second of release counts as free: a lock until 5000 gives 0 at 5000.
    return WheelTime::Left() <= 0;
}

bool ScreenWheel::CustomShow() {
    Create(true);
    FadeInBackdrop(background, [this] { OnShow(); });
    if (decoration) {
        decoration->Create(true);
        Node_Position::SetPosition(decoration, 0, 400);
        decoration->Sequence({ElasticOut(Tweener_Move::Move(decoration, 0.6, 0, 90, 0))});
    }
    if (Files::Entities::Text* title = texts.title) {
        title->Create(true);
        // The drop is relative: the title goes from 90 to 90 - 245 = -155, and the close button
        // below makes the same move.
        Node_Position::SetPosition(title, 0, 90);
        title->Sequence({ElasticOut(Tweener_Move::MoveBy(title, 0.6, 0, -245))});
    }
    if (Button* close = buttons.close) {
        close->Create(true);
        Node_Color::SetFade(close, 1);
        Node_Position::SetPosition(close, 110, 90);
        // Disabled while it slides in; the Finish step enables it after 0.6 s.
        close->DisableInteractions();
        close->Sequence({ElasticOut(Tweener_Move::MoveBy(close, 0.6, 0, -245)),
                         Tweener_Misc::Finish(close, [close] { close->EnableInteractions(); })});
    }
    // The disc rests at 50 with the spin button and at 100 with the locked layout. OnWheelFinish
    // moves it to 100 and OnReset to 50, so these numbers must be changed together.
    double height = 50;
    if (Available()) {
        Offer(buttons.action1, 0);
    } else {
        Offer(buttons.action2, 0);
        RiseIn(counter, 0, 430, 100, 0);
        height = 100;
    }
    if (wheel) {
        wheel->Create(true);
        Node_Position::SetPosition(wheel, 0, height);
        Node_Scale::SetScale(wheel, 0);
        wheel->Sequence({Tweener_Scale::Scale(wheel, 0.1, 1)});
    }
    return true;
}

void ScreenWheel::OnShow() {
    Screen::OnShow();
}

void ScreenWheel::OnHide() {
    Screen::OnHide();
    for (CompnentNode* node :
         {counter, static_cast<CompnentNode*>(wheel), static_cast<CompnentNode*>(buttons.action1),
          static_cast<CompnentNode*>(buttons.action2)})
        if (node) node->Destroy(true);
}

void ScreenWheel::OnClose() {
    // Copied to a local so that the callback does not reach through the screen after it has
    // hidden.
    GameController* c = controller;
    Hide([c] {
        if (c) c->ChangeState(GameController::State::NONE, 0);
    });
}

void ScreenWheel::OnAction1() {
    // One spin per press: the button is taken away at once.
    if (buttons.action1 && !buttons.action1->IsInteractable()) return;
    // The start comes before the disc is asked to spin, so the buttons are already disabled by
    // then. Without a disc the finish runs at once with NONE, which pays nothing but gives the
    // close button back.
    OnWheelStart();
    if (wheel)
        wheel->OnAction([this](Type type, std::int32_t parameter) { OnWheelFinish(type, parameter); });
    else
        OnWheelFinish(Type::NONE, 0);
}

void ScreenWheel::OnAction2() {
    Engine::Log("WheelAction");
}

void ScreenWheel::OnWheelStart() {
    // Stays disabled until OnWheelFinish, so the screen cannot be closed by it between the press
    // and the prize.
    if (buttons.close) buttons.close->DisableInteractions();
    Withdraw(buttons.action1);
    Withdraw(buttons.action2);
    // The lock starts 0.2 s into the spin, on the counter's way out, whether or not it was shown.
    if (counter)
        CounterOut(counter, [] { WheelTime::Lock(); });
    else
        WheelTime::Lock();
}

void ScreenWheel::OnWheelFinish(Type type, std::int32_t parameter) {
    switch (type) {
        case Type::PLATE:
        case Type::BALL: {
            // An item the draw cannot find is paid as the slice's gems.
            const auto item = type == Type::BALL ? Misc::Item::Type::BALL : Misc::Item::Type::PLATE;
            if (!RandomPrize::GiveItem(controller, item)) RandomPrize::GiveGems(controller, parameter);
            break;
        }
        case Type::CURRENCY:
            RandomPrize::GiveGems(controller, parameter);
            break;
        case Type::NONE:
            break;
    }
    // Done ahead of the check for the disc, so the screen can be closed even when there is none.
    if (buttons.close) buttons.close->EnableInteractions();
    if (!wheel) return;
    // The disc stays for 2.5 s and moves for 0.6 s, so the locked layout starts 3.1 s after the
    // prize is paid. The second button waits 0.5 s more and begins to rise at 3.6 s.
    wheel->Sequence({Tweener_Delay::Delay(wheel, 2.5), ElasticOut(Tweener_Move::Move(wheel, 0.6, 0, 100, 0)),
                     Tweener_Misc::Finish(wheel, [this] {
                         // A counter that is already up is left alone; RiseIn would throw it back
                         // to 430 and fade it in again.
                         if (counter && !counter->states.create) RiseIn(counter, 0, 430, 100, 0);
                         Offer(buttons.action2, 0.5);
                     })});
}

void ScreenWheel::OnReset() {
    if (wheel) wheel->Sequence({ElasticOut(Tweener_Move::Move(wheel, 0.6, 0, 50, 0))});
    if (counter) CounterOut(counter, nullptr);
    Withdraw(buttons.action2);
    // The wait of 0.5 s outlasts the 0.2 s exit of the second button, so the two do not cross.
    Offer(buttons.action1, 0.5);
}
}  // namespace Files::App::Screens
