// The main menu: play with the lives check, the store badge, the hidden free coins and the
// title's resting place over repeated visits.
#include <gtest/gtest.h>

#include "framework/Storage.h"
#include "framework/nodes/Node_Position.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
// Plays the main menu inside the whole loop scene. SetUp builds that scene before each test and
// leaves the controller in MENU; a test then presses a button or calls the menu directly and runs
// frames until the animations have settled. Lives and the store flag go in through stored values,
// which the menu's behaviour must then reflect.
class MenuTest : public MenuLoopFixture {
  protected:
    void SetUp() override { BuildLoop(); }
};

TEST_F(MenuTest, PlayHidesTheMenuAndEntersPrepareWhenTheHideIsDone) {
    ASSERT_EQ(controller->state, State::MENU);
    ASSERT_TRUE(menu->states.create) << "at launch the menu is there as the scene made it";
    Press(menu->buttons.start);
    EXPECT_FALSE(menu->buttons.start->IsInteractable());
    // The two waits bracket the hide: still MENU after 0.4 s, PREPARE by 0.6 s.
    Seconds(0.4f);
    EXPECT_EQ(controller->state, State::MENU);
    Seconds(0.2f);
    EXPECT_EQ(controller->state, State::PREPARE);
    EXPECT_FALSE(menu->states.create);
}

TEST_F(MenuTest, WithoutALifePlayShowsTheNoLifePanelAndTheMenuStays) {
    // Written after SetUp, so it replaces the count the keeper started with.
    prefs->SetInt("TotalLives", 0);
    Press(menu->buttons.start);
    Seconds(1.0f);
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_TRUE(menu->states.create);
    EXPECT_TRUE(menu->buttons.start->IsInteractable());
    ASSERT_NE(lives->NoLife, nullptr);
    EXPECT_TRUE(lives->NoLife->ActiveSelf());
}

TEST_F(MenuTest, TheStoreBadgeShowsOnlyUntilTheStoreHasBeenVisited) {
    for (bool visited : {false, true}) {
        Files::Storage::SetBool("update.store.1.1", visited);
        menu->Hide();
        Seconds(0.6f);
        menu->Show();
        Seconds(1.0f);
        EXPECT_EQ(menu->update->states.create, !visited) << visited;
    }
}

TEST_F(MenuTest, TheFortyFirstFreeCoinsClickAndEveryLaterOneGiveNineHundredThousand) {
    const std::int32_t start = counter->values.currency;
    // Forty clicks pay nothing; clicks 41 and 42 pay 900000 each, so the click count does not
    // start over after a payout.
    for (int click = 1; click <= 40; ++click) menu->FreeCoins();
    EXPECT_EQ(counter->values.currency, start);
    menu->FreeCoins();
    EXPECT_EQ(counter->values.currency, start + 900000);
    menu->FreeCoins();
    EXPECT_EQ(counter->values.currency, start + 1800000);
}

TEST_F(MenuTest, EveryVisitLeavesTheTitleWhereTheSceneMadeIt) {
    // Measured before the first hide, so an offset that built up over visits would show.
    const float rest = Files::Node_Position::GetPositionY(menu->name);
    for (int visit = 0; visit < 3; ++visit) {
        menu->Hide();
        Seconds(0.6f);
        menu->Show();
        Seconds(1.5f);
        EXPECT_NEAR(Files::Node_Position::GetPositionY(menu->name), rest, 0.01f) << "visit " << visit + 1;
    }
}
}  // namespace
}  // namespace GameTest
