// A calendar tile's states, its pulse and flash while it is today's, and the collecting tap.
#include "game/rewards/DisplayPromotionElement.h"

#include "engine/tween/Tween.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/Curves.h"
#include "game/rewards/RandomPrize.h"
#include "game/rewards/ScreenPromotion.h"

namespace Files::App::Misc {
namespace {
using Engine::Ease;
using Screens::ScreenPromotion;

// Drives one tile of the calendar. OnCreate compares the tile's day with the day the calendar
// offers and picks a state; ChangeState clears the old look, then runs the new state's handler. A
// tap on the current tile gives the prize and moves it to COMPLETE, and that step, remembered in
// p, is what reports the collection to the calendar.
ScreenPromotion* Calendar(GameController* controller) {
    return controller ? controller->screens.promotion : nullptr;
}
}  // namespace

CompnentNode* DisplayPromotionElement::Tinted() {
    return face ? face : static_cast<CompnentNode*>(this);
}

Engine::Color DisplayPromotionElement::BaseColor() const {
    return index == ScreenPromotion::Days ? Seventh : Normal;
}

void DisplayPromotionElement::OnCreate() {
    Button::OnCreate();
    Node_Scale::SetScale(this, 1);
    // Each showing starts its tiles afresh: a day that was today in an earlier showing and
    // was never collected would otherwise read as just collected and close the calendar.
    state = State::NONE;
    ScreenPromotion* calendar = Calendar(controller);
    // Without a calendar today is 0, so tiles numbered from 1 all become NORMAL and none can be
    // collected.
    const std::int32_t today = calendar ? calendar->GetIndex() : 0;
    // With today at 3, tiles 1 and 2 come up COMPLETE, 3 CURRENT and the later ones NORMAL.
    if (index == today)
        ChangeState(State::CURRENT);
    else if (index < today)
        ChangeState(State::COMPLETE);
    else
        ChangeState(State::NORMAL);
}

void DisplayPromotionElement::ChangeState(State value) {
    OnStateChanged();
    // Saved before the handler runs, because OnComplete reads it to learn where the tile came
    // from.
    p = state;
    state = value;
    switch (state) {
        case State::CURRENT:
            OnCurrent();
            break;
        case State::COMPLETE:
            OnComplete();
            break;
        case State::NORMAL:
            OnNormal();
            break;
        case State::NONE:
            break;
    }
}

void DisplayPromotionElement::OnStateChanged() {
    StopTweens(false);
    // The pulse runs on the tile and the flash on its face, so both are stopped; a flash left
    // looping would paint over the next state's colour.
    if (face) face->StopTweens(false);
    if (text1 && text1->states.create) text1->Destroy(true);
    // The looks of the other states go with the state they belong to.
    if (check) check->Destroy(true);
    if (current) current->Destroy(true);
}

void DisplayPromotionElement::OnNormal() {
    DisableInteractions();
    Node_Color::SetColor(Tinted(), BaseColor());
    if (text1) text1->Create(true);
}

void DisplayPromotionElement::OnCurrent() {
    EnableInteractions();
    const Engine::Color base = BaseColor();
    CompnentNode* tint = Tinted();
    Node_Color::SetColor(tint, base);
    if (current) current->Create(true);
    auto soft = [](TweenPtr tween) { return Eased(tween, Ease::InOutSine); };
    // Both loops last 1.6 s, so pulse and flash keep in step: 0.6 + 4 × 0.1 + 0.6 for the scale,
    // 0.2 + 0.1 + 0.2 + 0.1 + 1 for the colour. Changing one duration alone makes them drift
    // apart.
    Spawn({Sequence({Tweener_Delay::Delay(this, 0.6), soft(Tweener_Scale::Scale(this, 0.1, 1.02)),
                     soft(Tweener_Scale::Scale(this, 0.1, 1)), soft(Tweener_Scale::Scale(this, 0.1, 1.02)),
                     soft(Tweener_Scale::Scale(this, 0.1, 1)), Tweener_Delay::Delay(this, 0.6),
                     Tweener_Misc::Loops(this)}),
           tint->Sequence({soft(Tweener_Color::Color(tint, 0.2, 1, 1, 1, 1)),
                           soft(Tweener_Color::Color(tint, 0.1, base.r, base.g, base.b, 1)),
                           soft(Tweener_Color::Color(tint, 0.2, 1, 1, 1, 1)),
                           soft(Tweener_Color::Color(tint, 0.1, base.r, base.g, base.b, 1)),
                           Tweener_Delay::Delay(tint, 1), Tweener_Misc::Loops(tint)})});
}

void DisplayPromotionElement::OnComplete() {
    DisableInteractions();
    // Only days before the last turn to the collected colour; the last day keeps its own.
    Node_Color::SetColor(Tinted(), index < ScreenPromotion::Days ? Collected : BaseColor());
    if (check) check->Create(true);
    // True only after a tap: a tile created as already collected comes from NONE and must not
    // report again.
    if (p == State::CURRENT)
        if (ScreenPromotion* calendar = Calendar(controller)) calendar->OnComplete();
    if (text1) text1->Create(true);
}

void DisplayPromotionElement::OnPointerClick() {
    Button::OnPointerClick();
    if (state != State::CURRENT) return;
    ScreenPromotion* calendar = Calendar(controller);
    if (index >= 1 && index < ScreenPromotion::Days) {
        // Days count from 1 and the table from 0, so day 3 pays Rewards[2].
        RandomPrize::GiveGems(controller, ScreenPromotion::Rewards[static_cast<std::size_t>(index - 1)]);
    } else if (index == ScreenPromotion::Days) {
        if (calendar) calendar->OnClose();
        // A free item of a kind that still has one to draw; the gems when none is left.
        using Type = Item::Type;
        const bool balls =
            RandomPrize::DrawableCount(controller ? controller->controllers.store : nullptr, Type::BALL) > 0;
        const Type first = balls ? Type::BALL : Type::PLATE;
        const Type second = balls ? Type::PLATE : Type::BALL;
        // The second kind is tried only when the first gives nothing, and the gems only when both
        // fail, so one tap yields at most one item.
        if (!RandomPrize::GiveItem(controller, first) && !RandomPrize::GiveItem(controller, second))
            RandomPrize::GiveGems(controller, ScreenPromotion::Rewards.back());
    }
    // Comes after the prize, since it leads through OnComplete to the calendar's own OnComplete.
    ChangeState(State::COMPLETE);
}
}  // namespace Files::App::Misc
