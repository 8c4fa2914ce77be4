// When the pilot opens the settings, capture, store or wheel screen, and how it leaves them.
#include "app/AutopilotVisits.h"

#include "game/GameController.h"

namespace App {
namespace {
using State = Files::App::GameController::State;

// Long enough to see each screen come in; the capture's close answers after 1.1 s.
constexpr int kSettingsWait = 60;
constexpr int kCaptureWait = 90;
constexpr int kStoreWait = 120;
constexpr int kWheelWait = 90;
// The calendar's panel swings in for a second before its tiles answer.
constexpr int kPromotionWait = 90;
}  // namespace

bool VisitFromFinish(int& visits, TapButton tap) {
    ++visits;
    if (visits % 7 == 0) return tap({"More"});
    if (visits % 3 == 0) return tap({"Share1", "Share"});
    // The free spin when the finish screen offers it, else the store.
    if (visits % 5 == 0) return tap({"Wheel", "Store"});
    return false;
}

bool VisitScreen(Files::App::GameController& controller, int holdFrames, TapButton tap) {
    if (controller.state == State::MORE) {
        if (holdFrames >= kSettingsWait) tap({"Close"});
        return true;
    }
    if (controller.state == State::CAPTURE) {
        if (holdFrames >= kCaptureWait) tap({"Close"});
        return true;
    }
    if (controller.state == State::STORE) {
        if (holdFrames >= kStoreWait) tap({"Close"});
        return true;
    }
    if (controller.state == State::WHEEL) {
        // Spin when a spin is offered; the close button answers again once the wheel stops.
        if (holdFrames >= kWheelWait && !tap({"Spin"}) && holdFrames >= kWheelWait * 4) tap({"Close"});
        return true;
    }
    if (controller.state == State::PROMOTION) {
        // Only today's tile answers a tap; collecting it closes the calendar by itself. The
        // close button is the way out when today's gift was already taken.
        if (holdFrames >= kPromotionWait)
            return tap({"Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7"}) || tap({"Close"});
        return true;
    }
    return false;
}
}  // namespace App
