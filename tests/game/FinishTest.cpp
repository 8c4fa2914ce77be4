// The finish screen: the offer of each showing, the main button, the score panel after a
// declined revive, the restart idiom and the return to the menu with its life bookkeeping.
#include <gtest/gtest.h>

#include "framework/Storage.h"
#include "framework/Times.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "game/progress/ControllerStreak.h"
#include "game/store/Item.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
using Files::App::Misc::Item;
using Files::Entities::Button;

class FinishTest : public MenuLoopFixture {
  protected:
    void SetUp() override {
        BuildLoop();
        // A catalogue of one thing to buy of each kind, switched on per test.
        store->structure.balls = {};
        store->structure.plates = {};
        // Enough to pay for the items that Offer adds at a price of 100. Tests about the balance
        // set their own.
        counter->values.currency = 1000;
    }

    // Appends one locked item, priced in currency, to the list for its kind. Calls add up, so a
    // test that runs several cases empties both lists first.
    void Offer(Item::Type type) {
        Item item;
        item.state = Item::State::LOCKED;
        item.category = Item::Category::CURRENCY;
        item.type = type;
        item.index = 50;
        item.price = 100;
        (type == Item::Type::BALL ? store->structure.balls.currency : store->structure.plates.currency)
            .push_back(item);
    }

    // Stores the moment of the next spin relative to now: zero or a negative number means the
    // wheel may spin already, a positive one that it must wait.
    void WheelAfter(std::int32_t seconds) {
        Files::Storage::SetInt("wheel.time", Files::Times::Now() + seconds);
    }

    // The share and video offers out of the way: their counts stay below the thresholds.
    void NoShareNorVideo() {
        // ChooseOffer does not advance the elapsed counts, as the last row of the table in the
        // next test shows, so one call here holds through hundreds of showings.
        finish->counterShareButton = 5;
        finish->counterVideoButton = 5;
        finish->counterShareButtonElapsed = 0;
        finish->counterVideoButtonElapsed = 0;
    }

    // A score of 50 leads straight to FINISH, whereas the 400 used in the declined revive test
    // leads to REVIVE first.
    void EnterFinish() {
        StartRun();
        LoseWith(50);
        ASSERT_EQ(controller->state, State::FINISH);
    }
};

TEST_F(FinishTest, TheShareAndVideoCountsComeFirstAndAreResetWhenTheyWin) {
    struct Case {
        std::int32_t share, shareElapsed, video, videoElapsed;
        const char* offer;
        std::int32_t shareAfter, videoAfter;
    };
    // In the second row both thresholds are reached, yet the video's count stays at 7: only the
    // winning offer is reset, so the video offer is still due at a later showing.
    const Case cases[] = {
        {0, 0, 0, 0, "Share", 0, 0},  // at or below 0 the share offer wins every time
        {3, 3, 0, 7, "Share", 0, 7},  // reaching the threshold is enough
        {3, 2, 0, 7, "Video", 2, 0},  // only the video threshold reached: it replaces the rest
        {3, 2, 4, 3, "Wheel", 2, 3},  // neither: the catalogue and the wheel decide
    };
    // With an empty catalogue and a wheel that may spin now, the last row must end at the wheel
    // rather than at the rate button.
    WheelAfter(0);
    for (const Case& c : cases) {
        finish->counterShareButton = c.share;
        finish->counterShareButtonElapsed = c.shareElapsed;
        finish->counterVideoButton = c.video;
        finish->counterVideoButtonElapsed = c.videoElapsed;
        Button* offer = finish->ChooseOffer();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->gameObject->name, c.offer);
        EXPECT_EQ(finish->counterShareButtonElapsed, c.shareAfter) << c.offer;
        EXPECT_EQ(finish->counterVideoButtonElapsed, c.videoAfter) << c.offer;
    }
}

