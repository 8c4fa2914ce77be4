// The game's clock and countdown helpers, read from the engine's local wall clock.
#include "framework/Times.h"

#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "framework/Storage.h"

namespace Files {
namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

// 32-bit multiplication with the wrap-around the stored format has always had.
std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// Differences are taken in 64 bits so a corrupt stored timestamp cannot overflow.
bool Elapsed(const std::string& index, std::int64_t span) {
    // A moment before 1970 is damage and counts as absent (0), as an unwritten one does.
    const std::int64_t elapsed = static_cast<std::int64_t>(Times::Now()) -
                                 Storage::GetIntIn(index, 0, std::numeric_limits<std::int32_t>::max(), 0);
    return elapsed > span;
}

std::int64_t Left(std::int32_t value) {
    return static_cast<std::int64_t>(value) - Times::Now();
}
}  // namespace

std::int32_t Times::Now() {
    const double seconds = std::trunc(Engine::Runtime::Current().clock.LocalSeconds());
    if (!(seconds < static_cast<double>(kMax))) return static_cast<std::int32_t>(kMax);
    if (seconds < static_cast<double>(kMin)) return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(seconds);
}

std::int32_t Times::Seconds(std::int32_t count) {
    return count;
}
std::int32_t Times::Minutes(std::int32_t count) {
    return Wrap(std::int64_t{count} * 60);
}
std::int32_t Times::Hours(std::int32_t count) {
    return Wrap(std::int64_t{count} * 3600);
}
std::int32_t Times::Days(std::int32_t count) {
    return Wrap(std::int64_t{count} * 86400);
}

bool Times::SecondsElapsedSince(const std::string& index, std::int32_t count) {
    return Elapsed(index, count);
}
bool Times::MinutesElapsedSince(const std::string& index, std::int32_t count) {
    return Elapsed(index, std::int64_t{count} * 60);
}
bool Times::HoursElapsedSince(const std::string& index, std::int32_t count) {
    return Elapsed(index, std::int64_t{count} * 3600);
}
bool Times::DaysElapsedSince(const std::string& index, std::int32_t count) {
    return Elapsed(index, std::int64_t{count} * 86400);
}

// C++ division truncates toward zero and % takes the dividend's sign, which is the split the
// countdown displays want. |d| < 2^32, so every part fits in 32 bits.
std::int32_t Times::HoursLeft(std::int32_t value) {
    return static_cast<std::int32_t>(Left(value) / 3600);
}
std::int32_t Times::MinutesLeft(std::int32_t value) {
    return static_cast<std::int32_t>((Left(value) % 3600) / 60);
}
std::int32_t Times::SecondsLeft(std::int32_t value) {
    return static_cast<std::int32_t>((Left(value) % 3600) % 60);
}

std::string Times::Decorate(std::int32_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}
}  // namespace Files
