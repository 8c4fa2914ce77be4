// Arithmetic on stored 32-bit values that stops at the ends instead of wrapping: one more gem
// on 2^31-1 gems stays 2^31-1, it never turns into a debt of two billion.
#pragma once
#include <cstdint>
#include <limits>

namespace Files {
class Saturating {
  public:
    Saturating() = delete;

    static constexpr std::int32_t Clamp(std::int64_t value) {
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(value < lo ? lo : value > hi ? hi : value);
    }
    static constexpr std::int32_t Add(std::int32_t a, std::int64_t b) {
        // |b| beyond 2^32 already saturates; keeping it there keeps the sum inside 64 bits.
        constexpr std::int64_t reach = std::int64_t{1} << 33;
        b = b < -reach ? -reach : b > reach ? reach : b;
        return Clamp(static_cast<std::int64_t>(a) + b);
    }
    static constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) {
        return Clamp(static_cast<std::int64_t>(a) - b);
    }
    static constexpr std::int32_t Multiply(std::int32_t a, std::int32_t b) {
        return Clamp(static_cast<std::int64_t>(a) * b);
    }
};
}  // namespace Files