TEST_F(FinishTest, WithNothingToUnlockTheWheelIsOfferedFromTheMomentItMaySpinElseRate) {
    NoShareNorVideo();
    // Zero is the edge case: the wheel is ready in the very second its time arrives, and one
    // second earlier the rate button stands in for it.
    for (const auto& [seconds, expected] :
         {std::pair{-60, "Wheel"}, std::pair{0, "Wheel"}, std::pair{1, "Rate"}}) {
        WheelAfter(seconds);
        for (int showing = 0; showing < 20; ++showing)
            EXPECT_EQ(finish->ChooseOffer()->gameObject->name, expected) << "wheel.time - now = " << seconds;
    }
}

TEST_F(FinishTest, EachUnlockOfferTakesAFreshEvenChanceInItsTurn) {
    NoShareNorVideo();
    // The wheel is an hour away, so a showing that wins no unlock falls through to the rate
    // button.
    WheelAfter(3600);
    struct Case {
        bool ball, plate;
        double unlock1, unlock2;  // expected shares of the showings
    };
    // With both kinds on sale the ball is drawn first and wins half the showings. The plate gets
    // its own even chance in the remaining half, 0.5 * 0.5 = 0.25, and the last quarter goes to
    // the rate button.
    const Case cases[] = {{true, false, 0.5, 0.0}, {false, true, 0.0, 0.5}, {true, true, 0.5, 0.25}};
    constexpr int kShowings = 600;
    for (const Case& c : cases) {
        store->structure.balls = {};
        store->structure.plates = {};
        if (c.ball) Offer(Item::Type::BALL);
        if (c.plate) Offer(Item::Type::PLATE);
        int ones = 0, twos = 0, rates = 0;
        for (int showing = 0; showing < kShowings; ++showing) {
            Button* offer = finish->ChooseOffer();
            ones += offer == finish->buttons.unlock1;
            twos += offer == finish->buttons.unlock2;
            rates += offer == finish->buttons.rate;
        }
        // Over 600 showings a share of one half has a standard deviation of about 0.02, so a
        // margin of 0.07 is more than three of them.
        EXPECT_NEAR(ones / double(kShowings), c.unlock1, 0.07) << "ball " << c.ball << " plate " << c.plate;
        EXPECT_NEAR(twos / double(kShowings), c.unlock2, 0.07) << "ball " << c.ball << " plate " << c.plate;
        // The three counts must cover every showing, which rules out a null result or any other
        // button.
        EXPECT_EQ(ones + twos + rates, kShowings);
    }
}

TEST_F(FinishTest, AnUnlockNeedsAnItemTheBalanceCanPayFor) {
    NoShareNorVideo();
    WheelAfter(3600);
    Offer(Item::Type::BALL);
    // One short of the price of 100. Were the item affordable, it would win about half the
    // showings, so fifty in a row without it cannot be put down to luck.
    counter->values.currency = 99;
    for (int showing = 0; showing < 50; ++showing) EXPECT_EQ(finish->ChooseOffer(), finish->buttons.rate);
}

TEST_F(FinishTest, TheMainButtonIsNextAfterACompletedLevelAndBothGoAtOnceOnHide) {
    for (bool completed : {false, true}) {
        if (completed) {
            StartRun();
            // The flag is set before the change of state, so it is already there when the finish
            // screen picks its main button.
            finish->levelcompleted = true;
            controller->ChangeState(State::FINISH);
        } else {
            EnterFinish();
        }
        Seconds(1.0f);
        Button* shown = completed ? finish->buttons.next : finish->buttons.restart;
        Button* other = completed ? finish->buttons.restart : finish->buttons.next;
        EXPECT_TRUE(shown->gameObject->ActiveSelf()) << completed;
        EXPECT_FALSE(other->gameObject->ActiveSelf()) << completed;
        finish->Hide();
        EXPECT_FALSE(shown->gameObject->ActiveSelf()) << "deactivated at the start of the hide";
        Seconds(0.5f);
        // Hiding also clears the flag; left set, it would make the next lost run offer the next
        // button instead of restart.
        EXPECT_FALSE(finish->levelcompleted);
        EXPECT_FALSE(finish->states.create);
        // Puts the game back in the menu so that the second pass starts its run from there.
        controller->ChangeState(State::MENU);
        menu->Show();
        Seconds(1.0f);
    }
}

