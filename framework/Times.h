// The game's clock: whole seconds since 1970-01-01 00:00:00 of the device's local wall clock,
// elapsed checks against stored timestamps and the hours/minutes/seconds countdown split.
#pragma once
#include <cstdint>
#include <string>

namespace Files {
class Times {
  public:
    Times() = delete;

    // Local seconds since 1970, truncated toward zero. Past 2038 the value saturates at
    // INT32_MAX rather than wrapping into 1901, so timers read as long elapsed, never as
    // decades in the future.
    static std::int32_t Now();

    static std::int32_t Seconds(std::int32_t count);
    static std::int32_t Minutes(std::int32_t count);
    static std::int32_t Hours(std::int32_t count);
    static std::int32_t Days(std::int32_t count);

    // True when Now() minus the timestamp under `index` (0 when absent) is strictly greater
    // than the span; exactly the span is not enough.
    static bool SecondsElapsedSince(const std::string& index, std::int32_t count);
    static bool MinutesElapsedSince(const std::string& index, std::int32_t count);
    static bool HoursElapsedSince(const std::string& index, std::int32_t count);
    static bool DaysElapsedSince(const std::string& index, std::int32_t count);

    // Parts of `value` - Now(); truncating division, remainders keep the sign, so a moment
    // in the past gives zero or negative parts. Each reads the clock itself.
    static std::int32_t HoursLeft(std::int32_t value);
    static std::int32_t MinutesLeft(std::int32_t value);
    static std::int32_t SecondsLeft(std::int32_t value);

    // Two-digit field: "0" in front of anything below 10, negatives included ("0-5").
    static std::string Decorate(std::int32_t value);
};
}  // namespace Files
