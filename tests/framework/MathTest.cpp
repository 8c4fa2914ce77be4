// Random draws on a seeded source, the percentage chance, clamps and the single-precision
// rounding and constants.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/ListExtensions.h"
#include "framework/Math.h"

namespace FrameworkTest {
namespace {
using Files::Math;

// Checks the number helpers in two groups. The fixture owns a runtime and seeds its random source
// before each test, so the draws repeat from run to run and the statistical bounds cannot fail by
// chance. The plain tests need no runtime, since rounding, clamping and angles depend on their
// arguments alone.
class MathTest : public ::testing::Test {
  protected:
    Engine::Runtime runtime;
    void SetUp() override { runtime.random.Seed(12345); }
};

TEST_F(MathTest, IntegerDrawsIncludeBothEnds) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(Math::Random(3, 3), 3);
        seen.insert(Math::Random(0, 2));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1, 2}));
    // Both ends are included even at the top of the range, where adding one to the upper bound in
    // 32 bits would overflow.
    const std::int32_t big =
        Math::Random(std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max());
    EXPECT_GE(big, std::numeric_limits<std::int32_t>::max() - 1);
}

TEST_F(MathTest, FloatDrawsStayInsideTheirRange) {
    for (int i = 0; i < 500; ++i) {
        const float f = Math::Random(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
        const double d = Math::Random(0.1, 0.2);
        // The bounds are narrowed to float first: 0.2f widened back is about 0.200000003, so a
        // valid draw may lie slightly above the double 0.2.
        EXPECT_GE(d, static_cast<double>(0.1f));
        EXPECT_LE(d, static_cast<double>(0.2f));
        EXPECT_EQ(d, static_cast<double>(static_cast<float>(d)));  // computed in single precision
    }
}

TEST_F(MathTest, ProbablyDrawsFromOneHundredAndOneOutcomes) {
    int never = 0, always = 0, hundred = 0, twenty = 0;
    // 20200 is 101 times 200, so each outcome is expected 200 times: a chance of 100 misses about
    // 200 draws and a chance of 20 hits about 4000. Both tolerances are more than four standard
    // deviations wide (about 14 and 57).
    const int draws = 20200;
    for (int i = 0; i < draws; ++i) {
        never += Math::Probably(0);
        always += Math::Probably(101);
        hundred += Math::Probably(100);
        twenty += Math::Probably(20);
    }
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, draws);
    EXPECT_LT(hundred, draws);              // 100 of 101 outcomes
    EXPECT_NEAR(draws - hundred, 200, 60);  // about one in 101 fails
    EXPECT_NEAR(twenty, 4000, 250);         // 20/101 of the draws
}

TEST_F(MathTest, ElementDrawsReachEveryElement) {
    const std::array<std::int32_t, 3> values{7, 8, 9};
    std::vector<std::string> names{"a", "b", "c", "d"};
    std::set<std::int32_t> seenValues;
    std::set<std::string> seenNames;
    for (int i = 0; i < 300; ++i) {
        seenValues.insert(Math::Random(values));
        seenNames.insert(Files::ListExtensions::Random(names));
    }
    EXPECT_EQ(seenValues, (std::set<std::int32_t>{7, 8, 9}));
    EXPECT_EQ(seenNames.size(), 4u);
    std::vector<int> one{42};
    EXPECT_EQ(Files::ListExtensions::Random(one), 42);
}

TEST(Math, RoundGoesHalfToEven) {
    // Halves tell the rule apart: half-up would turn 2.5 into 3, while half-to-even gives 2, and
    // 3.5 gives 4 under both.
    const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                                             {1.5f, 2}, {2.4f, 2}, {2.6f, 3},   {-0.4f, 0},  {7.0f, 7}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::Round(value), rounded) << value;
    EXPECT_EQ(Math::Round(2.5), 2.0);
    EXPECT_EQ(Math::Floor(-0.5f), -1.0f);
}

TEST(Math, ClampsAndExtremes) {
    EXPECT_EQ(Math::Range(5, 0, 3), 3);
    EXPECT_EQ(Math::Range(-1, 0, 3), 0);
    EXPECT_EQ(Math::Range(2, 0, 3), 2);
    EXPECT_FLOAT_EQ(Math::Range(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Math::Max(3, 3), 3);
    EXPECT_EQ(Math::Min(-2, 5), -2);
    EXPECT_EQ(Math::Abs(-7), 7);
    // The positive counterpart, 2147483648, does not fit in 32 bits, so the smallest value comes
    // back unchanged.
    EXPECT_EQ(Math::Abs(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
    // The double overload also goes through float, hence 0.2f and not 0.2.
    EXPECT_EQ(Math::Max(0.1, 0.2), static_cast<double>(0.2f));
    // The factor is clamped to 0..1 before mixing: 1.5 gives the end, -1 the start, and 0.25 gives
    // 10 + 10 * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(Math::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Math::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Math::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
}

TEST(Math, AnglesUseTheSinglePrecisionConstants) {
    // The comparison is exact on purpose. A double-precision constant would give 57.29577951...,
    // which differs from the seventh decimal or earlier.
    EXPECT_EQ(Math::Rad2Deg(1.0), 57.295780181884766);
    EXPECT_EQ(Math::Deg2Rad(1.0), 0.01745329238474369);
    const float angle = 0.75f;
    EXPECT_NEAR(Math::Atan2(Math::Sin(angle), Math::Cos(angle)), angle, 1e-6f);
    EXPECT_FLOAT_EQ(Math::Pow(2.0f, 10.0f), 1024.0f);
}
}  // namespace
}  // namespace FrameworkTest
