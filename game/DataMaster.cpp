// The away-time grant of lives and the moment saved at pause and quit.
#include "game/DataMaster.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/TimedRewards.h"

using Tallow::Package::TimedRewards;

std::int64_t DataMaster::Now() {
    const double local = Engine::Runtime::Current().clock.LocalSeconds();
    return static_cast<std::int64_t>(std::llround(local * static_cast<double>(TicksPerSecond)));
}

std::string DataMaster::Encode(std::int64_t ticks) {
    return std::to_string(ticks);
}

std::optional<std::int64_t> DataMaster::Decode(const std::string& text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // Anything but a whole number (an edited store, an older format) means no moment was saved.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // Nor does a moment outside the clock's range (the local offset aside): it would make
    // the time away overflow or read as centuries.
    constexpr std::int64_t day = 86400 * TicksPerSecond;
    constexpr auto earliest = static_cast<std::int64_t>(Engine::Clock::Earliest) * TicksPerSecond - day;
    constexpr auto latest = static_cast<std::int64_t>(Engine::Clock::Latest) * TicksPerSecond + day;
    if (ticks < earliest || ticks > latest) return std::nullopt;
    return ticks;
}

TimedRewards* DataMaster::Keeper() const {
    if (TimedRewards* own = gameObject ? gameObject->GetComponent<TimedRewards>() : nullptr) return own;
    return TimedRewards::instance();
}

void DataMaster::LifeController() {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    currentDate = Now();
    if (!prefs || !prefs->HasKey(MomentKey)) return;
    const std::optional<std::int64_t> saved = Decode(prefs->GetString(MomentKey));
    if (!saved) return;
    difference = static_cast<double>(currentDate - *saved) / static_cast<double>(TicksPerSecond);
    secondsLeft = 0;
    const int lives = TimedRewards::StoredLives();
    if (lives >= TotalLife || maxTime <= 0) return;
    const std::int64_t whole = static_cast<std::int64_t>(std::trunc(difference));
    // A clock set back still counts as time that passed.
    const std::int64_t periods = std::llabs(whole / maxTime);
    if (lives + periods >= TotalLife) {
        prefs->SetInt(TimedRewards::LivesKey, TotalLife);
        prefs->SetInt(TimedRewards::BarStateKey, 0);
        Keeper()->resetTimer();
        return;
    }
    prefs->SetInt(TimedRewards::LivesKey, lives + static_cast<int>(periods));
    // The remainder is taken from the same magnitude as the periods: a clock set back 600 s
    // leaves 60 s into the next period, not a period that went 1140 s backwards.
    secondsLeft =
        static_cast<std::int32_t>(std::trunc(std::fabs(difference) - static_cast<double>(periods * maxTime)));
}

void DataMaster::Start() {
    LifeController();
}

void DataMaster::StoreMoment() {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    if (!prefs) return;
    prefs->SetInt(TimedRewards::BarStateKey,
                  static_cast<int>(std::clamp(Keeper()->time, 0.0f, static_cast<float>(Keeper()->maxTime))));
    prefs->SetString(MomentKey, Encode(Now()));
}

void DataMaster::OnApplicationPause(bool paused) {
    if (paused) {
        StoreMoment();
        return;
    }
    LifeController();
    Keeper()->InitializeTimer();
}

void DataMaster::OnApplicationQuit() {
    StoreMoment();
}
