// The wheel's countdown text and the moment the spin comes back.
#include "game/rewards/DisplayWheelCounter.h"

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "framework/Times.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/rewards/ScreenWheel.h"
#include "game/rewards/WheelTime.h"

namespace Files::App::Misc {
namespace {
const std::string kAnimation = "animation";

// A sequence named "animation" that is still to play counts as well as one that plays: one
// started this frame has not had its first step yet.
bool Animating(CompnentNode* node) {
    if (!node) return false;
    for (const SequencePtr& sequence : node->GetTweens())
        if (sequence && sequence->Id() == kAnimation && sequence->IsActive()) return true;
    return false;
}
}  // namespace

std::int32_t DisplayWheelCounter::GetTime() {
    return WheelTime::Get();
}

void DisplayWheelCounter::OnEnable() {
    shown = -1;
}

void DisplayWheelCounter::Update() {
    const std::int32_t t = GetTime();
    const std::int64_t left = static_cast<std::int64_t>(t) - Times::Now();
    // The text changes once a second; filling it only then keeps the frames free of allocations.
    if (text && left != shown) {
        shown = left;
        const std::int64_t rest = left > 0 ? left : 0;
        text->SetData(std::vector<std::string>{Times::Decorate(static_cast<std::int32_t>(rest / 3600)),
                                               Times::Decorate(static_cast<std::int32_t>(rest % 3600 / 60)),
                                               Times::Decorate(static_cast<std::int32_t>(rest % 60))});
    }
    if (left > 0 || !controller) return;
    Screens::ScreenWheel* screen = controller->screens.wheel;
    if (!screen || !screen->states.create) return;
    // Not while the disc turns or this countdown is still coming in or going out.
    if ((screen->wheel && Animating(screen->wheel->background)) || Animating(this)) return;
    screen->OnReset();
}
}  // namespace Files::App::Misc
