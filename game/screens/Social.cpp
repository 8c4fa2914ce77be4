// The social button's badge, its one-time reward and its link.
#include "game/screens/Social.h"

#include "engine/core/Runtime.h"
#include "engine/services/Links.h"
#include "engine/tween/Tween.h"
#include "framework/Storage.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/GameController.h"
#include "game/screens/PanelCalls.h"
#include "game/screens/ScreenMotion.h"
#include "game/world/Character.h"

#if __has_include("game/rewards/CurrencyPromotion.h")
#include "game/rewards/CurrencyPromotion.h"
#endif

namespace Files::App::Misc::Buttons {
Social::~Social() {
    // A reward on its way calls back into this button.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

bool Social::IsPaid() const {
    return !index.empty() && Storage::GetBool(index);
}

void Social::OnCreate() {
    Button::OnCreate();
    if (IsPaid() || !background) return;
    CompnentNode* badge = background;
    badge->Create(true);
    badge->StopTweens(false);
    Node_Position::SetPosition(badge, 0, 35);
    Node_Color::SetFade(badge, 0);
    badge->Spawn(
        {badge->Sequence({Tweener_Delay::Delay(badge, 1), ElasticOut(Tweener_Color::Fade(badge, 0.6, 1))}),
         badge->Sequence(
             {Tweener_Delay::Delay(badge, 1), ElasticOut(Tweener_Move::MoveBy(badge, 0.6, 0, -100))})});
}

void Social::OnDestroy() {
    Button::OnDestroy();
    if (background) background->Destroy(true);
}

void Social::OnPointerClick() {
    Button::OnPointerClick();
    if (!link.empty())
        if (Engine::Links* links = Engine::Links::Current()) links->Open(link);
    // The badge is still leaving for 0.6 s after the first press: the stored key, written at
    // that press, is what keeps a second press from paying again.
    if (!background || !background->states.create || IsPaid() || index.empty()) return;
    Storage::SetBool(index, true);
    Storage::Save();
    paid.Invoke();
    CompnentNode* badge = background;
    badge->StopTweens(false);
    badge->Spawn({badge->Sequence({ElasticIn(Tweener_Color::Fade(badge, 0.6, 0)),
                                   Tweener_Misc::Finish(badge, [badge] { badge->Destroy(true); })}),
                  badge->Sequence({ElasticIn(Tweener_Move::MoveBy(badge, 0.6, 0, 100))})});
    // On the scheduler rather than the button's tweens: closing the screen within the half
    // second stops every tween of the button, and the stored key says the gems were paid.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->scheduler.WaitSeconds(
            kPayDelay, [this] { Pay(); }, this);
    else
        Pay();
}

void Social::Pay() {
    GameController* c = controller;
    if (!c) return;
    const bool shown = PanelCalls::Get(
        c->popups.currency.promotion,
        [](auto* popup) {
            popup->Show(kReward);
            return true;
        },
        false);
    // Without the reward popup the gems still arrive, straight into the balance.
    if (!shown && c->character) c->character->GiveCoin(kReward);
}
}  // namespace Files::App::Misc::Buttons
