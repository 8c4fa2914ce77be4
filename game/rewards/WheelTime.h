// The wheel's lock, read once for the screen, its countdown and the finish screen's offer.
#pragma once
#include <cstdint>

namespace Files::App::WheelTime {
// The moment the wheel is free again. A moment more than an hour ahead cannot come from a
// spin (a damaged store, or a clock put back): it reads as free now.
std::int32_t Get();
// Seconds left on the lock; 0 or less when the wheel is free.
std::int64_t Left();
// Locks the wheel for an hour from now and saves.
void Lock();
}  // namespace Files::App::WheelTime
