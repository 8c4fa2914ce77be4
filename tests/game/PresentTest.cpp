// The timed present's wait table: 5, 15, 30, 60, 15, 45, 60 minutes, then the cycle from 15
// for ever; a damaged stored row starts the table again.
#include <gtest/gtest.h>

#include <vector>

#include "game/rewards/Present.h"
#include "game/screens/ScreenFinish.h"
#include "tests/game/RewardScreensFixture.h"

namespace GameTest {
namespace {
using Files::Storage;
using Files::App::Misc::Buttons::Present;

class PresentTest : public RewardScreensFixture {
  protected:
    Present* present = nullptr;

    void SetUp() override {
        RewardScreensFixture::SetUp();
        present = dynamic_cast<Present*>(finish->buttons.present);
        ASSERT_NE(present, nullptr);
    }
};

TEST_F(PresentTest, TheWaitsRunThroughTheTableThenRepeatTheCycleFrom15) {
    const std::vector<int> minutes{5, 15, 30, 60, 15, 45, 60, 15, 30, 60, 15, 45, 60, 15};
    for (std::size_t n = 0; n < minutes.size(); ++n) {
        SCOPED_TRACE(n);
        present->ChangeTime();
        EXPECT_EQ(Storage::GetInt(Present::ElapsedKey), minutes[n] * 60);
        EXPECT_EQ(Storage::GetInt(Present::CurrentKey), Now());
        EXPECT_EQ(present->GetTime(), Now() + minutes[n] * 60);
    }
}

TEST_F(PresentTest, ADamagedRowStartsTheTableAgain) {
    for (int stored : {7, -1, 1000}) {
        SCOPED_TRACE(stored);
        Storage::SetInt(Present::IndexKey, stored);
        present->ChangeTime();
        EXPECT_EQ(Storage::GetInt(Present::ElapsedKey), 5 * 60);
        EXPECT_EQ(Storage::GetInt(Present::IndexKey), 1);
    }
}
}  // namespace
}  // namespace GameTest
