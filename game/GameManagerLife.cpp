// The lives facade: every lives operation goes to the keeper; the coin count is its own key.
#include "game/GameManagerLife.h"

#include "engine/prefs/Prefs.h"
#include "game/TimedRewards.h"

using Tallow::Package::TimedRewards;

namespace {
// Gives the game one object for lives and coins while holding no counts itself. Lives calls look
// up the keeper afresh each time and pass the request on or read its fields; coin calls read and
// write the preferences directly. Without preferences, coins read as 0 and changes are dropped.
constexpr const char* CoinsKey = "coins";
}

// Built on the first call and shared from then on; callers must not delete it.
GameManagerLife* GameManagerLife::Instance() {
    static GameManagerLife single;
    return &single;
}

// Replaces the keeper's AddLifePerTime instead of adding to it, and grants no life by itself.
void GameManagerLife::AddLifeIncriment(std::int32_t n) {
    TimedRewards::instance()->AddLifePerTime = n;
}

void GameManagerLife::DeductLife(std::int32_t n) {
    TimedRewards::instance()->Deduction(n);
}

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

float GameManagerLife::getTimerStateInSeconds() {
    return TimedRewards::instance()->time;
}

float GameManagerLife::getMaxTimeToFillLifeInSeconds() {
    return TimedRewards::instance()->maxTime;
}

std::int32_t GameManagerLife::GetCoin() {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    return prefs ? prefs->GetInt(CoinsKey, 0) : 0;
}

void GameManagerLife::SetCoin(std::int32_t coins, bool isIncrement) {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    if (!prefs) return;
    // 32-bit wrap-around like every other stored count, never undefined overflow.
    const auto have = static_cast<std::uint32_t>(prefs->GetInt(CoinsKey, 0));
    const auto by = static_cast<std::uint32_t>(coins);
    // A false flag subtracts; it does not set the count. With 50 coins stored, 20 gives 70 when
    // true and 30 when false. There is no floor at zero: 10 less 20 is stored as -10.
    prefs->SetInt(CoinsKey, static_cast<std::int32_t>(isIncrement ? have + by : have - by));
}

void GameManagerLife::RestCoin() {
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(CoinsKey, 0);
}
