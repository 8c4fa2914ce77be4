// The prepare screen's objective, the level label, the HUD's level numbers, distance and bar,
// the once-per-run distance event and the level-complete sequence.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Storage.h"
#include "game/screens/getLevel.h"
#include "game/world/Character.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
namespace {
// Checks the numbers and timing a player sees around one run, using a small scene built by hand.
// BuildHud creates bare text, slider and effect objects and wires them into the prepare and game
// screens. The tests then either drive the controller through PREPARE and GAME, or call ResetStats
// and UpdateData directly on a HUD that has a ball. Level numbers come from storage, so a test's
// result depends on whether the level label is in the scene. The celebration tests count frames at
// 60 per second and look just before and just after each moment.
class HudTest : public ControllerFixture {
  protected:
    Engine::Text* objective = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::Text* nextLevelText = nullptr;
    Engine::Text* distanceText = nullptr;
    Engine::Slider* bar = nullptr;
    Engine::GameObject* confettiObject = nullptr;
    Engine::GameObject* levelAnimObject = nullptr;
    Files::App::Entries::Character* ball = nullptr;

    Engine::Text* UiText(const std::string& name) {
        return scene.CreateObject(name)->AddComponent<Engine::Text>();
    }

    // `levelLabel` puts the level label beside the HUD, as the authored scene does; `withBall`
    // gives the HUD a ball to measure (live, but never run).
    void BuildHud(bool levelLabel, bool withBall = false) {
        Build([&] {
            objective = UiText("Objective");
            prepare->objectiveStatement = objective;
            levelText = game->levelText = UiText("Level");
            nextLevelText = game->nextlevelText = UiText("NextLevel");
            distanceText = game->distancetext = UiText("Distance");
            bar = game->progressBar = scene.CreateObject("Bar")->AddComponent<Engine::Slider>();
            confettiObject = game->Confetti = scene.CreateObject("Confetti");
            levelAnimObject = game->levelAnim = scene.CreateObject("LevelAnim");
            // Both effects start hidden, so finding one active later can only mean that the
            // celebration switched it on.
            confettiObject->SetActive(false);
            levelAnimObject->SetActive(false);
            // The label decides which level a fresh store plays: without it the run is level 0
            // with a target of 200, with it the run is level 1 with a target of 600.
            if (levelLabel) scene.CreateObject("LevelLabel")->AddComponent<Files::App::Screens::getLevel>();
            if (withBall) game->_character = ball = AddBall();
        });
        // With a ball, the start-up is skipped and the ball is created by hand. Such a test must
        // call ResetStats and UpdateData itself, because no screen change does it.
        if (ball) ball->Create(false);
        if (!withBall) StartUp();
    }

