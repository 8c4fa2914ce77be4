// The prepare screen: the hint fades in, the objective is stated, and the hide animation
// brings in the pause button before play starts.
#include "game/screens/ScreenPrepare.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/Storage.h"
#include "framework/entities/Button.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Misc.h"
#include "game/GameController.h"
#include "game/progress/LevelNumber.h"
#include "game/screens/ScreenExits.h"
#include "game/screens/ScreenGame.h"

namespace Files::App::Screens {
bool ScreenPrepare::CustomShow() {
    // A restart passes through GAME and brings the HUD up under this screen; its pause button
    // would pause a run that has not started. The hide below brings it back.
    ScreenGame* hud = controller ? controller->screens.game : nullptr;
    if (Files::Entities::Button* pause = hud ? hud->buttons.pause : nullptr) {
        pause->StopTweens(false);
        pause->Destroy(true);
    }
    if (tutorial) {
        tutorial->Create(true);
        Node_Color::SetFade(tutorial, 0);
        tutorial->Sequence({Tweener_Color::Fade(tutorial, 0.1, 1)});
    }
    return false;
}

void ScreenPrepare::OnShow() {
    Screen::OnShow();
    if (!objectiveStatement) return;
    const std::int32_t level = LevelNumber::Stored();
    const auto distance = static_cast<std::int64_t>(level) * 400 + 200;
    objectiveStatement->SetText("Cover " + std::to_string(distance) + " distance to complete the level");
}

void ScreenPrepare::OnHide() {
    Screen::OnHide();
}

bool ScreenPrepare::CustomHide() {
    ShowPauseButton(controller);
    const auto done = [this] {
        // Paused only after a revive: the run continues from here.
        if (controller) controller->Resume();
        OnHide();
        Destroy(true);
    };
    if (!tutorial) {
        done();
        return true;
    }
    tutorial->Sequence({Tweener_Color::Fade(tutorial, 0.1, 0), Tweener_Misc::Finish(tutorial, done)});
    return true;
}
}  // namespace Files::App::Screens
