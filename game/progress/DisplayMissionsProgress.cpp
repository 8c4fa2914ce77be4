// The progress bar's animation from the banked progress to the progress of the last run.
#include "game/progress/DisplayMissionsProgress.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Progress.h"
#include "framework/nodes/TweenSteps.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Progress.h"
#include "game/GameController.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/Curves.h"
#include "game/progress/Mission.h"

namespace Files::App::Misc {
namespace {
Mission* CurrentMission(GameController* controller) {
    ControllerMissions* missions = controller ? controller->controllers.mission : nullptr;
    return missions ? missions->GetCurrentMission() : nullptr;
}

// A plain number tweened on `node`'s open sequence; `show` hears every step.
TweenPtr Count(CompnentNode* node, double time, float from, float to, std::function<void(float)> show) {
    auto value = std::make_shared<float>(from);
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<float>([value] { return *value; },
                                [value, show = std::move(show)](float v) {
                                    *value = v;
                                    show(v);
                                },
                                to, TweenSteps::F(time));
    });
}
}  // namespace

float DisplayMissionsProgress::Target() const {
    const Mission* m = CurrentMission(controller);
    if (!m || m->reset || m->values.complete == 0) return 0.0f;
    return static_cast<float>(m->values.start + m->values.current) / static_cast<float>(m->values.complete);
}

void DisplayMissionsProgress::OnCreate() {
    Entity::OnCreate();
    Mission* m = CurrentMission(controller);
    if (!m) return;
    const float s = static_cast<float>(m->values.start);
    const float c = s + static_cast<float>(m->values.current);
    const float t = static_cast<float>(m->values.complete);
    const bool reset = m->reset;
    // Read now: the run is banked 0.1 s after FINISH, and this panel shows the run it saw.
    const std::int32_t complete = m->values.complete;
    const float target = Target();

    if (foreground) Node_Progress::SetProgress(foreground, t != 0.0f ? s / t : 0.0f);
    Files::Entities::Text* counter = text;
    if (counter) counter->SetData({static_cast<std::int32_t>(s), complete});
    if (!foreground) return;

    CompnentNode* bar = foreground;
    const float end = reset ? 0.0f : c;
    bar->Spawn({bar->Sequence({Tweener_Delay::Delay(bar, 0.5),
                               Eased(Tweener_Progress::Progress(bar, 1, target), Engine::Ease::InOutSine)}),
                bar->Sequence({Tweener_Delay::Delay(bar, 0.5),
                               Eased(Count(bar, 1, s, end,
                                           [this, counter, complete, reset](float v) {
                                               if (!counter) return;
                                               // Counting down after a run-out window names the
                                               // target of the mission as it stands now.
                                               const Mission* now =
                                                   reset ? CurrentMission(controller) : nullptr;
                                               counter->SetData({static_cast<std::int32_t>(v),
                                                                 now ? now->values.complete : complete});
                                           }),
                                     Engine::Ease::InOutSine)})});
}

// The bar's own node stops its tweens when the panel takes it down with itself.
void DisplayMissionsProgress::OnDestroy() {
    Entity::OnDestroy();
}
}  // namespace Files::App::Misc
