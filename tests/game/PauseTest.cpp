// The pause popup: shown from the HUD's button and from the application going to the
// background, and its resume, restart and menu.
#include <gtest/gtest.h>

#include "game/progress/ControllerStreak.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
// Plays the pause popup against the whole menu loop, starting from a run that is already half a
// second old. Tests press the real buttons, let the transitions play out and then read the
// controller's state, its pause flag and which screens are live. State and pause flag are
// separate: a paused run stays in GAME, and a resumed one sits in PREPARE, still paused, until a
// touch. Each wait has to outlast the hide and show it follows.
class PauseTest : public MenuLoopFixture {
  protected:
    void SetUp() override {
        BuildLoop();
        StartRun();
        Seconds(0.5f);
    }

    void PauseFromHud() {
        // A fatal assertion in a helper returns from the helper alone, so a test that calls this
        // goes on to its own checks even when the popup failed to come up.
        Press(pauseButton);
        Seconds(0.7f);
        ASSERT_TRUE(pause->states.create);
    }
};

TEST_F(PauseTest, TheHudButtonPausesAndShowsThePopupInPlaceOfTheButton) {
    PauseFromHud();
    EXPECT_TRUE(controller->IsPause());
    EXPECT_EQ(controller->state, State::GAME);
    EXPECT_FALSE(pauseButton->states.create) << "the HUD's pause button is gone while the popup is up";
    EXPECT_EQ(pause->gameObject->Parent(), game->gameObject);
    EXPECT_TRUE(pause->buttons.resume->IsInteractable());
}

TEST_F(PauseTest, GoingToTheBackgroundPausesOnlyDuringGame) {
    // Calls the application's hook directly; no button is involved, so this covers a second way
    // into the same popup.
    controller->OnApplicationPause(true);
    Seconds(0.2f);
    EXPECT_TRUE(pause->states.create);
    // Coming back looks the same to the game; the popup stays until the player answers.
    controller->OnApplicationPause(false);
    Seconds(0.2f);
    EXPECT_TRUE(pause->states.create);
    EXPECT_TRUE(controller->IsPause());

    // Resuming moves the controller to PREPARE, which gives the second trip to the background a
    // state other than GAME. The assertion on the state guards that setup: in GAME the popup would
    // rightly appear and the last check would mean nothing.
    Press(pause->buttons.resume);
    Seconds(0.6f);
    ASSERT_EQ(controller->state, State::PREPARE);
    controller->OnApplicationPause(true);
    Seconds(0.2f);
    EXPECT_FALSE(pause->states.create) << "no popup outside GAME";
}

TEST_F(PauseTest, ResumeGoesThroughThePrepareScreenAndPlayGoesOnAtTheFirstTouch) {
    // Taken before the pause. The final comparison is greater-or-equal because the run also moves
    // before the popup is up and after the touch, and may score in that time; what matters is that
    // resuming loses no points.
    const std::int32_t score = counter->values.score.current;
    PauseFromHud();
    Press(pause->buttons.resume);
    Seconds(0.6f);
    EXPECT_EQ(controller->state, State::PREPARE);
    EXPECT_TRUE(controller->IsPause()) << "never straight back into motion";
    EXPECT_FALSE(pause->states.create);
    control->OnPointerDown();
    Seconds(0.3f);
    EXPECT_EQ(controller->state, State::GAME);
    EXPECT_FALSE(controller->IsPause());
    EXPECT_TRUE(pauseButton->states.create) << "the prepare screen's hide brings the button back";
    EXPECT_GE(counter->values.score.current, score);
}

TEST_F(PauseTest, RestartCountsAsANewRunThatWaitsOnThePrepareScreen) {
    // The three values are set away from what a new run starts with, so the restart has something
    // to change: score 700 goes to 0, reset goes from 1 to 2 and the streak index from 2 to 0.
    counter->values.score.current = 700;
    counter->reset = 1;
    streak->index = 2;
    PauseFromHud();
    Press(pause->buttons.restart);
    Seconds(0.9f);
    EXPECT_EQ(controller->state, State::PREPARE);
    EXPECT_EQ(controller->p, State::GAME);
    EXPECT_TRUE(controller->IsPause());
    EXPECT_EQ(counter->values.score.current, 0);
    EXPECT_EQ(counter->reset, 2);
    EXPECT_EQ(streak->index, 0);
    EXPECT_FALSE(pause->states.create);
}

TEST_F(PauseTest, MenuLeavesTheRunResumedAndShowsTheMainMenu) {
    PauseFromHud();
    Press(pause->buttons.menu);
    // Long enough for the popup and the game screen to leave and the main menu to come up. The
    // pause has to be lifted on this path too, or the menu would open with the controller still
    // paused.
    Seconds(1.2f);
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_FALSE(controller->IsPause());
    EXPECT_TRUE(menu->states.create);
    EXPECT_FALSE(pause->states.create);
    EXPECT_FALSE(game->states.create);
    EXPECT_FALSE(ball->states.create);
}
}  // namespace
}  // namespace GameTest
