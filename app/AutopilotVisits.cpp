// When the pilot opens the settings or the capture screen, and how it leaves them.
#include "app/AutopilotVisits.h"

#include <string>

#include "game/GameController.h"
#include "game/rewards/ScreenPromotion.h"

namespace App {
namespace {
using State = Files::App::GameController::State;

// Long enough to see each screen come in; the capture's close answers after 1.1 s.
constexpr int kSettingsWait = 60;
constexpr int kCaptureWait = 90;
// The gift calendar slides in over a second; only today's tile takes the tap.
constexpr int kPromotionWait = 90;
}  // namespace

bool VisitFromFinish(int& visits, const TapButton& tap) {
    ++visits;
    if (visits % 7 == 0) return tap({"More"});
    if (visits % 3 == 0) return tap({"Share1", "Share"});
    return false;
}

bool VisitScreen(Files::App::GameController& controller, int holdFrames, const TapButton& tap) {
    if (controller.state == State::MORE) {
        if (holdFrames >= kSettingsWait) tap({"Close"});
        return true;
    }
    if (controller.state == State::CAPTURE) {
        if (holdFrames >= kCaptureWait) tap({"Close"});
        return true;
    }
    // The daily gift: today's tile pays and leads on; the pilot never leaves it unclaimed.
    if (controller.state == State::PROMOTION && controller.screens.promotion) {
        if (holdFrames >= kPromotionWait) {
            const std::string today = "Day" + std::to_string(controller.screens.promotion->GetIndex());
            tap({today.c_str(), "Close"});
        }
        return true;
    }
    return false;
}
}  // namespace App
