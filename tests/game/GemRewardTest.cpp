// The gem reward popup built by the game's own layout: it pays its amount once with a shower,
// closes by itself, and rewards asked for while it is busy each get their own showing.
#include <gtest/gtest.h>

#include <vector>

#include "content/displays/Displays.h"
#include "content/screens/RewardLayouts.h"
#include "framework/Storage.h"
#include "game/rewards/CurrencyPromotion.h"
#include "tests/game/RewardsFixture.h"

namespace GameTest {
namespace {
class GemRewardTest : public RewardsFixture {
  protected:
    Files::App::Popups::CurrencyPromotion* popup = nullptr;

    void SetUp() override {
        Build([this] {
            Content::Displays::BuildMissionReward(scene, canvas, controller);
            popup = Content::Screens::BuildCurrencyPromotion(scene, canvas, controller);
        });
        StartUp();
    }
    int Gems() const { return counter->values.currency; }
};

TEST_F(GemRewardTest, PaysOnceHalfASecondInAndClosesByItself) {
    const int gems = Gems();
    popup->Show(250);
    ASSERT_TRUE(popup->states.create);
    EXPECT_TRUE(popup->background->gameObject->ActiveInHierarchy()) << "the backdrop takes the touches";
    Seconds(0.4);
    EXPECT_EQ(Gems(), gems);
    Seconds(0.2);
    EXPECT_EQ(Gems(), gems + 250);
    EXPECT_EQ(Files::Storage::GetInt("values.currency"), gems + 250) << "saved";
    EXPECT_EQ(controller->elements->currency->Count(), 100) << "with a shower of gems";
    Seconds(2.0);
    EXPECT_FALSE(popup->states.create) << "gone about 2.5 s after it showed";
    Seconds(3);
    EXPECT_EQ(Gems(), gems + 250);
}

TEST_F(GemRewardTest, RewardsAskedForWhileItIsBusyAreEachPaid) {
    struct Case {
        const char* when;
        double after;  // seconds between the first reward and the others
    };
    for (const Case& c :
         {Case{"at once", 0.0}, Case{"before the payment", 0.3}, Case{"while it hides", 2.2}}) {
        SCOPED_TRACE(c.when);
        const int gems = Gems();
        popup->Show(100);
        Seconds(c.after);
        popup->Show(50);
        popup->Show(5000);
        Seconds(12);
        EXPECT_EQ(Gems(), gems + 5150) << "each reward paid once";
        EXPECT_FALSE(popup->states.create);
        EXPECT_TRUE(popup->Waiting().empty());
    }
}
}  // namespace
}  // namespace GameTest
