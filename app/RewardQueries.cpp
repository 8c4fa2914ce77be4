// The rewards' values read through the controller's references.
#include "app/RewardQueries.h"

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "game/GameController.h"
#include "game/rewards/DisplayWheel.h"
#include "game/rewards/ScreenPromotion.h"
#include "game/rewards/ScreenWheel.h"

namespace App {
void RegisterRewardQueries(QueryRegistry& registry) {
    registry.Add("wheel.slice", [](Engine::Runtime& runtime, std::string_view) {
        Files::App::GameController* c = Content::FindController(runtime);
        Files::App::Screens::ScreenWheel* wheel = c ? c->screens.wheel : nullptr;
        // Each link from controller to screen to wheel is checked, and a break in it gives -1, a
        // number, so scenarios can compare the result numerically in either case.
        return QueryValue::Number(wheel && wheel->wheel ? wheel->wheel->slice : -1);
    });
    registry.Add("promotion.index", [](Engine::Runtime& runtime, std::string_view) {
        Files::App::GameController* c = Content::FindController(runtime);
        // A missing controller or promotion screen reads as 0, not as "missing", so a scenario
        // cannot tell it from an index of 0.
        return QueryValue::Number(c && c->screens.promotion ? c->screens.promotion->GetIndex() : 0);
    });
}
}  // namespace App
