// The counter: the score multiplier, the best score and its notification, the GAME-only rule,
// the time bonus, the balance and the revive allowance across the states of a run.
#include <gtest/gtest.h>

#include "framework/Storage.h"
#include "framework/nodes/Node_Rotation.h"
#include "game/progress/Mission.h"
#include "game/progress/UIDisplayCurrency.h"
#include "game/progress/currency.h"
#include "tests/game/CounterFixture.h"

namespace GameTest {
namespace {
using Files::App::Misc::Mission;

class CounterTest : public CounterFixture {
  protected:
    // The current mission becomes a SCORE mission that cannot complete in a test.
    Mission* ScoreMission() {
        // Changes the live mission in place, so it must follow Build, which creates missions. The
        // target of 1,000,000 is far above the few hundred points a test gains, so completion
        // cannot interfere.
        Mission* mission = missions->GetCurrentMission();
        mission->type = Mission::Type::SCORE;
        mission->behaviour = Mission::Behaviour::PROGRESSIVE;
        mission->values.complete = 1'000'000;
        return mission;
    }
};

// The two gains make a base of 150. The score gets 150 times the stored multiplier, so one never
// written counts as 0 and gives no score, while the mission receives 150 in each case.
TEST_F(CounterTest, ScoreGainsAreMultipliedWhileMissionsCountTheBase) {
    struct Case {
        const char* name;
        bool written;
        int multiplier;
        int expectedScore;
    };
    const Case cases[] = {
        {"never written", false, 0, 0},
        {"one", true, 1, 150},
        {"energy drink", true, 10, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before Build, so the new counter cannot load values kept by the previous case.
        prefs->DeleteAll();
        if (c.written) SetMultiplier(c.multiplier);
        Build();
        Mission* mission = ScoreMission();
        Enter(State::GAME);
        counter->OnScore(100);
        counter->OnScore(50);
        EXPECT_EQ(counter->values.score.current, c.expectedScore);
        EXPECT_EQ(mission->values.current, 150);
        // Each case builds its own scene. The fixture's pointers and mission are stale from here
        // until the next Build.
        runtime.ResetScene();
    }
}

TEST_F(CounterTest, FrozenScoreStillFeedsMissions) {
    SetMultiplier(1);
    Build();
    Mission* mission = ScoreMission();
    Enter(State::GAME);
    screen->stopscore = true;
    // Each game frame is worth one base point. The stop flag keeps all 30 from the score, but the
    // mission still gets them.
    for (int i = 0; i < 30; ++i) counter->UpdateGame();
    EXPECT_EQ(counter->values.score.current, 0);
    EXPECT_EQ(mission->values.current, 30);
}

TEST_F(CounterTest, NothingCountsOutsideGame) {
    SetMultiplier(1);
    Build();
    Mission* mission = ScoreMission();
    for (State state : {State::MENU, State::PREPARE, State::LOSE, State::FINISH, State::REVIVE}) {
        Enter(state);
        counter->OnScore(10);
    }
    EXPECT_EQ(counter->values.score.current, 0);
    EXPECT_EQ(mission->values.current, 0);

    // A bonus still running when the run is lost is shown but adds nothing.
    Enter(State::GAME);
    // The bonus starts at 1 and reaches 21 after 20 frames, while the frames themselves score 20.
    // Cashing it on the loss would give 41; the expected 20 shows it was dropped.
    counter->OnTimeStart();
    for (int i = 0; i < 20; ++i) counter->UpdateGame();
    Enter(State::LOSE);
    counter->OnLose();
    EXPECT_EQ(counter->values.score.current, 20);
    EXPECT_EQ(counter->values.time, 0);
    EXPECT_FALSE(timeText->states.create);
}

TEST_F(CounterTest, PausedGameFramesAddNothing) {
    SetMultiplier(1);
    Build();
    Enter(State::GAME);
    // The flag is set directly, so the test depends on the counter's own check and not on what
    // Pause does besides.
    controller->pause = true;
    counter->UpdateGame();
    EXPECT_EQ(counter->values.score.current, 0);
}

TEST_F(CounterTest, BestIsReportedOnceARunAndAnnouncedOnlyOverAnEarlierBest) {
    struct Case {
        int storedBest;
        int expectedBanners;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 1}}) {
        SCOPED_TRACE(c.storedBest);
        prefs->DeleteAll();
        SetMultiplier(1);
        // Must be stored before Build, because the counter reads its best score when it is
        // created.
        Files::Storage::SetInt("values.score.best", c.storedBest);
        Build();
        Enter(State::GAME);
        // Forty frames score 40, which beats either stored best early on. The frames after that
        // keep raising best, yet the banner count stays at 0 or 1.
        for (int i = 0; i < 40; ++i) counter->UpdateGame();
        EXPECT_TRUE(counter->values.score.update);
        EXPECT_EQ(counter->values.score.best, 40);
        EXPECT_EQ(environment->bests, c.expectedBanners);
        // The best is raised live but only stored by Save.
        EXPECT_EQ(Files::Storage::GetInt("values.score.best"), c.storedBest);
        Enter(State::FINISH);
        // OnFinish is what writes the best to storage, so the stored value moves to 40 only now.
        counter->OnFinish();
        EXPECT_EQ(Files::Storage::GetInt("values.score.best"), 40);
        runtime.ResetScene();
    }
}

TEST_F(CounterTest, TimeBonusCountsGameFramesAndIsCashedOnce) {
    SetMultiplier(2);
    Build();
    Enter(State::GAME);
    counter->OnTimeStart();
    EXPECT_EQ(counter->values.time, 1);
    // Five frames take the bonus from 1 to 6 and add 5 * 2 = 10 to the score. The bonus counts
    // plain frames; the multiplier applies when it is cashed.
    for (int i = 0; i < 5; ++i) counter->UpdateGame();
    EXPECT_EQ(counter->values.time, 6);
    EXPECT_EQ(counter->values.score.current, 10);

    // A second jump cashes the running bonus before it starts anew.
    counter->OnTimeStart();
    EXPECT_EQ(counter->values.score.current, 10 + 6 * 2);
    EXPECT_EQ(counter->values.time, 1);
    EXPECT_TRUE(timeText->states.create);
    // The text shows the cashed bonus before multiplying, 6, although 12 points were added.
    EXPECT_EQ(Shown(timeText), "6");

    // The restarted bonus has seen no frame and is still 1, so finishing adds 1 * 2 and gives 24.
    // It also zeroes the bonus, which makes the second finish harmless.
    counter->OnTimeFinish();
    EXPECT_EQ(counter->values.score.current, 22 + 1 * 2);
    EXPECT_EQ(counter->values.time, 0);
    counter->OnTimeFinish();  // nothing left to cash
    EXPECT_EQ(counter->values.score.current, 24);

    // The text outlives the cashing for a while; one second of frames is enough for it to be taken
    // down.
    Wait(1.0f);
    EXPECT_FALSE(timeText->states.create);
}

TEST_F(CounterTest, BalanceGoesThroughOnCurrencyAndIsKeptOnlyBySave) {
    Files::Storage::SetInt("values.currency", 100);
    Build();
    EXPECT_EQ(counter->GetCurrency(), 100);
    EXPECT_EQ(Shown(currencyText), "100");
    counter->OnCurrency(-100);
    EXPECT_EQ(counter->GetCurrency(), 0);
    counter->OnCurrency(-5);  // the counter itself sets no floor
    EXPECT_EQ(counter->GetCurrency(), -5);
    EXPECT_EQ(Shown(currencyText), "-5");
    EXPECT_EQ(Files::Storage::GetInt("values.currency"), 100);
    // Reset reads the balance back from storage, so the unsaved changes of -100 and -5 are lost
    // and the stored 100 returns.
    counter->Reset();
    EXPECT_EQ(counter->GetCurrency(), 100);
}

TEST_F(CounterTest, MenuSavesTheRunUnlessItWasLeftFromGame) {
    struct Case {
        const char* name;
        State from;
        int expectedBalance;
    };
    const Case cases[] = {
        {"from a paused run", State::GAME, 0},
        {"from the finish screen", State::FINISH, 7},
        {"from the revive screen", State::REVIVE, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        Build();
        Enter(State::GAME);
        counter->OnCurrency(7);
        // Enter moves the old state into p, so after the next line p holds c.from and OnMenu can
        // tell how the run ended. Coming from GAME, the 7 earned is discarded; otherwise it is
        // saved.
        Enter(c.from);
        Enter(State::MENU);
        counter->OnMenu();
        EXPECT_EQ(counter->GetCurrency(), c.expectedBalance);
        EXPECT_EQ(counter->reset, 2);
        runtime.ResetScene();
    }
}

TEST_F(CounterTest, RevivesAreTwoPerRunAndARevivedRunKeepsItsScore) {
    SetMultiplier(1);
    Build();
    Enter(State::MENU);
    counter->OnMenu();
    // Passing through PREPARE leaves it in p when OnGame is called, which makes this a new run and
    // not a revived one.
    Enter(State::PREPARE);
    Enter(State::GAME);
    counter->OnGame();
    EXPECT_EQ(counter->reset, 2);
    counter->OnScore(300);
    // Each round is a loss, a revive and a return to GAME. It uses up one revive, 2 to 1 and then
    // 1 to 0, and the 300 points stay.
    for (int expected : {1, 0}) {
        Enter(State::LOSE);
        counter->OnLose();
        Enter(State::REVIVE);
        counter->OnRevive();
        Enter(State::GAME);
        counter->OnGame();
        EXPECT_EQ(counter->reset, expected);
        EXPECT_EQ(counter->values.score.current, 300);
    }
    // A new run from the finish screen starts from zero with two revives again.
    Enter(State::FINISH);
    counter->OnFinish();
    Enter(State::GAME);
    counter->OnGame();
    EXPECT_EQ(counter->values.score.current, 0);
    // The finished run's 300 survives as the best score although the current score has gone back
    // to zero.
    EXPECT_EQ(counter->values.score.best, 300);
    EXPECT_EQ(counter->reset, 2);
}
TEST_F(CounterTest, GemIconTurnsSteadilyAndOnceAfterEachCreation) {
    Build();
    auto* display = Node<Files::App::Misc::UIDisplayCurrency>("Display");
    display->icon = Node<Files::CompnentNode>("Icon");
    // The display and icon are made after Build, so they need a flush of their own before they
    // turn.
    runtime.GetScene().FlushAwake();
    Frame();
    auto turned = [&] { return Files::Node_Rotation::GetRotationZ(display->icon); };
    Wait(0.5f);
    // At 10 degrees a second, half a second gives 5 degrees and a further second 15. The tolerance
    // of 0.5 degrees allows about three frames of timing error.
    EXPECT_NEAR(turned(), 5.0f, 0.5f);
    Wait(1.0f);
    EXPECT_NEAR(turned(), 15.0f, 0.5f);
    // Taken down and made live again, it still turns 10 degrees a second, not 20.
    display->Destroy(true);
    display->Create(true);
    Wait(1.0f);
    // The angle carries on from about 15. One rotation adds 10 and gives 25; a leftover one
    // running beside the new one would give about 35.
    EXPECT_NEAR(turned(), 25.0f, 0.7f);
}

TEST_F(CounterTest, CashTextMirrorsTheGameCurrencyText) {
    Build();
    Engine::GameObject* object = runtime.GetScene().CreateObject("Cash");
    auto* script = object->AddComponent<Files::App::Misc::currency>();
    // Both links are set before the flush, so the script has its target and its source when it
    // wakes.
    script->Cash = runtime.GetScene().CreateObject("CashText", object);
    script->gamecurrency = currencyText->gameObject;
    auto* cash = script->Cash->AddComponent<Engine::Text>();
    runtime.GetScene().FlushAwake();
    Enter(State::GAME);
    counter->OnCurrency(42);
    // The counter changes only its own text; the script copies it to the cash text during a frame.
    // The balance started at 0, so 42 is shown.
    Frame();
    EXPECT_EQ(cash->GetText(), "42");
}
}  // namespace
}  // namespace GameTest
