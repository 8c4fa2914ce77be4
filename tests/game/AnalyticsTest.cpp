// The analytics step of a state change: one event with the configured token on entering LOSE,
// MENU, FINISH, REVIVE and STORE, none for other states, none without a tracker in the scene.
#include <gtest/gtest.h>

#include <string>

#include "content/displays/Displays.h"
#include "engine/services/Analytics.h"
#include "game/AnalyticsTracker.h"
#include "tests/game/RewardsFixture.h"

namespace GameTest {
namespace {
// SetUp only fetches the service. Each test builds its own scene, because whether a tracker is in
// it is what they differ in.
class AnalyticsTest : public RewardsFixture {
  protected:
    Engine::Analytics* analytics = nullptr;
    void SetUp() override { analytics = runtime.Find<Engine::Analytics>(); }
    // Events pile up during a test, so the checks compare this count before and after a change
    // instead of expecting a fixed total.
    std::size_t Events() const { return analytics->Events().Count(); }
};

TEST_F(AnalyticsTest, TrackedStatesSendOneEventEachWithTheToken) {
    Build([this] { Content::Displays::BuildServices(scene, controller); });
    StartUp();
    ASSERT_EQ(Events(), 1u) << "the start-up's MENU";
    struct Case {
        State state;
        const char* name;
        bool tracked;
    };
    // The order matters. The start-up left the game in MENU, so the list first moves away from it.
    // MENU stands twice at the end: the first entry comes from MORE and sends an event, the second
    // asks for the state already held and sends none.
    for (const Case& c : {Case{State::PREPARE, "PREPARE", false}, Case{State::GAME, "GAME", false},
                          Case{State::LOSE, "LOSE", true}, Case{State::REVIVE, "REVIVE", true},
                          Case{State::FINISH, "FINISH", true}, Case{State::STORE, "STORE", true},
                          Case{State::WHEEL, "WHEEL", false}, Case{State::MORE, "MORE", false},
                          Case{State::MENU, "MENU", true}, Case{State::MENU, "MENU", false}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Events();
        controller->ChangeState(c.state);
        ASSERT_EQ(Events(), before + (c.tracked ? 1 : 0));
        // Without a new event, Back would still be the one from an earlier case, so there is
        // nothing to compare.
        if (!c.tracked) continue;
        EXPECT_EQ(analytics->Events().Back().token, "sk7r0l");
        EXPECT_EQ(analytics->Events().Back().state, c.name);
    }
}

TEST_F(AnalyticsTest, NoTrackerOrADormantOneSendsNothing) {
    Build();
    StartUp();
    // FINISH is a tracked state, so a count of zero here can only come from the missing tracker.
    controller->ChangeState(State::FINISH);
    EXPECT_EQ(Events(), 0u);

    auto* tracker = scene.CreateObject("Tracker")->AddComponent<Files::App::AnalyticsTracker>();
    tracker->token = "abc123";
    scene.FlushAwake();
    // The tracker has woken with its token set, and STORE is tracked, so only the inactive object
    // keeps the event back. Switching it on again is enough for the next change to be sent.
    tracker->gameObject->SetActive(false);
    controller->ChangeState(State::STORE);
    EXPECT_EQ(Events(), 0u);
    tracker->gameObject->SetActive(true);
    controller->ChangeState(State::LOSE);
    ASSERT_EQ(Events(), 1u);
    EXPECT_EQ(analytics->Events().Back().token, "abc123");
    EXPECT_EQ(analytics->Events().Back().state, "") << "a tracker without a controller names no state";
}
}  // namespace
}  // namespace GameTest
