// The revive screen: its entrance with the countdown ring, its exit, the continued run after
// a rewarded video and the declined offer.
#include "game/screens/ScreenRevive.h"

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Progress.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Progress.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/Mission.h"
#include "game/screens/PanelCalls.h"
#include "game/screens/ScreenExits.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenMotion.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
using State = GameController::State;
using Files::Entities::Button;

// Stopping first matters for more than the look: it ends the endless turning of the rays, and it
// drops the ring's pending Finish, which would otherwise call OnClose during the exit.
void FadeOut(CompnentNode* node) {
    if (!node) return;
    node->StopTweens(false);
    node->Sequence({Tweener_Color::Fade(node, 0.2, 0)});
}
}  // namespace

// Runs the whole entrance itself and returns true, so Create and OnShow are called here. The parts
// come in one after another: score at once, panel at 0.5, headline at 0.7, video button at 1.5,
// close button at 2. Every part gets absolute start values first, because the last exit left
// buttons sunk by 100, faded out and untouchable.
bool ScreenRevive::CustomShow() {
    CompnentEnvironment* environment = controller ? controller->environment : nullptr;
    if (environment && environment->background)
        environment->background->Sequence({Tweener_Color::Fade(environment->background, 0.25, 1)});
    Create(true);
    OnShow();
    Files::Audio::Sound::Play(audio.revive, -1, -1);

    if (Files::Entities::Text* text = texts.score) {
        text->Create(true);
        // Without a controller or counter the text shows 0.
        const std::int32_t current =
            controller && controller->counter ? controller->counter->values.score.current : 0;
        text->SetData({current});
        Node_Color::SetFade(text, 1);
        // The move is relative, so the text starts at -300 and settles at -500. Changing the start
        // shifts the resting place too.
        Node_Position::SetPosition(text, 0, -300);
        text->Sequence({ElasticOut(Tweener_Move::MoveBy(text, 0.6, 0, -200))});
    }
    if (Files::Entities::Text* headline = texts.decoration) {
        headline->Create(true);
        Node_Color::SetFade(headline, 1);
        // Opaque but at scale 0, the headline stays invisible through its delay and then pops to
        // full size.
        Node_Scale::SetScale(headline, 0);
        headline->Sequence(
            {Tweener_Delay::Delay(headline, 0.7), ElasticOut(Tweener_Scale::Scale(headline, 0.6, 1))});
    }
    if (CompnentNode* panel = score) {
        panel->Create(true);
        Node_Color::SetFade(panel, 0);
        Node_Position::SetPosition(panel, 0, -700);
        // The move and the fade need the same delay, or the panel would be seen before it moves.
        // It rises from -700 to -600.
        panel->Spawn({panel->Sequence({Tweener_Delay::Delay(panel, 0.5),
                                       ElasticOut(Tweener_Move::MoveBy(panel, 0.6, 0, 100))}),
                      panel->Sequence({Tweener_Delay::Delay(panel, 0.5),
                                       ElasticOut(Tweener_Color::Fade(panel, 0.6, 1))})});
    }
    if (Button* video = buttons.action) {
        video->Create(true);
        Node_Color::SetFade(video, 0);
        Node_Position::SetPosition(video, 0, 500);
        // LeaveDown and OnAction both leave the button disabled, so a second revive offer needs it
        // enabled again.
        video->EnableInteractions();
        video->Spawn({video->Sequence({Tweener_Delay::Delay(video, 1.5),
                                       ElasticOut(Tweener_Move::MoveBy(video, 0.6, 0, 200))}),
                      video->Sequence({Tweener_Delay::Delay(video, 1.5),
                                       ElasticOut(Tweener_Color::Fade(video, 0.6, 1))})});
    }
    if (Button* close = buttons.close) {
        close->Create(true);
        Node_Color::SetFade(close, 0);
        Node_Position::SetPosition(close, 0, 400);
        close->DisableInteractions();
        // Usable only once it has fully appeared, 2.6 s in: a stray tap right after the loss
        // must not throw the offer away.
        close->Sequence({Tweener_Delay::Delay(close, 2), ElasticOut(Tweener_Color::Fade(close, 0.6, 1)),
                         Tweener_Misc::Finish(close, [close] { close->EnableInteractions(); })});
    }
    if (CompnentNode* rays = decoration1) {
        rays->Create(true);
        Node_Color::SetFade(rays, 0);
        Node_Rotation::SetRotation(rays, 0);
        // The fade stops at 0.3 to keep the rays faint. The turn runs in a sequence of its own
        // because it loops without end; Incremental makes each round start where the last one
        // stopped, so the rays go on by 10 each time instead of snapping back.
        rays->Spawn({rays->Sequence(
                         {Tweener_Delay::Delay(rays, 0.5), ElasticOut(Tweener_Color::Fade(rays, 0.6, 0.3))}),
                     rays->Sequence({Tweener_Rotate::RotateBy(rays, 1, 10),
                                     Tweener_Misc::Loops(rays, -1, Engine::LoopType::Incremental)})});
    }
    if (CompnentNode* ring = decoration2) {
        ring->Create(true);
        Node_Color::SetFade(ring, 0);
        Node_Progress::SetProgress(ring, 1);
        // The countdown of 4 starts only after the fade of 0.6, so the offer lapses at 4.6, which
        // leaves the player 2 seconds with a usable close button. Both OnAction and the hide stop
        // this sequence before its Finish can fire.
        ring->Sequence({ElasticOut(Tweener_Color::Fade(ring, 0.6, 1)), Tweener_Progress::Progress(ring, 4, 0),
                        Tweener_Misc::Finish(ring, [this] { OnClose(); })});
    }
    return true;
}

