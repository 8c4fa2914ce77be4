// The state machine: start-up, returns with NONE, ignored repeats, the world reset on entering
// GAME, pausing, the loss decision and the application's pause hook.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/Storage.h"
#include "framework/Times.h"
#include "game/progress/Mission.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
namespace {
using Entered = std::vector<State>;

// Each test begins in MENU with `p` at NONE and a single MENU in `entered`.
class ControllerTest : public ControllerFixture {
  protected:
    void SetUp() override {
        Build();
        StartUp();
    }

    // Something a world reset puts back: a streak and a non-starting colour scheme.
    void MarkWorld() {
        // Both values differ from what a reset gives, 0 for the index and 0.15 for the hue, so an
        // untouched world cannot pass for a reset one.
        streak->index = 3;
        environment->schemeElements = {0.5f, 0.5f, 0.5f};
    }
    // True only if both marks are gone; a world with just one of them put back counts as not
    // reset.
    bool WorldWasReset() const { return streak->index == 0 && environment->schemeElements.hue == 0.15f; }
};

TEST_F(ControllerTest, StartUpEntersMenuAndDatesTheFirstPromotionADayBackLessAMinute) {
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_EQ(controller->p, State::NONE);
    EXPECT_EQ(controller->entered, Entered{State::MENU});
    // That is 86,340 seconds before now: a day of 86,400 less 60. The equality needs Now() to give
    // the same second here as when the controller stored the date.
    EXPECT_EQ(Files::Storage::GetInt("promotion.time"), Files::Times::Now() + 60 - 24 * 3600);
}

TEST_F(ControllerTest, TwoReturnsSwapBetweenTheLastTwoStates) {
    // NONE asks for the previous state. At start-up that is NONE itself, so MENU and NONE trade
    // places.
    controller->ChangeState(State::NONE);
    EXPECT_EQ(controller->state, State::NONE);
    EXPECT_EQ(controller->p, State::MENU);
    EXPECT_EQ(controller->entered, Entered{State::MENU}) << "a return to NONE runs no hook";

    // The state is already NONE, yet this call must not be dropped as a repeat: it still means a
    // return, now to the MENU held in `p`.
    controller->ChangeState(State::NONE);
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_EQ(controller->p, State::NONE);
    EXPECT_EQ(controller->entered, (Entered{State::MENU, State::MENU}));
}

TEST_F(ControllerTest, ChangingToTheCurrentStateIsIgnored) {
    controller->ChangeState(State::PREPARE);
    controller->ChangeState(State::PREPARE);
    // Had the second call gone through, `p` would be PREPARE and a later return would lead
    // nowhere.
    EXPECT_EQ(controller->p, State::MENU);
    EXPECT_EQ(controller->entered, (Entered{State::MENU, State::PREPARE}));
}

TEST_F(ControllerTest, OnlyGameEnteredFromPrepareKeepsTheWorld) {
    struct Case {
        State from;
        bool reset;
    };
    for (const Case& c : {Case{State::PREPARE, false}, Case{State::MENU, true}, Case{State::FINISH, true},
                          Case{State::REVIVE, true}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // The detour makes `c.from` a real change in every round, reached from the same state each
        // time.
        controller->ChangeState(State::STORE);
        controller->ChangeState(c.from);
        // Marked only after `c.from` is entered, so a reset seen below can come from nothing but
        // the step into GAME.
        MarkWorld();
        controller->ChangeState(State::GAME);
        EXPECT_EQ(WorldWasReset(), c.reset);
        EXPECT_TRUE(game->states.create) << "the game screen is shown either way";
        // Otherwise the screen shown in this round would satisfy the check in the next.
        game->Hide();
    }
}

TEST_F(ControllerTest, EnteringGameWhilePausedChangesTheStateOnly) {
    controller->Pause();
    MarkWorld();
    controller->ChangeState(State::GAME);
    EXPECT_EQ(controller->state, State::GAME);
    EXPECT_FALSE(WorldWasReset());
    EXPECT_FALSE(game->states.create);
}

TEST_F(ControllerTest, PauseAndResumeAreSwitchesAndPausingEndsSlowMotion) {
    runtime.time.timeScale = 0.5f;
    controller->SwitchPause();
    EXPECT_TRUE(controller->IsPause());
    // Pausing is kept apart from the time scale: it puts the scale back to 1, not to 0.
    EXPECT_EQ(runtime.time.timeScale, 1.0f);
    controller->SwitchPause();
    EXPECT_FALSE(controller->IsPause());
    // Resuming a running game must leave it running, so Resume is not a toggle like SwitchPause.
    controller->Resume();
    EXPECT_FALSE(controller->IsPause());
}

TEST_F(ControllerTest, TheApplicationGoingAwayPausesOnlyDuringGame) {
    controller->ChangeState(State::PREPARE);
    scene.CallApplicationPause(true);
    scene.CallApplicationPause(false);
    EXPECT_FALSE(controller->IsPause());

    controller->ChangeState(State::GAME);
    runtime.time.timeScale = 0.5f;
    scene.CallApplicationPause(true);
    EXPECT_TRUE(controller->IsPause());
    EXPECT_EQ(runtime.time.timeScale, 1.0f);
    scene.CallApplicationPause(false);
    EXPECT_TRUE(controller->IsPause()) << "coming back looks the same and leaves the game paused";
}

TEST_F(ControllerTest, TheLossOffersAReviveFromTwoHundredPointsWithRevivesLeft) {
    using Mission = Files::App::Misc::Mission;
    struct Case {
        std::int32_t score;
        std::int32_t revives;
        Mission::State mission;
        State after;
    };
    // With the mission complete the reward popup (none in this scene) would lead on from LOSE.
    for (const Case& c : {Case{199, 2, Mission::State::NORMAL, State::FINISH},
                          Case{200, 2, Mission::State::NORMAL, State::REVIVE},
                          Case{200, 0, Mission::State::NORMAL, State::FINISH},
                          Case{199, 2, Mission::State::COMPLETE, State::LOSE}}) {
        SCOPED_TRACE(c.score);
        controller->ChangeState(State::MENU);
        controller->ChangeState(State::PREPARE);
        controller->ChangeState(State::GAME);
        // Set after GAME is entered, so nothing done on entry can overwrite the values the
        // decision reads.
        counter->values.score.current = c.score;
        counter->reset = c.revives;
        missions->GetCurrentMission()->state = c.mission;
        controller->ChangeState(State::LOSE);
        // Three frames are 0.05 s, short of the delay; the six that follow make 0.15 s, past it.
        Frames(3);
        EXPECT_EQ(controller->state, State::LOSE) << "the decision waits for 0.1 s";
        Frames(6);
        EXPECT_EQ(controller->state, c.after);
        EXPECT_FALSE(game->states.create);
    }
}
TEST_F(ControllerTest, APowerUpWindowStaysClosedForTenSecondsOfGameTime) {
    Frames(60 * 10);  // past the window the controller opens at creation
    controller->SpawnPowerup();
    EXPECT_TRUE(controller->spawn);
    // 594 frames are 9.9 s and the next 12 bring it to 10.1 s, so rounding in the frame steps
    // cannot tip either check.
    Frames(60 * 10 - 6);
    EXPECT_TRUE(controller->spawn);
    Frames(12);
    EXPECT_FALSE(controller->spawn);
}

TEST_F(ControllerTest, ScreenQueriesComeFromTheDrawableAndTheOrthographicCamera) {
    EXPECT_EQ(controller->GetWidth(), 540);
    EXPECT_EQ(controller->GetHeight(), 960);
    Engine::Input* input = Engine::Input::Current();
    input->SetPointer({100, 60}, true);
    // Called by hand because no frame is stepped between setting the pointer and reading it. The
    // pointer's 60 is counted from the top, so the controller reports 960 - 60 = 900.
    input->BeginFrame();
    EXPECT_EQ(controller->GetMousePosition(), Engine::Vec2(100, 900)) << "counted from the bottom";
    EXPECT_TRUE(controller->GetMouseState());

    // The orthographic size is half the visible height, so 4 gives 8 units of height and 8 * 540 /
    // 960 = 4.5 of width, centred on the origin.
    controller->GetCamera()->orthographicSize = 4;
    EXPECT_EQ(controller->GetBoundsMax(), Engine::Vec2(4 * 540.0f / 960.0f, 4));
    EXPECT_EQ(controller->GetBoundsMin(), Engine::Vec2(-4 * 540.0f / 960.0f, -4));
    EXPECT_EQ(controller->GetCameraBounds().Size(), Engine::Vec3(8 * 540.0f / 960.0f, 8, 0));
}
}  // namespace
}  // namespace GameTest
