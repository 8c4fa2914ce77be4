#include <gtest/gtest.h>

#include "app/AutopilotFrameCosts.h"

namespace {
TEST(AutopilotFrameCosts, PercentilesOfAMillionFramesFromAFixedHistogram) {
    App::AutopilotFrameCosts costs;
    EXPECT_EQ(costs.Quantile(0.5), 0.0);
    // 1,000,000 frames: 0.040 ms mostly, one in a hundred 2.5 ms, ten of 250 ms and one of 3 s.
    for (int i = 0; i < 1000000 - 11; ++i) costs.Add(i % 100 == 0 ? 2.5 : 0.040);
    for (int i = 0; i < 10; ++i) costs.Add(250.0);
    costs.Add(3000.0);
    EXPECT_EQ(costs.Count(), 1000000u);
    EXPECT_NEAR(costs.Quantile(0.5), 0.040, 1e-9);
    EXPECT_NEAR(costs.Quantile(0.95), 0.040, 1e-9);
    EXPECT_NEAR(costs.Quantile(0.995), 2.5, 1e-9);
    EXPECT_NEAR(costs.Quantile(0.999995), 250.0, 1e-9);
    EXPECT_NEAR(costs.Quantile(1.0), 999.9, 1e-9);  // past 1 s the bins stop; the maximum does not
    EXPECT_EQ(costs.Max(), 3000.0);
    const double slow = 10000;  // every hundredth of the first 999,989
    EXPECT_NEAR(costs.Mean(), ((999989 - slow) * 0.040 + slow * 2.5 + 10 * 250.0 + 3000.0) / 1e6, 1e-9);
}
}  // namespace
