// The gem reward popup's entrance with its shower and payment, its exit after two seconds, and
// the queue of rewards asked for while it was busy.
#include "game/rewards/CurrencyPromotion.h"

#include <string>

#include "framework/Math.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "game/rewards/CurrencyMission.h"
#include "game/rewards/RewardMotion.h"

namespace Files::App::Popups {
void CurrencyPromotion::Show(std::int32_t amount) {
    // Live or on its way out: the reward waits for the next showing.
    if (states.create) {
        waiting.push_back(amount);
        return;
    }
    value = amount;
    paid = false;
    Files::Panel::Show();
}

void CurrencyPromotion::OnCreate() {
    Popup::OnCreate();
    if (decoration2) Node_Misc::SetSprite(decoration2, "present." + std::to_string(Math::Random(1, 6)));
}

void CurrencyPromotion::OnShow() {
    Popup::OnShow();
}

void CurrencyPromotion::PayNow() {
    if (paid) return;
    paid = true;
    CurrencyMission::Payout(controller, background, audio.action, value, -600, 600);
}

bool CurrencyPromotion::CustomShow() {
    Create(true);
    OnShow();
    RewardMotion::Backdrop(background);
    if (text) {
        text->Create(true);
        text->SetData({value});
    }
    if (CompnentNode* badge = currency) {
        RewardMotion::PopIn(badge, 0.5);
        // The payment rides on the badge's own timeline, half a second in.
        badge->Sequence(
            {Tweener_Delay::Delay(badge, 0.5), Tweener_Misc::Finish(badge, [this] { PayNow(); })});
    } else {
        PayNow();
    }
    RewardMotion::Rays(decoration1);
    RewardMotion::PopIn(decoration2, 0.2);
    Sequence({Tweener_Delay::Delay(this, 2), Tweener_Misc::Finish(this, [this] { Hide(); })});
    return true;
}

bool CurrencyPromotion::CustomHide() {
    // A hide that comes before the payment (a restart, a quick close) still pays.
    PayNow();
    RewardMotion::FadeOut(background, 0.3);
    RewardMotion::FadeOut(decoration1, 0);
    RewardMotion::FadeAndShrink(decoration2, 0.2);
    RewardMotion::FadeAndShrink(currency, 0.2);
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
                  if (waiting.empty()) return;
                  const std::int32_t next = waiting.front();
                  waiting.pop_front();
                  Show(next);
              })});
    return true;
}

void CurrencyPromotion::OnHide() {
    Popup::OnHide();
}
}  // namespace Files::App::Popups
