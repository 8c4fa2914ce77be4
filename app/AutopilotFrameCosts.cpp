// Fixed bins for the pilot's frame costs.
#include "app/AutopilotFrameCosts.h"

#include <algorithm>
#include <cmath>

namespace App {
// Sorts frame costs into fixed bins and reads quantiles back by adding up the bins in order, so
// memory stays the same however many frames come in; negative costs count as zero.
void AutopilotFrameCosts::Add(double milliseconds) {
    const double ms = std::max(0.0, milliseconds);
    ++count;
    sum += ms;
    max = std::max(max, ms);
    std::size_t bin;
    if (ms < 10.0)
        bin = static_cast<std::size_t>(ms * 1000.0);
    else
        bin = FineBins + std::min(CoarseBins - 1, static_cast<std::size_t>((ms - 10.0) * 10.0));
    ++bins[std::min(bin, bins.size() - 1)];
}

double AutopilotFrameCosts::Quantile(double q) const {
    if (count == 0) return 0.0;
    // Rank counts from zero: 4 costs and q = 0.5 give rank 2, the third smallest. The clamp keeps
    // q = 1 on the last cost.
    const std::size_t rank = std::min(count - 1, static_cast<std::size_t>(q * static_cast<double>(count)));
    std::size_t seen = 0;
    for (std::size_t b = 0; b < bins.size(); ++b) {
        seen += bins[b];
        if (seen > rank) {
            const double value = b < FineBins ? static_cast<double>(b) / 1000.0
                                              : 10.0 + static_cast<double>(b - FineBins) / 10.0;
            return std::min(value, max);
        }
    }
    return max;
}
}  // namespace App
