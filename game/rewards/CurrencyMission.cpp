// The mission reward popup's entrance with its gem shower and payment, its exit, and the way on
// to FINISH.
#include "game/rewards/CurrencyMission.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "framework/Math.h"
#include "framework/Pool.h"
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
#include "game/progress/ControllerMissions.h"
#include "game/progress/Curves.h"
#include "game/progress/Mission.h"
#include "game/rewards/RewardMotion.h"
#include "game/world/ComponentElements.h"

namespace Files::App::Popups {
namespace {
using Engine::Ease;
using Misc::Eased;
using Misc::Elastic;

// An upper bound: the shower ends early when the pool has no more gems to give.
constexpr int kShowerGems = 100;

// Gives 0 when there is no controller or current mission; the popup then shows and pays 0.
std::int32_t MissionReward(GameController* controller) {
    ControllerMissions* missions = controller ? controller->controllers.mission : nullptr;
    Misc::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
    return mission ? mission->values.currency : 0;
}

// The entrance may still be running on the node, so its tweens are stopped before the fade starts.
// A null node is skipped, as the popup's pieces are optional.
void FadeOut(CompnentNode* node) {
    if (!node) return;
    node->StopTweens(false);
    node->Sequence({Elastic(Tweener_Color::Fade(node, 0.2, 0), Ease::InElastic)});
}

void FadeAndShrink(CompnentNode* node) {
    if (!node) return;
    node->StopTweens(false);
    node->Spawn({node->Sequence({Elastic(Tweener_Color::Fade(node, 0.2, 0), Ease::InElastic)}),
                 node->Sequence({Elastic(Tweener_Scale::Scale(node, 0.2, 0), Ease::InElastic)})});
}
}  // namespace

// The shower is only for show: without a pool or a parent the amount is still credited and the
// sound still requested. Each call credits the amount again, so it must run once per reward.
void CurrencyMission::Payout(GameController* controller, CompnentNode* parent, Engine::AudioSource* sound,
                             std::int32_t amount, double minY, double maxY) {
    Pool* pool = controller && controller->elements ? controller->elements->currency : nullptr;
    if (pool && parent) {
        for (int n = 0; n < kShowerGems; ++n) {
            CompnentNode* gem = pool->Create();
            if (!gem) break;
            Node_Misc::SetParent(gem, parent, false);
            // A gem's previous flight left it faded to 0, so tweens, fade, scale and rotation are
            // all set back before it is used again.
            gem->StopTweens(false);
            Node_Color::SetFade(gem, 1);
            Node_Scale::SetScale(gem, 0);
            Node_Rotation::SetRotation(gem, 0, 0, 0);
            const double x = Math::Random(-400.0, 400.0);
            const double y = Math::Random(minY, maxY);
            Node_Position::SetPosition(gem, x, y);
            const double pop = Math::Random(0.0, 0.1);
            const double hold = Math::Random(0.0, 0.2);
            const double drop = Math::Random(-400.0, -200.0);
            TweenPtr grow = Tweener_Scale::Scale(gem, 0.6, 1);
            if (grow) grow->SetEase(Ease::OutElastic, 3.0f, 0.0f);
            // Two sequences run side by side: one grows, holds and fades the gem, the other makes
            // it fall. The second repeats the first one's wait so that fall and fade start
            // together; a change to the 0.6 growth must be made in both. With a pop of 0.05 and a
            // hold of 0.1, both start at 0.75 and end at 0.95, when the gem is destroyed.
            gem->Spawn({gem->Sequence({Tweener_Delay::Delay(gem, pop), grow, Tweener_Delay::Delay(gem, hold),
                                       Eased(Tweener_Color::Fade(gem, 0.2, 0), Ease::InSine),
                                       Tweener_Misc::Finish(gem, [gem] { gem->Destroy(true); })}),
                        gem->Sequence({Tweener_Delay::Delay(gem, pop + 0.6 + hold),
                                       Eased(Tweener_Move::MoveBy(gem, 0.2, 0, drop), Ease::InSine)})});
        }
    }
    // The amount is credited and saved straight away, while the gems have yet to move, so it does
    // not depend on the animation reaching its end.
    if (controller && controller->counter) {
        controller->counter->OnCurrency(amount);
        controller->counter->Save();
    }
    Files::Audio::Sound::Play(sound);
}

void CurrencyMission::OnCreate() {
    Popup::OnCreate();
    if (decoration2) Node_Misc::SetSprite(decoration2, "present." + std::to_string(Math::Random(1, 6)));
}

// CustomShow makes the mission panel and the currency badge live separately from the popup, so
// they are taken down here with the decorations. Empty slots are skipped.
void CurrencyMission::OnDestroy() {
    Popup::OnDestroy();
    for (CompnentNode* node : {mission, currency, decoration1, decoration2})
        if (node) node->Destroy(true);
}

void CurrencyMission::OnShow() {
    // The run may have ended in slow motion; the reward plays at normal speed.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->time.timeScale = 1.0f;
    Popup::OnShow();
}

void CurrencyMission::OnHide() {
    Popup::OnHide();
}

// OnShow comes before any tween is queued, so the time scale is back at 1 when the entrance
// starts. The reward is read once, which keeps the amount shown and the amount paid the same.
bool CurrencyMission::CustomShow() {
    Create(true);
    OnShow();
    const std::int32_t reward = MissionReward(controller);
    if (background) {
        background->Create(true);
        const Engine::Color rest(0.12f, 0.12f, 0.12f, 1);
        // The background starts from the colour FlashColor returns and settles at the resting
        // colour, 0.35 after the start.
        Node_Color::SetColor(background, PlayerSettings::FlashColor(Engine::Color(1, 1, 1, 1), rest));
        background->Sequence(
            {Tweener_Delay::Delay(background, 0.05), Tweener_Color::Color(background, 0.3, rest)});
    }
    if (text) text->SetData({reward});

    // The gems are paid once the panel has settled in the middle.
    auto pay = [this, reward] {
        // With a badge, the payment waits 0.5 and goes out just before the badge grows; without
        // one it is made at once. The payment is a step of the badge's own sequence, which
        // CustomHide stops, so it has to come before the close button can be used.
        if (CompnentNode* badge = currency) {
            badge->Create(true);
            Node_Color::SetFade(badge, 0);
            Node_Scale::SetScale(badge, 0);
            badge->Spawn({badge->Sequence({Tweener_Delay::Delay(badge, 0.5),
                                           Tweener_Misc::Finish(badge,
                                                                [this, reward] {
                                                                    Payout(controller, background,
                                                                           audio.action, reward, -500, 600);
                                                                }),
                                           Elastic(Tweener_Scale::Scale(badge, 0.6, 1), Ease::OutElastic)}),
                          badge->Sequence({Tweener_Delay::Delay(badge, 0.5),
                                           Elastic(Tweener_Color::Fade(badge, 0.6, 1), Ease::OutElastic)})});
        } else {
            Payout(controller, background, audio.action, reward, -500, 600);
        }
        if (decoration1) RewardMotion::Rays(decoration1);
        if (decoration2) RewardMotion::PopIn(decoration2, 0.2);
    };
    auto offerClose = [this] {
        Files::Entities::Button* close = buttons.close;
        if (!close) return;
        close->Create(true);
        // CustomHide leaves the button faded out and 100 lower, so its look and position are set
        // again for each showing.
        Node_Color::SetFade(close, 0);
        Node_Scale::SetScale(close, 1);
        Node_Position::SetPosition(close, 0, 300);
        // The button takes no presses until its 0.6 fade has ended, which also gives the payment
        // time to go out.
        close->DisableInteractions();
        close->Sequence({Elastic(Tweener_Color::Fade(close, 0.6, 1), Ease::OutElastic),
                         Tweener_Misc::Finish(close, [close] {
                             close->EnableInteractions();
                             if (Engine::GameObject* parent = close->gameObject->Parent())
                                 parent->SetActive(true);
                         })});
    };

    // Without a mission panel both steps start together. The badge pays at 0.5 and the button
    // opens at 0.6, so the payment still comes first.
    if (!mission) {
        pay();
        offerClose();
        return true;
    }
    mission->Create(true);
    Node_Color::SetFade(mission, 0);
    Node_Position::SetPosition(mission, 0, -200);
    // The panel waits 0.4, rises from -200 to 0 by 1.4, starts the payment step, then moves to
    // -400 by 2.4 and brings in the button. With a badge the money is credited at about 1.9, and
    // the button can be pressed at about 3.0.
    mission->Spawn({mission->Sequence({Tweener_Delay::Delay(mission, 0.4),
                                       Elastic(Tweener_Color::Fade(mission, 1, 1), Ease::OutElastic)}),
                    mission->Sequence({Tweener_Delay::Delay(mission, 0.4),
                                       Elastic(Tweener_Move::Move(mission, 1, 0, 0, 0), Ease::OutElastic),
                                       Tweener_Misc::Finish(mission, pay),
                                       Elastic(Tweener_Move::Move(mission, 1, 0, -400, 0), Ease::OutElastic),
                                       Tweener_Misc::Finish(mission, offerClose)})});
    return true;
}

// The pieces leave in the first 0.2, then the background fades from 0.3 to 0.5. The popup's own
// wait is also 0.5, so OnHide and Destroy come when the exit is over; a longer fade needs a longer
// wait.
bool CurrencyMission::CustomHide() {
    if (background) {
        background->Sequence({Tweener_Delay::Delay(background, 0.3),
                              Elastic(Tweener_Color::Fade(background, 0.2, 0), Ease::InElastic)});
    }
    FadeOut(decoration1);
    FadeAndShrink(decoration2);
    FadeAndShrink(currency);
    FadeOut(mission);
    if (Files::Entities::Button* close = buttons.close) {
        // Interactions are turned off first, so a second press during the fade cannot start
        // another exit.
        close->DisableInteractions();
        close->StopTweens(false);
        close->Spawn({close->Sequence({Elastic(Tweener_Move::MoveBy(close, 0.2, 0, -100), Ease::InElastic)}),
                      close->Sequence({Elastic(Tweener_Color::Fade(close, 0.2, 0), Ease::InElastic)})});
    }
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
              })});
    return true;
}

// The change to FINISH is handed to Hide as its callback. The callback captures a copy of the
// controller pointer instead of the popup, so it needs nothing from a popup that is being taken
// down. Without a controller the popup just hides.
void CurrencyMission::OnClose() {
    GameController* c = controller;
    Hide([c] {
        if (c) c->ChangeState(GameController::State::FINISH, 0);
    });
}
}  // namespace Files::App::Popups
