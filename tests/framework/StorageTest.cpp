// Persisted integers and booleans: defaults, the strict boolean reading, saturation, checked
// reads, commits.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "framework/Storage.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Storage;
// The two ends of the stored range. They serve both as hostile inputs and as the stops where
// increasing and decreasing must saturate.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using StorageTest = Fixture;

TEST_F(StorageTest, OnlyAStoredOneReadsTrue) {
    EXPECT_FALSE(Storage::GetBool("absent"));
    EXPECT_EQ(Storage::GetInt("absent"), 0);
    // The boolean reading is "equals 1", not "is nonzero": 2, -1 and kMax would read true under
    // the usual C rule, yet they must read false here.
    for (std::int32_t stored : {2, -1, 0, kMax}) {
        Storage::SetInt("flag", stored);
        EXPECT_FALSE(Storage::GetBool("flag")) << stored;
    }
    Storage::SetBool("flag", true);
    EXPECT_EQ(Storage::GetInt("flag"), 1);
    EXPECT_TRUE(Storage::GetBool("flag"));
    Storage::SetBool("flag", false);
    EXPECT_EQ(Storage::GetInt("flag"), 0);
}

TEST_F(StorageTest, IncreaseAndDecreaseStartFromZeroAndStopAtTheEnds) {
    // One step from start. The amount is signed, so decreasing 10 by -4 gives 14, and increasing
    // kMin by kMin must stop at kMin. kMax minus kMin is 4294967295, which no 32-bit result can
    // hold, so it stops at kMax. kMin plus kMax is exactly -1 and must not be clamped.
    struct Case {
        std::int32_t start;
        bool increase;
        std::int32_t by;
        std::int32_t expected;
    };
    const Case cases[] = {
        {kMax, true, 1, kMax},  {kMin, false, 1, kMin},    {-5, true, 3, -2},
        {10, false, -4, 14},    {kMin, true, kMin, kMin},  {kMax, false, kMin, kMax},
        {kMin, true, kMax, -1}, {kMax - 1, true, 1, kMax},
    };
    for (const Case& c : cases) {
        Storage::SetInt("value", c.start);
        if (c.increase)
            Storage::IncreaseInt("value", c.by);
        else
            Storage::DecreaseInt("value", c.by);
        EXPECT_EQ(Storage::GetInt("value"), c.expected) << c.start << (c.increase ? " + " : " - ") << c.by;
    }
    // An absent key counts as 0, so the first change creates it: 0 + 7 and 0 - 7.
    Storage::IncreaseInt("fresh", 7);
    EXPECT_EQ(Storage::GetInt("fresh"), 7);
    Storage::DecreaseInt("fresh.down", 7);
    EXPECT_EQ(Storage::GetInt("fresh.down"), -7);
}

TEST_F(StorageTest, CheckedReadsFallBackOrClampOutsideTheirRange) {
    // Both reads take 0 to 6 with the ends included, so 0 and 6 come back unchanged. Outside it
    // they differ: a stored 7 gives the fallback 2 from GetIntIn, but the nearest end, 6, from
    // GetIntClamped.
    struct Case {
        std::int32_t stored;
        std::int32_t fallbackRead;
        std::int32_t clampedRead;
    };
    for (const Case& c : {Case{3, 3, 3}, Case{0, 0, 0}, Case{6, 6, 6}, Case{-1, 2, 0}, Case{7, 2, 6},
                          Case{kMin, 2, 0}, Case{kMax, 2, 6}}) {
        Storage::SetInt("level", c.stored);
        EXPECT_EQ(Storage::GetIntIn("level", 0, 6, 2), c.fallbackRead) << c.stored;
        EXPECT_EQ(Storage::GetIntClamped("level", 0, 6), c.clampedRead) << c.stored;
    }
    // The range starts at 1, which leaves out the 0 that an absent key reads as, so the fallback 4
    // is returned.
    EXPECT_EQ(Storage::GetIntIn("absent", 1, 6, 4), 4);
}

TEST_F(StorageTest, ADamagedValueIsLoggedOnceWhateverHowOftenItIsRead) {
    // Written through prefs directly, because the Storage setters used here store only integers
    // and booleans.
    prefs->SetString("lives.text", "lots");
    Storage::SetInt("lives.far", kMin);
    Engine::SetLogEnabled(true);
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Storage::GetIntIn("lives.text", 1, 10, 5), 5);
        EXPECT_EQ(Storage::GetIntClamped("lives.far", 0, 99), 0);
    }
    // The text value accounts for two lines: first its type is reported and it reads as 0, then
    // that 0 falls outside 1 to 10 and becomes 5. The exact comparison also proves that the second
    // and third rounds add nothing.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log,
              "storage: \"lives.text\" holds a text where a number belongs; reading it as absent\n"
              "storage: \"lives.text\" holds 0, outside its range; reading it as 5\n"
              "storage: \"lives.far\" holds -2147483648, outside its range; reading it as 0\n");
}

TEST_F(StorageTest, ClearErasesEveryKey) {
    Storage::SetInt("a", 1);
    Storage::SetBool("b", true);
    Storage::Clear();
    EXPECT_EQ(Storage::GetInt("a"), 0);
    EXPECT_FALSE(Storage::GetBool("b"));
    // GetInt gives 0 for an erased key and for a stored 0 alike; only HasKey shows that the key
    // itself is gone.
    EXPECT_FALSE(prefs->HasKey("a"));
}

TEST(StorageOnDisk, SaveCommitsWhatTheNextRunReads) {
    // The process id keeps test processes running at the same time from sharing a file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("skyroll-storage-" + std::to_string(::getpid()) + ".sqlite3");
    std::filesystem::remove(file);
    {
        // Each block stands for one run of the game. This runtime is destroyed at the closing
        // brace, before the next one opens the same file.
        Engine::Runtime runtime;
        runtime.Provide(std::make_unique<Engine::Prefs>(file.string()));
        Storage::SetInt("values.currency", 250);
        Storage::IncreaseInt("values.currency", 5);
        Storage::SetBool("states.sound", true);
        Storage::Save();
        // Set after Save and never committed, so the second run must read it as 0.
        Storage::SetInt("unsaved", 1);
    }
    {
        Engine::Runtime runtime;
        runtime.Provide(std::make_unique<Engine::Prefs>(file.string()));
        EXPECT_EQ(Storage::GetInt("values.currency"), 255);
        EXPECT_TRUE(Storage::GetBool("states.sound"));
        EXPECT_EQ(Storage::GetInt("unsaved"), 0);
    }
    std::filesystem::remove(file);
}
}  // namespace
}  // namespace FrameworkTest