TEST_F(FinishTest, AfterADeclinedReviveTheScorePanelIsInPlaceAtOnce) {
    StartRun();
    LoseWith(400);
    ASSERT_EQ(controller->state, State::REVIVE);
    Seconds(2.7f);
    Press(revive->buttons.close);
    Seconds(0.35f);
    ASSERT_EQ(controller->state, State::FINISH);
    // Only 0.35 s after the close button the panel is already at its resting height and fully
    // opaque, so it has not been left waiting for an entrance.
    EXPECT_EQ(Files::Node_Position::GetPositionY(finish->score), -400.0f);
    EXPECT_EQ(Files::Node_Color::GetFade(finish->score), 1.0f);
}

TEST_F(FinishTest, RestartWritesFinishThenPassesThroughGameIntoPrepareForANewRun) {
    EnterFinish();
    Seconds(1.0f);
    // These three values differ from those of a fresh run, so each check below fails if its part
    // of the reset is skipped.
    counter->values.score.current = 500;
    counter->reset = 0;
    streak->index = 3;
    Press(finish->buttons.restart);
    Seconds(0.6f);
    EXPECT_EQ(controller->state, State::PREPARE);
    // The field p holds the state before the current one. Finding GAME there, not FINISH, shows
    // that the restart went through GAME on its way to PREPARE.
    EXPECT_EQ(controller->p, State::GAME);
    EXPECT_EQ(counter->values.score.current, 0);
    EXPECT_EQ(counter->reset, 2) << "a fresh run may be revived twice again";
    EXPECT_EQ(streak->index, 0) << "the world was reset";
    EXPECT_FALSE(finish->states.create);
    EXPECT_FALSE(pauseButton->states.create) << "the pause button comes with the run, not the prepare screen";
}

TEST_F(FinishTest, WithoutALifeRestartOnlyShowsTheNoLifePanel) {
    EnterFinish();
    Seconds(1.0f);
    // Lives are emptied only after the finish screen is up, because the run that leads there needs
    // a life for its ball.
    prefs->SetInt("TotalLives", 0);
    Press(finish->buttons.restart);
    Seconds(1.0f);
    EXPECT_EQ(controller->state, State::FINISH);
    EXPECT_TRUE(finish->states.create);
    ASSERT_NE(lives->NoLife, nullptr);
    EXPECT_TRUE(lives->NoLife->ActiveSelf());
}

TEST_F(FinishTest, TheReturnToTheMenuGivesBackTheLifeThatTheBallTakesAgain) {
    // A lost run's ball is gone: the passage through GAME makes it again and takes the life
    // this return adds. A completed level's ball still rolls: the added life stays.
    for (bool completed : {false, true}) {
        if (completed) {
            StartRun();
            finish->levelcompleted = true;
            controller->ChangeState(State::FINISH);
        } else {
            EnterFinish();
        }
        Seconds(1.2f);
        // Confirms the difference the two passes rest on: by now the lost ball is gone and the
        // completed level's ball is still live.
        ASSERT_EQ(ball->states.create, completed);
        // Read after the run has taken its life, so the comparison covers the return alone.
        const int before = Lives();
        finish->OnMenu();
        Seconds(1.5f);
        EXPECT_EQ(controller->state, State::MENU) << completed;
        EXPECT_TRUE(menu->states.create);
        EXPECT_FALSE(finish->states.create);
        EXPECT_FALSE(game->states.create);
        // Starting from 3 lives, a completed level ends with 4, while a lost run ends with 3 + 1 -
        // 1 = 3.
        EXPECT_EQ(Lives(), completed ? before + 1 : before) << completed;
        EXPECT_FALSE(controller->IsPause());
    }
}
}  // namespace
}  // namespace GameTest
