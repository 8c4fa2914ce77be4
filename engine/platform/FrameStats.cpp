// Per-frame samples and their percentiles.
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <numeric>
#include <ostream>

namespace Engine {
namespace {
// Sums the seconds each phase spends in a frame, stores one sample per phase when the frame
// closes, and reports percentiles of those samples in milliseconds. BeginFrame closes the previous
// frame itself, but the last one needs an explicit EndFrame or Write leaves it out. Samples are
// kept for the whole run.
const FrameStats::Clock::time_point programStart = FrameStats::Clock::now();
}

FrameStats::Clock::time_point FrameStats::ProgramStart() {
    return programStart;
}

void FrameStats::BeginFrame() {
    EndFrame();
    open = true;
}

void FrameStats::EndFrame() {
    // With no frame open, as on the first BeginFrame, no zero sample is stored.
    if (!open) return;
    open = false;
    for (std::size_t p = 0; p < PhaseCount; ++p) {
        samples[p].push_back(static_cast<float>(current[p]));
        current[p] = 0;
    }
    // Checked after the push, so a size of one means the first frame has just closed.
    if (samples[Frame].size() == 1) firstFrame = Since(programStart);
}

FrameStats::Summary FrameStats::Summarise(Phase phase) const {
    std::vector<float> sorted = samples[phase];
    if (sorted.empty()) return {};
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        // Rounds to the nearest rank: with 10 samples, 0.95 gives 0.95 * 9 + 0.5 = 9.05, so index
        // 9, the largest.
        const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
        return 1000.0 * sorted[std::min(i, sorted.size() - 1)];
    };
    return {at(0.50), at(0.95), at(0.99), 1000.0 * sorted.back()};
}

void FrameStats::Write(std::ostream& out) const {
    const std::vector<float>& frames = samples[Frame];
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    const auto flags = out.flags();
    const auto precision = out.precision();
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "stats: frames " << frames.size() << ", fps "
        << (total > 0 ? static_cast<double>(frames.size()) / total : 0.0) << "\n";
    out << "stats: first frame after " << 1000.0 * firstFrame << " ms\n";
    out.precision(3);
    static constexpr const char* kNames[] = {"frame", "update", "physics", "render"};
    for (std::size_t p = 0; p < PhaseCount; ++p) {
        const Summary s = Summarise(static_cast<Phase>(p));
        out << "stats: " << kNames[p] << " ms p50 " << s.p50 << ", p95 " << s.p95 << ", p99 " << s.p99
            << ", max " << s.max << "\n";
    }
    out.flags(flags);
    out.precision(precision);
}
}  // namespace Engine