void ScreenRevive::OnShow() {
    Screen::OnShow();
}

// The hide is finished by a timer, not by the tweens. Its 0.3 covers the longest motion, the video
// button's wait of 0.1 plus 0.2 of sinking; a longer exit here needs a longer timer as well.
bool ScreenRevive::CustomHide() {
    FadeOut(texts.decoration);
    FadeOut(decoration1);
    FadeOut(decoration2);
    LeaveDown(buttons.close, 0);
    LeaveDown(buttons.action, 0.1);
    Files::Audio::Sound::Stop(audio.revive);
    FinishHideAfter(*this, 0.3);
    return true;
}

void ScreenRevive::OnHide() {
    Screen::OnHide();
    // The casts give the list one element type, since the buttons and the panel are held as
    // different pointer types.
    for (CompnentNode* node :
         {score, static_cast<CompnentNode*>(buttons.action), static_cast<CompnentNode*>(buttons.close)})
        if (node) node->Destroy(true);
}

// Keeps the lost run going. The offer is frozen first, so that neither the countdown nor another
// tap can start a second ending, and the run is then rebuilt once the screen has been hidden under
// the cover.
void ScreenRevive::OnAction() {
    // The ring must not close the screen under the continuing run.
    if (decoration2) decoration2->StopTweens(false);
    if (buttons.action) buttons.action->DisableInteractions();
    if (buttons.close) buttons.close->DisableInteractions();
    GameController* c = controller;
    if (!c) return;
    CompnentEnvironment* environment = c->environment;
    ScreenGame* hud = sg;
    // Captures plain copies instead of `this`, so it doesn't depend on the screen, which has been
    // hidden by the time it runs. The order counts: `revived` must be set before GAME brings up
    // the HUD, because ResetStats reads the flag to keep the progress bar and then clears it. The
    // pause comes last and is lifted by the prepare screen's hide.
    const auto resume = [c, environment, hud] {
        Uncover(c);
        if (environment) environment->Reset();
        if (hud) hud->revived = true;
        // Through GAME the revive is counted and the world laid out afresh; PREPARE then
        // waits, paused, for the first touch.
        c->ChangeState(State::GAME);
        c->ChangeState(State::PREPARE);
        c->Pause();
        if (CompnentNode* background = environment ? environment->background : nullptr) {
            // The entrance faded this background to 1; that fade must not compete with the one to
            // 0.8.
            background->StopTweens(false);
            background->Sequence({Tweener_Color::Fade(background, 0.2, 0.8)});
        }
    };
    UnderCover(c, [this, resume] { Hide(resume); });
}

// Reached from the close button or from the end of the ring. The hide stops the ring, so closing
// at 3 seconds does not bring a second call at 4.6. What follows is decided after the exit: a
// completed mission shows its popup first, while a mission still in progress goes straight to
// FINISH.
void ScreenRevive::OnClose() {
    GameController* c = controller;
    Hide([c] {
        if (!c || !c->controllers.mission) return;
        Misc::Mission* mission = c->controllers.mission->GetCurrentMission();
        if (!mission) return;
        if (mission->state == Misc::Mission::State::COMPLETE)
            PanelCalls::Show(c->popups.currency.mission);
        else if (mission->state == Misc::Mission::State::NORMAL)
            c->ChangeState(State::FINISH);
    });
}
}  // namespace Files::App::Screens
