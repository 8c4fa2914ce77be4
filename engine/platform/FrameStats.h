// Frame-time figures of a run, for `--stats`: every frame's whole cost and the shares of the
// update hooks, the physics steps and the drawing, summarised as percentiles at the end.
// Off unless asked for: a run without it takes no clock readings.
#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <vector>

namespace Engine {
class FrameStats {
  public:
    enum Phase : std::size_t { Frame, Update, Physics, Render, PhaseCount };
    using Clock = std::chrono::steady_clock;

    // Seconds spent in `phase` during the current frame.
    void Add(Phase phase, double seconds) { current[phase] += seconds; }
    // Opens a frame, closing the one before: a frame's phases are added until the next begins
    // (the window presents after the loop's step).
    void BeginFrame();
    // Closes the open frame: its sums become one sample per phase.
    void EndFrame();
    std::size_t Frames() const { return samples[Frame].size(); }
    // Seconds from the program's start (its libraries loaded) to the end of the first frame,
    // presentation included; 0 before a frame has ended.
    double FirstFrameSeconds() const { return firstFrame; }
    // The moment the program started, taken while its statics are made.
    static Clock::time_point ProgramStart();

    struct Summary {
        double p50 = 0, p95 = 0, p99 = 0, max = 0;  // milliseconds
    };
    Summary Summarise(Phase phase) const;
    // "stats: frames N, fps F", "stats: first frame after N ms" and one line of percentiles per
    // phase. fps is over the sum of
    // frame times: what the loop could sustain with no frame cap.
    void Write(std::ostream& out) const;

    static double Since(Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

  private:
    bool open = false;
    double firstFrame = 0;
    std::array<double, PhaseCount> current{};
    std::array<std::vector<float>, PhaseCount> samples;
};

// Adds the time from its construction to its destruction to one phase; does nothing without
// stats.
class PhaseTimer {
  public:
    PhaseTimer(FrameStats* stats, FrameStats::Phase phase) : stats(stats), phase(phase) {
        if (stats) start = FrameStats::Clock::now();
    }
    ~PhaseTimer() {
        if (stats) stats->Add(phase, FrameStats::Since(start));
    }
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

  private:
    FrameStats* stats;
    FrameStats::Phase phase;
    FrameStats::Clock::time_point start{};
};
}  // namespace Engine
