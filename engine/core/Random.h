// One uniform generator for the whole game, seeded from the OS unless a seed is given, so a
// seeded run draws the same track every time.
#pragma once
#include <cstdint>
#include <random>

namespace Engine {
class Random {
  public:
    Random();
    explicit Random(std::uint32_t seed) { Seed(seed); }
    void Seed(std::uint32_t seed);
    void SeedFromOs();
    std::uint32_t GetSeed() const { return seed; }

    std::uint32_t Next() { return generator(); }
    // Uniform in [0, 1).
    float Value();
    // Both ends included; the bounds may come in either order.
    int RangeInclusive(int a, int b);
    float RangeInclusive(float a, float b);

  private:
    std::mt19937 generator;
    std::uint32_t seed = 0;
};
}  // namespace Engine
