/*
 * Tells the time either straight from the system clock or as a simulated base plus the frame time
 * ticked since that base was set.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
double Clock::SystemUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Clock::Simulate(double unixSeconds) {
    mode = Mode::Simulated;
    simulated = unixSeconds;
    // Frames counted from the earlier base must not be added to the new one.
    ticked = 0;
}

void Clock::Set(double unixSeconds) {
    Simulate(unixSeconds);
}

void Clock::Advance(double seconds) {
    // Coming from the system clock, the present moment becomes the base, so the step starts from
    // now.
    if (mode == Mode::System) Simulate(SystemUnixSeconds());
    simulated += seconds;
}

void Clock::Tick(double unscaledDelta) {
    if (mode == Mode::Simulated) ticked += unscaledDelta;
}

double Clock::UnixSeconds() const {
    return mode == Mode::System ? SystemUnixSeconds() : simulated + ticked;
}

double Clock::LocalSeconds() const {
    const double u = UnixSeconds();
    return u + static_cast<double>(LocalOffsetSeconds(u));
}

std::int64_t Clock::LocalOffsetSeconds(double unixSeconds) {
    // A plain cast would round -0.5 up to 0; floor gives -1, the second that holds it.
    const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}
}  // namespace Engine
