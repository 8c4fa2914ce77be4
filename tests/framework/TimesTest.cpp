// The game's clock on a controlled local clock: truncation, saturation, strict elapsed checks,
// the signed countdown split and the two-digit fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "framework/Storage.h"
#include "framework/Times.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Storage;
using Files::Times;

// Pins the local clock to a chosen second, so that the expected values hold in whatever time zone
// the tests run.
class TimesTest : public Fixture {
  protected:
    // Starts the simulated clock so that the local clock reads `local` seconds.
    void SetLocal(double local) {
        runtime.clock.Simulate(local);
        // The simulated clock runs without the zone offset, so the offset is taken off first: in a
        // zone one hour ahead, 3600 is subtracted and the local reading comes back to `local`. The
        // assertion below confirms it.
        runtime.clock.Simulate(local - static_cast<double>(Engine::Clock::LocalOffsetSeconds(local)));
        ASSERT_DOUBLE_EQ(runtime.clock.LocalSeconds(), local);
    }
};

TEST_F(TimesTest, NowIsLocalSecondsTruncatedTowardZero) {
    SetLocal(1'700'000'000.75);
    EXPECT_EQ(Times::Now(), 1'700'000'000);
    // Rounding down would give -101 here; truncation gives -100.
    SetLocal(-100.5);
    EXPECT_EQ(Times::Now(), -100);
}

TEST_F(TimesTest, NowSaturatesPast2038InsteadOfWrappingIntoThePast) {
    SetLocal(2'147'483'647.5);
    EXPECT_EQ(Times::Now(), std::numeric_limits<std::int32_t>::max());
    // Wrapped to 32 bits, 4,000,000,000 would become -294,967,296, a time before 1970.
    SetLocal(4'000'000'000.0);
    EXPECT_EQ(Times::Now(), std::numeric_limits<std::int32_t>::max());
}

// Exactly 10 seconds after the stored time a span of 10 has not elapsed; at 11 it has.
TEST_F(TimesTest, ElapsedChecksNeedStrictlyMoreThanTheSpan) {
    SetLocal(1'000'000.0);
    Storage::SetInt("wheel.time", Times::Now());
    runtime.clock.Advance(10);
    EXPECT_FALSE(Times::SecondsElapsedSince("wheel.time", 10));
    runtime.clock.Advance(1);
    EXPECT_TRUE(Times::SecondsElapsedSince("wheel.time", 10));

    // Stored exactly 86,400 seconds back, so 24 hours and 1 day both sit on the boundary and fail,
    // while 1,439 minutes (86,340 seconds) has passed. One more second tips the other two.
    Storage::SetInt("promotion.time", Times::Now() - Times::Hours(24));
    EXPECT_FALSE(Times::HoursElapsedSince("promotion.time", 24));
    EXPECT_FALSE(Times::DaysElapsedSince("promotion.time", 1));
    EXPECT_TRUE(Times::MinutesElapsedSince("promotion.time", 24 * 60 - 1));
    runtime.clock.Advance(1);
    EXPECT_TRUE(Times::HoursElapsedSince("promotion.time", 24));
    EXPECT_TRUE(Times::DaysElapsedSince("promotion.time", 1));

    // An absent key is the timestamp 0: about 11.6 days before this clock.
    EXPECT_TRUE(Times::DaysElapsedSince("never.written", 11));
    // The clock now reads 1,000,012: more than 11 days (950,400 seconds) but less than 12
    // (1,036,800).
    EXPECT_FALSE(Times::DaysElapsedSince("never.written", 12));
}

TEST_F(TimesTest, ACorruptTimestampCannotOverflowTheCheck) {
    SetLocal(1'000'000.0);
    // The true difference is 2,148,483,648, just too large for 32 bits. Wrapped, it would turn
    // negative and the check would say that nothing had elapsed.
    Storage::SetInt("present.time.current", std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(Times::SecondsElapsedSince("present.time.current", 0));
    // A timestamp in the future gives a negative difference, which is not more than even a span of
    // 0.
    Storage::SetInt("present.time.current", std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(Times::SecondsElapsedSince("present.time.current", 0));
}

TEST_F(TimesTest, CountdownSplitsTruncateAndKeepTheSign) {
    SetLocal(5'000'000.0);
    // Each offset splits into fields that truncate toward zero and carry its sign: 3725 is 1 h 2
    // min 5 s, and -3725 negates all three. Hours do not roll over into days, so 90061 gives 25.
    struct Case {
        std::int32_t offset, hours, minutes, seconds;
    };
    const Case cases[] = {
        {3725, 1, 2, 5}, {-59, 0, 0, -59},    {-3725, -1, -2, -5},
        {0, 0, 0, 0},    {86399, 23, 59, 59}, {90061, 25, 1, 1},
    };
    for (const Case& c : cases) {
        const std::int32_t target = Times::Now() + c.offset;
        EXPECT_EQ(Times::HoursLeft(target), c.hours) << c.offset;
        EXPECT_EQ(Times::MinutesLeft(target), c.minutes) << c.offset;
        EXPECT_EQ(Times::SecondsLeft(target), c.seconds) << c.offset;
    }
}

// The test is simply "below ten", so negative numbers get the leading 0 as well and -1 becomes
// "0-1". Longer numbers are not cut.
TEST(Times, DecoratePadsEverythingBelowTen) {
    const std::pair<std::int32_t, const char*> cases[] = {{0, "00"},   {9, "09"},   {10, "10"},  {59, "59"},
                                                          {-1, "0-1"}, {-5, "0-5"}, {123, "123"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Times::Decorate(value), text) << value;
}

TEST(Times, SpansUseThirtyTwoBitArithmetic) {
    EXPECT_EQ(Times::Seconds(5), 5);
    EXPECT_EQ(Times::Minutes(2), 120);
    EXPECT_EQ(Times::Hours(24), 86400);
    EXPECT_EQ(Times::Days(7), 604800);
    // 24,856 days is 2,147,558,400 seconds, the first whole day past the 32-bit limit, and wraps
    // to -2,147,408,896. The expected value is multiplied as unsigned because signed overflow is
    // undefined in C++.
    EXPECT_EQ(Times::Days(24856), static_cast<std::int32_t>(static_cast<std::uint32_t>(24856u * 86400u)));
}
}  // namespace
}  // namespace FrameworkTest
