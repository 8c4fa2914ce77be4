// The lives panel: counts and countdown, refreshed every frame.
#include "game/LifeController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/GameManagerLife.h"
#include "game/TimedRewards.h"

namespace Tallow::Package {
namespace {
// The display assumes the period the away-time grant uses.
constexpr float DisplayedPeriod = 180.0f;

void Show(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void LifeController::Start() {
    // Asking for the instance here can also create the keeper, so its Awake has then seeded the
    // lives before the first Update reads them.
    TimedRewards::instance()->AddLifePerTime = GiveLife;
}

void LifeController::Update() {
    TimedRewards* keeper = TimedRewards::instance();
    Engine::Prefs* prefs = Engine::Prefs::Current();
    const int lives = prefs ? TimedRewards::StoredLives() : 0;
    const std::string count = std::to_string(lives) + "/" + std::to_string(keeper->TotalLife);
    Show(livesTxt, count);
    Show(livesTxt1, count);
    if (lives >= keeper->TotalLife) {
        // Full: there is no next life to count down to, and the last countdown would stand
        // frozen beside a full count.
        Show(timer, "");
        Show(timer1, "");
        return;
    }
    totalTime = DisplayedPeriod - keeper->time;
    if (totalTime > 0) {
        totalTime -= Engine::Runtime::Current().time.unscaledDeltaTime;
        UpdateTimer(totalTime);
    } else {
        totalTime = keeper->maxTime;
    }
}

std::string LifeController::FormatCountdown(float secs) {
    // The last frame of a period can take the count a moment below zero: that is "00 : 00",
    // not "-1 : 00".
    secs = std::max(secs, 0.0f);
    int minutes = static_cast<int>(std::floor(secs / 60.0f));
    // Nearest whole second, halves to even, as the rest of the game rounds.
    int seconds = static_cast<int>(std::nearbyint(std::fmod(secs, 60.0f)));
    if (seconds == 60) {
        seconds = 0;
        minutes += 1;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d : %02d", minutes, seconds);
    return buffer;
}

void LifeController::UpdateTimer(float secs) {
    const std::string text = FormatCountdown(secs);
    Show(timer, text);
    Show(timer1, text);
}

void LifeController::deductLife() {
    GameManagerLife::Instance()->DeductLife(1);
}

void LifeController::giveLife() {
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(TimedRewards::LivesKey, 10);
}
}  // namespace Tallow::Package
