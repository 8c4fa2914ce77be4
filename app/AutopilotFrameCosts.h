// The pilot's frame costs as a histogram of fixed size: a sample per frame kept for the report
// would grow by megabytes over a long soak and look like a leak of the game. Costs up to 10 ms
// are counted to the microsecond, up to 1 s to the tenth of a millisecond, longer ones as 1 s
// (the mean and the maximum stay exact).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace App {
class AutopilotFrameCosts {
  public:
    void Add(double milliseconds);
    std::size_t Count() const { return count; }
    double Mean() const { return count ? sum / static_cast<double>(count) : 0.0; }
    double Max() const { return max; }
    // The cost at rank q * Count() of the sorted costs (q in 0..1), to the bins' precision.
    double Quantile(double q) const;

  private:
    static constexpr std::size_t FineBins = 10000;   // 1 us each, to 10 ms
    static constexpr std::size_t CoarseBins = 9900;  // 0.1 ms each, to 1 s
    std::array<std::uint32_t, FineBins + CoarseBins> bins{};
    std::size_t count = 0;
    double sum = 0;
    double max = 0;
};
}  // namespace App
