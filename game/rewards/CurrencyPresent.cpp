// The present popup's entrance with its gem shower and payment, its buttons, and its exit.
#include "game/rewards/CurrencyPresent.h"

#include <string>

#include "framework/Math.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/rewards/CurrencyMission.h"
#include "game/rewards/RewardMotion.h"
#include "game/screens/ScreenMotion.h"

namespace Files::App::Popups {
// Takes the present popup from request to removal. Show keeps the type and passes on to the
// panel's Show, but a request made while the popup is already created is ignored, so a running
// showing keeps its type. CustomShow builds the entrance, puts the payment on the badge's timeline
// and then, by type, brings in two buttons or books its own Hide. CustomHide plays the exit and
// tears the popup down half a second later, so the nodes outlive their own fading.
void CurrencyPresent::Show(Type value) {
    if (states.create) return;
    type = value;
    Files::Panel::Show();
}

void CurrencyPresent::OnCreate() {
    Popup::OnCreate();
    if (decoration2) Node_Misc::SetSprite(decoration2, "present." + std::to_string(Math::Random(1, 6)));
}

void CurrencyPresent::OnDestroy() {
    Popup::OnDestroy();
}

void CurrencyPresent::OnShow() {
    Popup::OnShow();
}

void CurrencyPresent::OnHide() {
    Popup::OnHide();
    // CustomShow creates the buttons itself, so they are destroyed here too, once the exit has had
    // its half second.
    if (buttons.action) buttons.action->Destroy(true);
    if (buttons.close) buttons.close->Destroy(true);
}

void CurrencyPresent::OnClose() {
    Hide();
}

bool CurrencyPresent::CustomShow() {
    Create(true);
    OnShow();
    RewardMotion::Backdrop(background);
    if (texts.currency) {
        texts.currency->Create(true);
        texts.currency->SetData({Reward});
    }
    // One lambda serves both branches below, so the amount and the y range are the same with or
    // without a badge.
    auto pay = [this] { CurrencyMission::Payout(controller, background, audio.action, Reward, -600, 600); };
    if (CompnentNode* badge = currency) {
        RewardMotion::PopIn(badge, 0.5);
        badge->Sequence({Tweener_Delay::Delay(badge, 0.5), Tweener_Misc::Finish(badge, pay)});
    } else {
        // Without a badge there is no node to carry the delay, so the gems are paid at once.
        pay();
    }
    RewardMotion::Rays(decoration1);
    RewardMotion::PopIn(decoration2, 0.2);
    if (type == Type::FIRST) {
        if (Files::Entities::Button* action = buttons.action) {
            action->Create(true);
            action->StopTweens(false);
            Node_Color::SetFade(action, 0);
            Node_Scale::SetScale(action, 1);
            // The move below is relative, so the start is set anew for each showing: 250 plus 200
            // comes to rest at 450, 1.5 + 0.6 = 2.1 s in.
            Node_Position::SetPosition(action, 0, 250);
            action->EnableInteractions();
            action->Spawn({action->Sequence({Tweener_Delay::Delay(action, 1.5),
                                             ElasticOut(Tweener_Move::MoveBy(action, 0.6, 0, 200))}),
                           action->Sequence({Tweener_Delay::Delay(action, 1.5),
                                             ElasticOut(Tweener_Color::Fade(action, 0.6, 1))})});
        }
        if (Files::Entities::Button* close = buttons.close) {
            close->Create(true);
            close->StopTweens(false);
            Node_Color::SetFade(close, 0);
            Node_Scale::SetScale(close, 1);
            Node_Position::SetPosition(close, 0, 300);
            // Taps stay off until the fade has ended, 2 + 0.6 = 2.6 s in, long after the payment
            // at 0.5 s.
            close->DisableInteractions();
            close->Sequence({Tweener_Delay::Delay(close, 2), ElasticOut(Tweener_Color::Fade(close, 0.6, 1)),
                             Tweener_Misc::Finish(close, [close] { close->EnableInteractions(); })});
        }
    } else if (type == Type::SECOND) {
        // This type creates no buttons, so the popup's own timeline has to ask for the exit.
        Sequence({Tweener_Delay::Delay(this, 2), Tweener_Misc::Finish(this, [this] { Hide(); })});
    }
    return true;
}

bool CurrencyPresent::CustomHide() {
    RewardMotion::FadeOut(background, 0.3);
    RewardMotion::FadeOut(decoration1, 0);
    RewardMotion::FadeAndShrink(decoration2, 0.2);
    RewardMotion::FadeAndShrink(currency, 0.2);
    if (Files::Entities::Button* close = buttons.close) {
        close->DisableInteractions();
        RewardMotion::SinkOut(close, 0);
    }
    if (Files::Entities::Button* action = buttons.action) {
        action->DisableInteractions();
        RewardMotion::SinkOut(action, 0.1);
    }
    // OnHide and Destroy wait on the popup's timeline; run at once, they would cut off the motions
    // started above.
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
              })});
    return true;
}
}  // namespace Files::App::Popups
