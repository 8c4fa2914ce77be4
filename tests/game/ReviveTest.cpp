// The revive offer after a loss, its countdown and close button, the continued run after a
// completed video and the decline.
#include <gtest/gtest.h>

#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Progress.h"
#include "game/progress/ControllerStreak.h"
#include "game/progress/Mission.h"
#include "game/rewards/CurrencyMission.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
// Follows a lost run through the revive offer to each of its ends: the countdown running out, the
// close button, a watched video, and a third loss that brings no offer. Tests start from a running
// game, lose with a chosen score and then let time pass. The counter's reset field holds the
// revives left and goes down by one with each use. Timings count from the moment the offer comes
// up, so the waits within a test add up.
class ReviveTest : public MenuLoopFixture {
  protected:
    void SetUp() override {
        BuildLoop();
        StartRun();
    }
};

// One row of the decision: the score at the loss, the revives left, and the state the controller
// should be in afterwards.
struct Offer {
    std::int32_t score;
    std::int32_t revivesLeft;
    State expected;
};

// Combines the running game from ReviveTest with a parameter, so SetUp starts a new run for each
// row.
class ReviveOfferTest : public ReviveTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(ReviveOfferTest, NeedsTwoHundredPointsAndARevivesLeft) {
    const Offer offer = GetParam();
    // Overwrites the number of revives the run began with, and has to come before the loss, where
    // the decision is made.
    counter->reset = offer.revivesLeft;
    LoseWith(offer.score);
    EXPECT_EQ(controller->state, offer.expected);
    EXPECT_EQ(revive->states.create, offer.expected == State::REVIVE);
}

// 199 and 200 sit on either side of the score limit. The two rows with 5000 points show that the
// last revive still counts and that no score makes up for having none.
INSTANTIATE_TEST_SUITE_P(Scores, ReviveOfferTest,
                         ::testing::Values(Offer{199, 2, State::FINISH}, Offer{200, 2, State::REVIVE},
                                           Offer{5000, 1, State::REVIVE}, Offer{5000, 0, State::FINISH}));

TEST_F(ReviveTest, TheCloseButtonWaitsAndTheRingEndsTheOfferAtFourPointSix) {
    LoseWith(300);
    ASSERT_EQ(controller->state, State::REVIVE);
    // The press at 2.5 s comes just before the button opens at 2.6 s; the two short waits then add
    // up to 2.7 s, just after it.
    Seconds(2.5f);
    ASSERT_FALSE(revive->buttons.close->IsInteractable());
    Press(revive->buttons.close);
    Seconds(0.05f);
    EXPECT_EQ(controller->state, State::REVIVE) << "a press before 2.6 s does nothing";
    Seconds(0.15f);
    EXPECT_TRUE(revive->buttons.close->IsInteractable());
    EXPECT_GT(Files::Node_Progress::GetProgress(revive->decoration2), 0.0f);
    // No input: the ring runs out 4.6 s after the screen came up, then the hide takes 0.3 s.
    Seconds(1.8f);
    EXPECT_EQ(controller->state, State::REVIVE);
    EXPECT_TRUE(revive->buttons.close->IsInteractable()) << "4.5 s in, the offer still stands";
    // Reaches 5.0 s, past the 4.6 s of the ring plus 0.3 s for the hide.
    Seconds(0.5f);
    EXPECT_EQ(controller->state, State::FINISH);
    EXPECT_FALSE(revive->states.create);
}

TEST_F(ReviveTest, ADeclineGoesToTheMissionRewardWhenTheMissionIsComplete) {
    // Set before the loss, so the completed mission is already known when the controller decides
    // what to show first.
    missions->GetCurrentMission()->state = Files::App::Misc::Mission::State::COMPLETE;
    LoseWith(300);
    // The loss decision offers the revive first; the popup only comes with the decline.
    ASSERT_EQ(controller->state, State::REVIVE);
    // Past the 2.6 s during which the close button ignores presses.
    Seconds(2.7f);
    Press(revive->buttons.close);
    Seconds(0.5f);
    // The state does not change while the reward popup is up, so the popup itself is the only sign
    // that the decline went through.
    EXPECT_EQ(controller->state, State::REVIVE);
    ASSERT_NE(controller->popups.currency.mission, nullptr);
    EXPECT_TRUE(controller->popups.currency.mission->states.create);
}

TEST_F(ReviveTest, AWatchedVideoContinuesTheRunOnAFreshTrackPausedUntilTheFirstTouch) {
    // A streak other than 0 makes the later reset visible.
    streak->index = 4;
    LoseWith(640);
    ASSERT_EQ(controller->state, State::REVIVE);
    // Read after the loss: the revive must keep this score, while the streak is cleared and the
    // track is laid anew.
    const std::int32_t score = counter->values.score.current;
    Seconds(1.0f);
    // Stands in for a finished video by calling the continuation directly.
    revive->OnAction();
    Seconds(0.8f);
    EXPECT_EQ(controller->state, State::PREPARE);
    EXPECT_EQ(controller->p, State::GAME);
    EXPECT_TRUE(controller->IsPause());
    EXPECT_EQ(counter->values.score.current, score);
    // One of the run's two revives has been used.
    EXPECT_EQ(counter->reset, 1);
    EXPECT_EQ(streak->index, 0) << "the environment's reset clears the streak";
    EXPECT_FALSE(revive->states.create);
    // The countdown was stopped: it does not end the continued run.
    Seconds(5.0f);
    EXPECT_EQ(controller->state, State::PREPARE);
    control->OnPointerDown();
    Seconds(0.3f);
    EXPECT_EQ(controller->state, State::GAME);
    EXPECT_FALSE(controller->IsPause());
}

TEST_F(ReviveTest, ARunIsRevivedAtMostTwice) {
    for (int revived = 0; revived < 2; ++revived) {
        LoseWith(1000);
        ASSERT_EQ(controller->state, State::REVIVE) << "loss " << revived + 1;
        // A score of 1000 is well above the limit, so only the revives left can decide. Each round
        // must end in GAME again, because the next loss needs a running game.
        revive->OnAction();
        Seconds(0.8f);
        control->OnPointerDown();
        Seconds(0.3f);
        ASSERT_EQ(controller->state, State::GAME);
    }
    EXPECT_EQ(counter->reset, 0);
    LoseWith(1000);
    Seconds(0.5f);
    EXPECT_NE(controller->state, State::REVIVE) << "the third loss goes straight to the finish path";
    EXPECT_FALSE(revive->states.create);
}
}  // namespace
}  // namespace GameTest
