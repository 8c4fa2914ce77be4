// The action of a button that offers a rewarded video: ask for the video under the reward's
// name, then let the controller settle the reward when the video reports.
#pragma once
#include <functional>
#include <string>

#include "game/GameController.h"

namespace Content::Screens {
inline std::function<void()> VideoOffer(Files::App::GameController* controller, std::string reward) {
    return [controller, reward = std::move(reward)] {
        if (!controller) return;
        controller->CallRewardedAd(reward);
        controller->ReviveReward();
    };
}
}  // namespace Content::Screens
