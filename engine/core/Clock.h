// The device's local wall clock. Every read of the date and time goes through here. In a window
// it is the system clock; headless it is simulated: it starts at the real time or a given moment,
// advances with the unscaled frame time, and scripts set and advance it.
#pragma once
#include <cstdint>

namespace Engine {
class Clock {
  public:
    enum class Mode { System, Simulated };

    // The moments a simulated clock can be set to: 1970 to the last second of 9999 (UTC),
    // which every date conversion handles; anything else (infinite, NaN, before 1970) is
    // refused where it comes in.
    static constexpr double Earliest = 0;
    static constexpr double Latest = 253402300799.0;
    static bool InRange(double unixSeconds) { return unixSeconds >= Earliest && unixSeconds <= Latest; }

    Mode GetMode() const { return mode; }
    void UseSystem() { mode = Mode::System; }
    // Switches to simulated time starting at `unixSeconds` (UTC).
    void Simulate(double unixSeconds);
    void Set(double unixSeconds);     // simulated mode only; switches to it
    void Advance(double seconds);     // simulated mode only
    void Tick(double unscaledDelta);  // called by the frame loop; a no-op on the system clock

    // Seconds since 1970-01-01 00:00:00 UTC.
    double UnixSeconds() const;
    // Seconds since 1970-01-01 00:00:00 of the local clock: UTC plus the local offset.
    double LocalSeconds() const;
    static std::int64_t LocalOffsetSeconds(double unixSeconds);
    static double SystemUnixSeconds();

  private:
    Mode mode = Mode::System;
    double simulated = 0;
    // The frames' time since the clock was last set, summed apart: added one by one to a
    // moment near 1.7e9 each frame step would lose its last bits, and whole seconds of frames
    // would read a hair short of the second.
    double ticked = 0;
};
}  // namespace Engine
