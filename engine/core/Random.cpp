#include "engine/core/Random.h"

#include <algorithm>

namespace Engine {
Random::Random() {
    SeedFromOs();
}

void Random::Seed(std::uint32_t s) {
    seed = s;
    generator.seed(s);
}

void Random::SeedFromOs() {
    std::random_device device;
    Seed(device());
}

float Random::Value() {
    // 24 random bits: every value is exact in a float and 1 is never reached.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

int Random::RangeInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    std::uniform_int_distribution<long long> d(a, b);
    return static_cast<int>(d(generator));
}

float Random::RangeInclusive(float a, float b) {
    if (a > b) std::swap(a, b);
    // Draw on a grid that contains both ends so the upper bound can actually come up.
    const float t = static_cast<float>(generator()) / 4294967295.0f;
    return std::min(b, a + (b - a) * t);
}
}  // namespace Engine
