// Single-precision math helpers and random draws from the runtime's one generator.
#include "framework/Math.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace Files {
namespace {
// Returned by reference so that a draw advances the runtime's own generator; a copy would give the
// same number again.
Engine::Random& Source() {
    return Engine::Runtime::Current().random;
}
// The float result also steers overload resolution: Random(F(min), F(max)) picks the float
// overload, where plain doubles would make the double version call itself without end.
float F(double value) {
    return static_cast<float>(value);
}
}  // namespace

float Math::Random(float min, float max) {
    return Source().RangeInclusive(min, max);
}
double Math::Random(double min, double max) {
    return Random(F(min), F(max));
}
std::int32_t Math::Random(std::int32_t min, std::int32_t max) {
    return Source().RangeInclusive(min, max);
}
std::int32_t Math::Random(std::span<const std::int32_t> values) {
    return values[static_cast<std::size_t>(
        Random(std::int32_t{0}, static_cast<std::int32_t>(values.size()) - 1))];
}

// Probably(30) succeeds on 0..29, 30 of the 101 outcomes. Zero or less never succeeds and 101 or
// more always does, yet a number is drawn either way.
bool Math::Probably(std::int32_t probability) {
    return Random(std::int32_t{0}, std::int32_t{100}) < probability;
}
bool Math::Probably(double probability) {
    // The draw is whole while the threshold keeps its fraction: 12.5 succeeds on 0..12 and 0.5
    // only on 0, so the scale is percent, not 0 to 1.
    return static_cast<float>(Random(std::int32_t{0}, std::int32_t{100})) < F(probability);
}

std::int32_t Math::Abs(std::int32_t value) {
    // -INT32_MIN does not fit; it stays INT32_MIN instead of being undefined.
    return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
}
float Math::Abs(float value) {
    return std::fabs(value);
}
double Math::Abs(double value) {
    return Abs(F(value));
}

std::int32_t Math::Max(std::int32_t a, std::int32_t b) {
    return a <= b ? b : a;
}
// A NaN in either place makes the comparison false and gives b: Max(NaN, 1) is 1, Max(1, NaN) is
// NaN.
float Math::Max(float a, float b) {
    return a > b ? a : b;
}
double Math::Max(double a, double b) {
    return Max(F(a), F(b));
}
std::int32_t Math::Min(std::int32_t a, std::int32_t b) {
    return b <= a ? b : a;
}
float Math::Min(float a, float b) {
    return a < b ? a : b;
}
double Math::Min(double a, double b) {
    return Min(F(a), F(b));
}

std::int32_t Math::Range(std::int32_t num, std::int32_t min, std::int32_t max) {
    if (num < min) return min;
    if (num > max) return max;
    return num;
}
// A NaN fails both tests and comes back unchanged, so Lerp passes it on.
float Math::Range(float num, float min, float max) {
    if (num < min) return min;
    if (num > max) return max;
    return num;
}
double Math::Range(double num, double min, double max) {
    return Range(F(num), F(min), F(max));
}

float Math::Cos(float value) {
    return std::cos(value);
}
double Math::Cos(double value) {
    return Cos(F(value));
}
float Math::Sin(float value) {
    return std::sin(value);
}
double Math::Sin(double value) {
    return Sin(F(value));
}
float Math::Atan2(float x, float y) {
    return std::atan2(x, y);
}
double Math::Atan2(double x, double y) {
    return Atan2(F(x), F(y));
}
float Math::Pow(float value, float pow) {
    return std::pow(value, pow);
}
double Math::Pow(double value, double pow) {
    return Pow(F(value), F(pow));
}

float Math::Rad2Deg(float value) {
    return value * static_cast<float>(Rad2DegFactor);
}
double Math::Rad2Deg(double value) {
    return Rad2Deg(F(value));
}
float Math::Deg2Rad(float value) {
    return value * static_cast<float>(Deg2RadFactor);
}
double Math::Deg2Rad(double value) {
    return Deg2Rad(F(value));
}

// Lerp(10, 20, 0.25) is 12.5 and a value of 1.5 gives 20. A max below min runs downwards.
float Math::Lerp(float min, float max, float value) {
    return min + (max - min) * Range(value, 0.0f, 1.0f);
}
double Math::Lerp(double min, double max, double value) {
    return Lerp(F(min), F(max), F(value));
}

float Math::Floor(float value) {
    return std::floor(value);
}
double Math::Floor(double value) {
    return Floor(F(value));
}
float Math::Round(float value) {
    // Explicit rather than nearbyint, which would follow whatever rounding mode is set.
    const float down = std::floor(value);
    const float fraction = value - down;
    if (fraction > 0.5f) return down + 1.0f;
    if (fraction < 0.5f) return down;
    // An exact half is settled here. fmod keeps the sign of down, so an odd negative gives -1 and
    // the test has to be against zero: -2.5 has down -3, remainder -1, and goes up to -2.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}
double Math::Round(double value) {
    return Round(F(value));
}
}  // namespace Files
