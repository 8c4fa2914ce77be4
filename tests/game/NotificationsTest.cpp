// The in-run banners: timing of a banner's visit, and a second banner waiting for the first.
#include <gtest/gtest.h>

#include "content/displays/Displays.h"
#include "framework/nodes/Node_Position.h"
#include "game/progress/ControllerNotifications.h"
#include "game/progress/PushNotification.h"
#include "tests/game/RewardsFixture.h"

namespace GameTest {
namespace {
using Files::App::ControllerNotifications;
using Type = ControllerNotifications::Type;

class NotificationsTest : public RewardsFixture {
  protected:
    ControllerNotifications* notifications = nullptr;

    void SetUp() override {
        Build([this] { notifications = Content::Displays::BuildNotifications(scene, canvas, controller); });
        StartUp();
    }
    static bool Live(const Files::App::Popups::PushNotification* banner) { return banner->states.create; }
    static float Y(Files::App::Popups::PushNotification* banner) {
        return Files::Node_Position::GetPositionY(banner);
    }
};

TEST_F(NotificationsTest, ABannerDropsInStaysASecondAndLeavesByItself) {
    ASSERT_EQ(controller->controllers.notifications, notifications);
    EXPECT_FALSE(Live(notifications->score));
    notifications->Show(Type::SCORE);
    EXPECT_TRUE(Live(notifications->score)) << "with nothing up the first banner starts at once";
    EXPECT_EQ(notifications->current, notifications->score);
    EXPECT_FLOAT_EQ(Y(notifications->score), 100);

    // 1.2 s falls in the still phase, which runs from 0.6 s to 1.6 s. The next check, at 1.7 s, is
    // inside the 0.4 s slide out, and the last, at 2.1 s, is just past its end at 2.0 s.
    Seconds(1.2);
    EXPECT_NEAR(Y(notifications->score), -714, 0.5) << "in after 0.6 s and still for a second";
    Seconds(0.5);
    EXPECT_TRUE(Live(notifications->score)) << "on its way out";
    Seconds(0.4);
    EXPECT_FALSE(Live(notifications->score)) << "gone about 2 s after it came";
    EXPECT_FLOAT_EQ(Y(notifications->score), 100);
}

TEST_F(NotificationsTest, ASecondBannerWaitsUntilTheFirstHasLeft) {
    notifications->Show(Type::SCORE);
    Seconds(0.3);
    // The request comes at 0.3 s, while the score banner is still sliding in, and cuts its visit
    // short. The slide out then ends near 0.7 s, so the checks at 0.65 s and 0.75 s lie on either
    // side of the change.
    notifications->Show(Type::MISSION);
    EXPECT_FALSE(Live(notifications->mission)) << "the score banner is sent away first";
    EXPECT_TRUE(Live(notifications->score));
    Seconds(0.35);
    EXPECT_FALSE(Live(notifications->mission));
    Seconds(0.1);
    EXPECT_FALSE(Live(notifications->score));
    EXPECT_TRUE(Live(notifications->mission)) << "in once the 0.4 s slide out is over";
    EXPECT_EQ(notifications->current, notifications->mission);
    Seconds(2.2);
    EXPECT_FALSE(Live(notifications->mission));
}

TEST_F(NotificationsTest, TheEnvironmentRaisesTheBannersOfABestAndACompletedMission) {
    environment->OnMissionComplete();
    EXPECT_EQ(notifications->current, notifications->mission);
    // Lets the mission banner finish its visit of about 2 s. Without this wait the score banner
    // would have to queue and would not be live right after OnBest.
    Seconds(2.1);
    environment->OnBest();
    EXPECT_EQ(notifications->current, notifications->score);
    EXPECT_TRUE(Live(notifications->score));
}
}  // namespace
}  // namespace GameTest