    // PREPARE has to come first, because the objective sentence is read there, while the level
    // numbers and the bar's maximum are read once GAME is entered. The distance should be the same
    // number that the sentence names.
    void ExpectRunOf(const std::string& sentence, const std::string& level, const std::string& next,
                     float distance) {
        controller->ChangeState(State::PREPARE);
        EXPECT_EQ(objective->GetText(), sentence);
        controller->ChangeState(State::GAME);
        EXPECT_EQ(levelText->GetText(), level);
        EXPECT_EQ(nextLevelText->GetText(), next);
        EXPECT_EQ(bar->MaxValue(), distance);
    }
};

TEST_F(HudTest, WithNoLevelStoredTheFirstLevelAsksForTwoHundred) {
    BuildHud(false);
    ExpectRunOf("Cover 200 distance to complete the level", "0", "1", 200);
}

TEST_F(HudTest, TheLevelLabelMakesTheFirstLevelPlayedLevelOne) {
    BuildHud(true);
    EXPECT_EQ(Files::Storage::GetInt("levelno"), 1);
    ExpectRunOf("Cover 600 distance to complete the level", "1", "2", 600);
}

// Builds its own scene instead of using BuildHud, because the label needs its text assigned before
// the start-up runs.
TEST_F(HudTest, TheLevelLabelFollowsTheStoredLevel) {
    Engine::Text* shown = nullptr;
    Build([&] {
        shown = UiText("PlayerLevel");
        scene.CreateObject("LevelLabel")->AddComponent<Files::App::Screens::getLevel>()->playerLevel = shown;
    });
    StartUp();
    EXPECT_EQ(shown->GetText(), "1");
    // A finished level moves the stored level on while the label is up.
    Files::Storage::SetInt("levelno", 2);
    Frame();
    EXPECT_EQ(shown->GetText(), "2");
}

TEST_F(HudTest, TheDistanceCountsFromTheOriginInEveryDirectionAndFillsTheBarOnce) {
    BuildHud(false, true);
    int raised = 0;
    // The event is static and outlives the test, and the handler holds a reference to a local
    // counter. The token must therefore be unsubscribed before the test returns.
    const auto token = Files::App::Screens::ScreenGame::OnClicked.Subscribe([&] { ++raised; });
    game->ResetStats();
    struct Case {
        Engine::Vec3 position;
        const char* text;
        int raised;
    };
    // Distance is the straight length from the origin: (30, -40, 0) gives the root of 900 + 1600,
    // which is 50. At 250 the text stops at the target of 200 and the event fires. At 400 the
    // count stays at 1, so the cases must run in this order.
    for (const Case& c : {Case{{0, 0, 100}, "100 / 200", 0}, Case{{30, -40, 0}, "50 / 200", 0},
                          Case{{0, 0, 123.5f}, "123.5 / 200", 0}, Case{{0, 0, 250}, "200 / 200", 1},
                          Case{{0, 0, 400}, "200 / 200", 1}}) {
        SCOPED_TRACE(c.text);
        ball->GetTransform()->SetPosition(c.position);
        game->UpdateData();
        EXPECT_EQ(distanceText->GetText(), c.text);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(ball->levelCompleted, c.raised > 0);
    }
    Files::App::Screens::ScreenGame::OnClicked.Unsubscribe(token);
}

// The revived flag is good for one ResetStats: the first call keeps the bar at 150 and clears the
// flag, and the second, an ordinary reset, empties the bar.
TEST_F(HudTest, AReviveKeepsTheBarUntilTheNextRefresh) {
    BuildHud(false, true);
    game->ResetStats();
    ball->GetTransform()->SetPosition({0, 0, 150});
    game->UpdateData();
    game->revived = true;
    game->ResetStats();
    EXPECT_EQ(bar->Value(), 150);
    EXPECT_FALSE(game->revived);
    game->ResetStats();
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(HudTest, ACompletedLevelCelebratesAndFinishesFourSecondsLater) {
    BuildHud(false);
    controller->ChangeState(State::PREPARE);
    controller->ChangeState(State::GAME);
    // levelCompleted is still false here, so the call must start nothing. Five seconds are enough
    // to outlast the four-second sequence.
    game->CompleteLevel();
    Frames(60 * 5);
    EXPECT_EQ(controller->state, State::GAME) << "without the distance covered nothing happens";

    game->levelCompleted = true;
    game->CompleteLevel();
    Frames(33);  // 0.55 s
    EXPECT_TRUE(confettiObject->ActiveSelf());
    EXPECT_TRUE(game->stopscore);
    EXPECT_FALSE(levelAnimObject->ActiveSelf());
    Frames(30);  // 1.05 s
    EXPECT_TRUE(levelAnimObject->ActiveSelf());
    EXPECT_EQ(controller->state, State::GAME);
    // 33 + 30 + 180 makes 243 frames, just past the 240 at which the sequence ends. Finishing also
    // hides both effects again.
    Frames(180);  // 4.05 s
    EXPECT_EQ(controller->state, State::FINISH);
    EXPECT_FALSE(confettiObject->ActiveSelf());
    EXPECT_FALSE(levelAnimObject->ActiveSelf());

    // The restart idiom after a completed level: the next run scores again.
    controller->state = State::FINISH;
    controller->ChangeState(State::GAME);
    controller->ChangeState(State::PREPARE);
    EXPECT_FALSE(game->stopscore);
}

TEST_F(HudTest, APausedCelebrationWaitsAndALeftRunTakesItAlong) {
    BuildHud(false);
    controller->ChangeState(State::PREPARE);
    controller->ChangeState(State::GAME);
    game->levelCompleted = true;
    game->CompleteLevel();
    Frames(33);  // 0.55 s of play: the confetti is out
    EXPECT_TRUE(confettiObject->ActiveSelf());
    controller->Pause();
    Frames(60 * 6);
    EXPECT_EQ(controller->state, State::GAME) << "no finish while paused";
    EXPECT_FALSE(levelAnimObject->ActiveSelf());
    // Resumed through the prepare screen, as the pause popup does: the rest of the 4 s plays.
    controller->ChangeState(State::PREPARE);
    // This second passes before Resume and must not count. If it did, 33 + 60 + 180 frames would
    // reach 4.55 s and the check for GAME below would fail.
    Frames(60);
    EXPECT_EQ(controller->state, State::PREPARE);
    controller->Resume();
    controller->ChangeState(State::GAME);
    // Played time is now 33 + 180 frames, or 3.55 s, so the run is still going. The next 30 frames
    // bring it to 4.05 s and past the end.
    Frames(60 * 3);
    EXPECT_EQ(controller->state, State::GAME);
    Frames(30);
    EXPECT_EQ(controller->state, State::FINISH);

    // A celebration whose run is left for the menu never finishes it.
    controller->ChangeState(State::PREPARE);
    controller->ChangeState(State::GAME);
    game->levelCompleted = true;
    game->CompleteLevel();
    // 70 frames are about 1.17 s, late enough for both effects to be out, so leaving for the menu
    // has something to clear.
    Frames(70);
    EXPECT_TRUE(levelAnimObject->ActiveSelf());
    controller->Pause();
    controller->Resume();
    controller->ChangeState(State::MENU);
    Frames(60 * 5);
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_FALSE(game->Celebrating());
    EXPECT_FALSE(levelAnimObject->ActiveSelf());
    EXPECT_FALSE(confettiObject->ActiveSelf());
}
}  // namespace
}  // namespace GameTest
