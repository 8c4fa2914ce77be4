// The calendar's countdown: hours, minutes and seconds to the next gift, and one close when
// the next gift is due while the calendar is still open.
#include "game/rewards/DisplayPromotionCounter.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "framework/Storage.h"
#include "framework/Times.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/rewards/ScreenPromotion.h"

namespace Files::App::Misc {
std::int32_t DisplayPromotionCounter::GetTime() {
    // Widened: a damaged store may hold a moment near the end of the range.
    const std::int64_t due =
        static_cast<std::int64_t>(Storage::GetIntIn(Screens::ScreenPromotion::TimeKey, 0,
                                                    std::numeric_limits<std::int32_t>::max(), 0)) +
        Times::Hours(24);
    return static_cast<std::int32_t>(std::min<std::int64_t>(due, std::numeric_limits<std::int32_t>::max()));
}

void DisplayPromotionCounter::OnEnable() {
    closed = false;
    shown = -1;
}

void DisplayPromotionCounter::Update() {
    const std::int32_t t = GetTime();
    const std::int64_t left = static_cast<std::int64_t>(t) - Times::Now();
    // The text changes once a second; filling it only then keeps the frames free of allocations.
    if (text && left != shown) {
        shown = left;
        text->SetData(std::vector<std::string>{Times::Decorate(Times::HoursLeft(t)),
                                               Times::Decorate(Times::MinutesLeft(t)),
                                               Times::Decorate(Times::SecondsLeft(t))});
    }
    if (closed || left > 0) return;
    closed = true;
    if (controller && controller->screens.promotion) controller->screens.promotion->OnClose();
}
}  // namespace Files::App::Misc
