// The run's frame-time summary: percentiles over the frames, each phase on its own, and a
// frame's phases summed until the next frame begins.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/FrameStats.h"

namespace Engine {
TEST(FrameStats, PercentilesOfEveryPhaseAndTheRate) {
    FrameStats stats;
    EXPECT_EQ(stats.FirstFrameSeconds(), 0.0);
    for (int i = 1; i <= 100; ++i) {
        stats.BeginFrame();
        stats.Add(FrameStats::Frame, i * 0.001);  // 1 .. 100 ms
        stats.Add(FrameStats::Physics, 0.0005);
        stats.Add(FrameStats::Physics, 0.0005);  // two fixed steps in one frame
    }
    stats.Add(FrameStats::Frame, 0.001);  // the last frame's present, after the loop's step
    stats.EndFrame();
    stats.EndFrame();  // closing twice adds nothing
    EXPECT_EQ(stats.Frames(), 100u);
    // The first frame ended after the program started and before now, and stays that moment.
    EXPECT_GT(stats.FirstFrameSeconds(), 0.0);
    EXPECT_LE(stats.FirstFrameSeconds(), FrameStats::Since(FrameStats::ProgramStart()));
    const FrameStats::Summary frame = stats.Summarise(FrameStats::Frame);
    EXPECT_NEAR(frame.p50, 51.0, 1e-3);
    EXPECT_NEAR(frame.p95, 95.0, 1e-3);
    EXPECT_NEAR(frame.p99, 99.0, 1e-3);
    EXPECT_NEAR(frame.max, 101.0, 1e-3);
    EXPECT_NEAR(stats.Summarise(FrameStats::Physics).max, 1.0, 1e-4);
    EXPECT_EQ(stats.Summarise(FrameStats::Render).max, 0.0);

    std::ostringstream out;
    stats.Write(out);
    // 100 frames over 5.051 s of frame time.
    EXPECT_NE(out.str().find("stats: frames 100, fps 19.8\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("stats: physics ms p50 1.000, p95 1.000, p99 1.000, max 1.000\n"),
              std::string::npos)
        << out.str();
}
}  // namespace Engine
