// Beside the lives keeper: remembers the moment and the period's progress when the application
// is paused or quits, and grants the lives earned while it was away.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Tallow::Package {
class TimedRewards;
}

class DataMaster : public Engine::Behaviour {
  public:
    std::int32_t maxTime = 180;    // refill period for the time away, seconds
    std::int32_t TotalLife = 10;   // maximum for the time away
    std::int32_t secondsLeft = 0;  // time away that did not make up a whole period
    std::int64_t currentDate = 0;  // the moment of the last grant check, local ticks
    double difference = 0;         // time away at the last check, seconds
    double timer = 0;              // a span in seconds that the keeper reports the seconds part of

    // The away-time grant.
    virtual void LifeController();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static constexpr const char* MomentKey = "sysString";
    // The moment is stored as 100-nanosecond ticks of the local clock since 1970-01-01.
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static std::int64_t Now();
    static std::string Encode(std::int64_t ticks);
    // Empty for text that is not a moment written by Encode.
    static std::optional<std::int64_t> Decode(const std::string& text);

  private:
    Tallow::Package::TimedRewards* Keeper() const;
    void StoreMoment();
};
