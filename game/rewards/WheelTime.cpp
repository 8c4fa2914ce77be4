// The wheel's stored lock.
#include "game/rewards/WheelTime.h"

#include <algorithm>
#include <limits>

#include "framework/Storage.h"
#include "framework/Times.h"

namespace Files::App::WheelTime {
namespace {
// Keeps the lock as a single stored moment, the second at which the wheel is free again: Lock
// writes now + 3600, and Left subtracts the current time from what Get accepts.
constexpr const char* kKey = "wheel.time";
constexpr std::int64_t kLock = 3600;

std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t Get() {
    const std::int64_t now = Times::Now();
    // The upper limit is the latest moment a spin made now could store.
    return Storage::GetIntIn(kKey, std::numeric_limits<std::int32_t>::min(), Clamp(now + kLock), 0);
}

std::int64_t Left() {
    // Widened before subtracting, since Get may return the lowest 32-bit value, from which a
    // 32-bit subtraction would overflow.
    return static_cast<std::int64_t>(Get()) - Times::Now();
}

void Lock() {
    Storage::SetInt(kKey, Clamp(static_cast<std::int64_t>(Times::Now()) + kLock));
    Storage::Save();
}
}  // namespace Files::App::WheelTime
