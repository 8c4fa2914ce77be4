// The lives facade: every lives operation goes to the keeper; the coin count is its own key.
#include "game/GameManagerLife.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "framework/Storage.h"
#include "game/TimedRewards.h"

using Tallow::Package::TimedRewards;

namespace {
constexpr const char* CoinsKey = "coins";
}

GameManagerLife* GameManagerLife::Instance() {
    static GameManagerLife single;
    return &single;
}

// Sets the amount the keeper's Update adds when a refill period ends. LifeController::Start writes
// the same field, so whichever runs last decides.
void GameManagerLife::AddLifeIncriment(std::int32_t n) {
    TimedRewards::instance()->AddLifePerTime = n;
}

// Deduction refuses a request larger than the stock: with 3 lives, asking for 5 leaves 3 rather
// than 0.
void GameManagerLife::DeductLife(std::int32_t n) {
    TimedRewards::instance()->Deduction(n);
}

// May lift the count above the maximum for a moment; the keeper's next Update brings it back to
// TotalLife.
void GameManagerLife::giveLife(std::int32_t n) {
    TimedRewards::instance()->giveLife(n);
}

void GameManagerLife::fillAllLives() {
    TimedRewards::instance()->fillLives();
}

std::int32_t GameManagerLife::getAvailableLives() {
    return TimedRewards::instance()->getAvailableLives();
}

std::int32_t GameManagerLife::getMaximumLives() {
    return TimedRewards::instance()->TotalLife;
}

// Seconds already elapsed in the current period, not those remaining: at 50 of 180 the next life
// is 130 seconds away.
float GameManagerLife::getTimerStateInSeconds() {
    return TimedRewards::instance()->time;
}

float GameManagerLife::getMaxTimeToFillLifeInSeconds() {
    return TimedRewards::instance()->maxTime;
}

std::int32_t GameManagerLife::GetCoin() {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    return prefs ? Files::Storage::GetIntIn(CoinsKey, 0, std::numeric_limits<std::int32_t>::max(), 0) : 0;
}

// `coins` is an amount to add or take off, not the new balance.
void GameManagerLife::SetCoin(std::int32_t coins, bool isIncrement) {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    if (!prefs) return;
    // A count: it stops at none and at the 32-bit end rather than wrapping.
    const std::int64_t have = GetCoin();
    // Worked out in 64 bits so the clamp sees the true result: 30 coins less 50 is -20, stored as
    // 0.
    const std::int64_t next = isIncrement ? have + coins : have - coins;
    prefs->SetInt(CoinsKey, static_cast<std::int32_t>(
                                std::clamp<std::int64_t>(next, 0, std::numeric_limits<std::int32_t>::max())));
}

void GameManagerLife::RestCoin() {
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(CoinsKey, 0);
}
