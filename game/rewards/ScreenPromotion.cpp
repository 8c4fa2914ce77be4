// The gift calendar's advance, its slide in and out, and where closing it leads.
#include "game/rewards/ScreenPromotion.h"

#include "framework/Storage.h"
#include "framework/Times.h"
#include "framework/entities/Button.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/GameController.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/Mission.h"
#include "game/rewards/DisplayPromotionElement.h"
#include "game/rewards/RewardMotion.h"
#include "game/screens/PanelCalls.h"
#include "game/screens/ScreenMotion.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
using GameState = GameController::State;

// The panel enters from the right edge and leaves over the top, in canvas units.
constexpr double kCanvasWidth = 1080;
constexpr double kCanvasHeight = 1920;

// After a run the calendar stood where the loss decision would have gone on: the mission
// reward when the mission is complete, else the finish screen.
void FinishLoss(GameController* c) {
    ControllerMissions* missions = c->controllers.mission;
    Misc::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
    const bool reward = mission && mission->state == Misc::Mission::State::COMPLETE;
    if (reward && PanelCalls::Get(
                      c->popups.currency.mission,
                      [](auto* popup) {
                          popup->Show();
                          return true;
                      },
                      false))
        return;
    c->ChangeState(GameState::FINISH, 0);
}
}  // namespace

bool ScreenPromotion::State() {
    return Times::HoursElapsedSince(TimeKey, 24);
}

std::int32_t ScreenPromotion::GetIndex() {
    return index;
}

void ScreenPromotion::OnShow() {
    if (State()) {
        const bool late = Times::HoursElapsedSince(TimeKey, 48);
        Storage::SetInt(TimeKey, Times::Now());
        if (late) {
            index = 1;
        } else {
            // A damaged day reads as "none offered yet"; after day 7 the calendar starts again
            // with one day 1, stored as such so that the next offer is day 2.
            const std::int32_t last = Storage::GetIntIn(IndexKey, 0, Days, 0);
            index = last >= Days ? 1 : last + 1;
        }
        Storage::SetInt(IndexKey, index);
        Storage::Save();
    }
    Screen::OnShow();
    for (Misc::DisplayPromotionElement* tile : Elements())
        if (tile) tile->Create(true);
}

void ScreenPromotion::OnHide() {
    Screen::OnHide();
    for (Misc::DisplayPromotionElement* tile : Elements())
        if (tile) tile->Destroy(true);
}

bool ScreenPromotion::CustomShow() {
    CompnentEnvironment* environment = controller ? controller->environment : nullptr;
    if (environment && environment->background)
        environment->background->Sequence({Tweener_Color::Fade(environment->background, 0.5, 1)});
    // Left over from the last showing, whose hide took it down without making it dormant.
    if (buttons.close) buttons.close->Destroy(true);
    Create(true);
    if (backdrop) {
        backdrop->Create(true);
        backdrop->StopTweens(false);
        Node_Color::SetFade(backdrop, 0);
        backdrop->Sequence({Tweener_Color::Fade(backdrop, 0.3, 1)});
    }
    OnShow();
    if (CompnentNode* panel = background) {
        panel->Create(true);
        panel->StopTweens(false);
        Node_Color::SetFade(panel, 1);
        Node_Position::SetPosition(panel, kCanvasWidth, 0);
        panel->Sequence({ElasticOut(Tweener_Move::Move(panel, 1, 0, 0, 0))});
    }
    return true;
}

bool ScreenPromotion::CustomHide() {
    OnHide();
    if (CompnentNode* panel = background) {
        panel->StopTweens(false);
        panel->Spawn({panel->Sequence({Tweener_Color::Fade(panel, 0.5, 0)}),
                      panel->Sequence({ElasticOut(Tweener_Move::Move(panel, 1, 0, kCanvasHeight, 0))})});
    }
    if (backdrop) {
        backdrop->StopTweens(false);
        backdrop->Sequence({Tweener_Color::Fade(backdrop, 0.5, 0)});
    }
    if (Files::Entities::Button* close = buttons.close) {
        close->DisableInteractions();
        close->StopTweens(false);
        close->Spawn({close->Sequence({ElasticIn(Tweener_Move::MoveBy(close, 0.2, 0, -100))}),
                      close->Sequence({ElasticIn(Tweener_Color::Fade(close, 0.2, 0))})});
    }
    // Named as the framework's hide, so a second close while this one plays is ignored.
    Sequence({Tweener_Delay::Delay(this, 1), Tweener_Misc::Finish(this, [this] { Destroy(true); }),
              Tweener_Misc::Name(this, "tween.hide")});
    return true;
}

void ScreenPromotion::OnComplete() {
    if (CompnentNode* panel = background)
        panel->Sequence(
            {Tweener_Delay::Delay(panel, 3), ElasticOut(Tweener_Move::Move(panel, 1, 0, 100, 0))});
    if (Files::Entities::Button* close = buttons.close) {
        close->Create(true);
        Node_Color::SetFade(close, 0);
        Node_Position::SetPosition(close, 0, 100);
        close->EnableInteractions();
        close->Spawn({close->Sequence({Tweener_Delay::Delay(close, 3.25),
                                       ElasticOut(Tweener_Move::MoveBy(close, 0.6, 0, 200))}),
                      close->Sequence({Tweener_Delay::Delay(close, 3.25),
                                       ElasticOut(Tweener_Color::Fade(close, 0.6, 1))})});
    }
    OnClose();
}

void ScreenPromotion::OnClose() {
    GameController* c = controller;
    Hide([c] {
        if (!c) return;
        switch (c->p) {
            case GameState::NONE:
                c->ChangeState(GameState::MENU, 0);
                break;
            case GameState::GAME:
            case GameState::REVIVE:
                c->ChangeState(GameState::FINISH, 0);
                break;
            case GameState::LOSE:
                // Going back would run the loss a second time.
                FinishLoss(c);
                break;
            default:
                c->ChangeState(GameState::NONE, 0);
                break;
        }
    });
}
}  // namespace Files::App::Screens
