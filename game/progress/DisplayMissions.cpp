// The mission panel: its texts, its bar, and the room it opens for the skip button.
#include "game/progress/DisplayMissions.h"

#include <cstdint>
#include <vector>

#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Scale.h"
#include "framework/nodes/Tweener_Size.h"
#include "game/GameController.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/Curves.h"
#include "game/progress/DisplayMissionsProgress.h"
#include "game/progress/Mission.h"
#include "game/screens/PanelCalls.h"

namespace Files::App::Misc {
namespace {
// OnCreate fills the panel from the current mission and, on the finish screen after enough
// attempts, also creates the skip button and starts a sequence that moves the screen's other
// buttons out of the way and resizes the panel. OnSkip swaps in the next mission while the panel
// stays up, and OnDestroy takes the bar and the skip button down with the panel.
void MoveUp(CompnentNode* button) {
    if (button)
        button->Sequence({Elastic(Tweener_Move::MoveBy(button, 0.6, 0, 130), Engine::Ease::OutElastic)});
}
}  // namespace

void DisplayMissions::OnCreate() {
    Entity::OnCreate();
    if (progress) progress->Create(true);
    ControllerMissions* missions = controller ? controller->controllers.mission : nullptr;
    // Without a missions controller the panel comes up with its bar alone.
    if (!missions) return;
    if (texts.description) texts.description->SetText(missions->GetCurrentMissionDescription());
    if (texts.title) texts.title->SetData({missions->GetCurrentMissionIndex(), 100});

    const Mission* mission = missions->GetCurrentMission();
    // Outside FINISH, or with fewer attempts than SkipAttempts, the panel ends here with its texts
    // and bar and keeps its size.
    if (controller->state != GameController::State::FINISH || !mission ||
        mission->values.attempts < SkipAttempts)
        return;
    // The panel's Destroy switched the skip button off with it; the room is for this button.
    if (buttons.skip) {
        buttons.skip->Create(true);
        buttons.skip->EnableInteractions();
    }
    // The callback runs after the delay and captures the controller, so it looks up the finish
    // screen then rather than now.
    GameController* c = controller;
    // Steps run in order: the delay, the callback that starts the buttons' own tweens, then the
    // resize, so buttons and panel move together.
    Sequence({Tweener_Delay::Delay(this, 1),
              Tweener_Misc::Finish(this,
                                   [c] {
                                       PanelCalls::Do(c->screens.finish, [](auto* finish) {
                                           auto& b = finish->buttons;
                                           // MoveUp passes over null entries, so a finish screen
                                           // may lack some of these buttons.
                                           for (CompnentNode* button :
                                                {b.store, b.more, b.facebook, b.twitter, b.instagram, b.rate,
                                                 b.share, b.unlock1, b.unlock2, b.wheel})
                                               MoveUp(button);
                                           // This one shrinks to scale 0 instead of moving up.
                                           if (CompnentNode* share1 = b.share1)
                                               share1->Sequence({Elastic(Tweener_Scale::Scale(share1, 0.2, 0),
                                                                         Engine::Ease::OutElastic)});
                                       });
                                   }),
              Elastic(Tweener_Size::Size(this, 0.6, 200, 200), Engine::Ease::OutElastic)});
}

void DisplayMissions::OnDestroy() {
    Entity::OnDestroy();
    if (progress) progress->Destroy(true);
    if (buttons.skip) buttons.skip->Destroy(true);
}

void DisplayMissions::OnSkip() {
    ControllerMissions* missions = controller ? controller->controllers.mission : nullptr;
    if (!missions) return;
    // This replaces the mission object and saves the new number, so the texts must be read after
    // it, and a Mission pointer fetched earlier must not be used past this point.
    missions->SkipMission();
    if (buttons.skip) {
        // One skip per showing: the button goes dead and disappears, and only another OnCreate
        // brings it back.
        buttons.skip->DisableInteractions();
        buttons.skip->Destroy(true);
    }
    // The next mission takes the panel's place at once: its texts and its bar from 0.
    if (texts.description) texts.description->SetText(missions->GetCurrentMissionDescription());
    if (texts.title) texts.title->SetData({missions->GetCurrentMissionIndex(), 100});
    if (progress) {
        // The bar is already up from OnCreate, so it is taken down first and then built anew for
        // the new mission.
        progress->Destroy(true);
        progress->Create(true);
    }
}
}  // namespace Files::App::Misc
