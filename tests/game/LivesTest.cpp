// Lives: seeding, the refill while running, the grant for time spent away (cold start and
// background), clock changes, the countdown texts and the facade's guards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FrameLoop.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/DataMaster.h"
#include "game/GameManagerLife.h"
#include "game/LifeController.h"
#include "game/TimedRewards.h"

namespace {
using Tallow::Package::LifeController;
using Tallow::Package::TimedRewards;

class LivesTest : public ::testing::Test {
  protected:
    static constexpr double Start = 1'700'000'000.0;

    Engine::Runtime runtime;
    Engine::Prefs* prefs = runtime.Provide(std::make_unique<Engine::Prefs>(":memory:"));
    Engine::FrameLoop loop;
    TimedRewards* keeper = nullptr;
    DataMaster* data = nullptr;
    LifeController* panel = nullptr;
    Engine::Text* timerText = nullptr;
    Engine::Text* livesText = nullptr;

    LivesTest() { runtime.clock.Simulate(Start); }

    // The keeper object of the scene (keeper and DataMaster) and the lives panel, as content
    // builds them; nothing has run a frame yet.
    void Build() {
        Engine::Scene& scene = runtime.GetScene();
        Engine::GameObject* object = scene.CreateObject("Lives");
        keeper = object->AddComponent<TimedRewards>();
        data = object->AddComponent<DataMaster>();
        keeper->TotalLife = 10;
        keeper->maxTime = 180;
        Engine::GameObject* ui = scene.CreateObject("LifePanel");
        timerText = scene.CreateObject("Timer", ui)->AddComponent<Engine::Text>();
        livesText = scene.CreateObject("Lives", ui)->AddComponent<Engine::Text>();
        panel = ui->AddComponent<LifeController>();
        panel->timer = timerText;
        panel->livesTxt = livesText;
        scene.FlushAwake();
    }

    // Start for every behaviour: what happens before the first frame.
    void BeforeFirstFrame() { runtime.GetScene().RunStarts(); }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) loop.Step(runtime, seconds);
    }
    // Whole seconds of play, in frames of a quarter second.
    void Play(int seconds) { Frames(seconds * 4, 0.25f); }

    void Quit() {
        loop.PostQuit();
        loop.DispatchApplicationEvents(runtime);
        runtime.ResetScene();
        loop.Reset();
    }
    void Background(double seconds) {
        loop.PostPause(true);
        loop.DispatchApplicationEvents(runtime);
        runtime.clock.Advance(seconds);
        loop.PostPause(false);
        loop.DispatchApplicationEvents(runtime);
    }

    int Lives() const { return prefs->GetInt("TotalLives", -99); }
};

TEST_F(LivesTest, FirstStartSeedsTenLivesAndRunsNoCountdown) {
    Build();
    EXPECT_EQ(Lives(), 10);
    Play(200);
    EXPECT_EQ(Lives(), 10);
    EXPECT_FLOAT_EQ(keeper->time, 0.0f);
    EXPECT_EQ(livesText->GetText(), "10/10");
    EXPECT_EQ(timerText->GetText(), "");
}

TEST_F(LivesTest, ClosedAwayAndReopenedGrantsWholePeriodsBeforeTheFirstFrame) {
    prefs->SetInt("TotalLives", 7);
    Build();
    Play(100);
    EXPECT_EQ(Lives(), 7);
    EXPECT_NEAR(keeper->time, 100.0f, 0.01f);
    Quit();
    EXPECT_EQ(prefs->GetInt("BARSTATE"), 100);
    EXPECT_TRUE(prefs->HasKey("sysString"));

    runtime.clock.Advance(400);
    Build();
    BeforeFirstFrame();
    EXPECT_EQ(Lives(), 9);
    // The 40 s left over are not carried at a cold start: the keeper restored its period
    // before the away-time grant ran.
    EXPECT_NEAR(keeper->time, 100.0f, 0.01f);
    Frames(1);
    EXPECT_EQ(livesText->GetText(), "9/10");
}

TEST_F(LivesTest, BackgroundCarriesTheRemainderIntoTheRunningPeriod) {
    prefs->SetInt("TotalLives", 7);
    Build();
    Play(100);
    Background(400);
    EXPECT_EQ(Lives(), 9);
    EXPECT_NEAR(keeper->time, 140.0f, 0.01f);
    EXPECT_EQ(data->secondsLeft, 0);
    // 40 s more finish the period and grant the tenth life; the full keeper stops counting.
    Play(41);
    EXPECT_EQ(Lives(), 10);
    EXPECT_EQ(prefs->GetInt("BARSTATE"), 0);
    EXPECT_FLOAT_EQ(keeper->time, 0.0f);
}

TEST_F(LivesTest, AwayTimeGrantsAreCappedAndCountClockChanges) {
    struct Case {
        const char* name;
        int lives;
        double away;  // seconds the clock moved between quit and restart
        int expectedLives;
        int expectedBar;
        float expectedTime;
        int expectedLeft;  // away time past the whole periods, waiting for the next resume
    };
    const Case cases[] = {
        {"2000 s fills up and restarts the period", 3, 2000, 10, 0, 0.0f, 0},
        {"clock set back 600 s counts three periods", 3, -600, 6, 50, 50.0f, 60},
        {"less than a period grants nothing", 3, 179, 3, 50, 50.0f, 179},
        {"exactly one period grants one", 3, 180, 4, 50, 50.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        prefs->SetInt("TotalLives", c.lives);
        Build();
        Play(50);
        Quit();
        runtime.clock.Advance(c.away);
        Build();
        BeforeFirstFrame();
        EXPECT_EQ(Lives(), c.expectedLives);
        EXPECT_EQ(prefs->GetInt("BARSTATE"), c.expectedBar);
        EXPECT_NEAR(keeper->time, c.expectedTime, 0.01f);
        EXPECT_EQ(data->secondsLeft, c.expectedLeft);
        runtime.ResetScene();
    }
}

TEST_F(LivesTest, NoSavedMomentMeansNoAwayGrant) {
    prefs->SetInt("TotalLives", 3);
    prefs->SetString("sysString", "yesterday");
    Build();
    BeforeFirstFrame();
    EXPECT_EQ(Lives(), 3);
}

TEST_F(LivesTest, KeeperRefillsWhileRunningAndCutsBackAboveTheMaximum) {
    prefs->SetInt("TotalLives", 8);
    Build();
    Play(181);
    EXPECT_EQ(Lives(), 9);
    // The period restarts from 0 after a grant, not from the overshoot.
    EXPECT_LT(keeper->time, 1.5f);

    panel->giveLife();  // the video reward
    keeper->TotalLife = 5;
    Frames(1);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesTest, PanelCountsDownToTheNextLife) {
    prefs->SetInt("TotalLives", 7);
    Build();
    Play(55);
    // 180 - 55 s, less the frame that drew it.
    EXPECT_EQ(timerText->GetText(), "02 : 05");
    EXPECT_EQ(livesText->GetText(), "7/10");
}

TEST_F(LivesTest, TheCountdownGoesWhenTheLivesAreFull) {
    prefs->SetInt("TotalLives", 9);
    Build();
    Play(10);
    EXPECT_EQ(timerText->GetText(), "02 : 50");
    panel->giveLife();  // the video reward fills the lives at once
    Frames(1);
    EXPECT_EQ(livesText->GetText(), "10/10");
    EXPECT_EQ(timerText->GetText(), "");
}

TEST(LivesCountdownText, RoundsSecondsAndCarriesSixty) {
    const std::pair<float, const char*> cases[] = {
        {125.4f, "02 : 05"}, {59.6f, "01 : 00"}, {179.9f, "03 : 00"},
        {0.4f, "00 : 00"},   {61.0f, "01 : 01"}, {-0.01f, "00 : 00"},  // the period's last frame overshooting
    };
    for (const auto& [secs, text] : cases) EXPECT_EQ(LifeController::FormatCountdown(secs), text) << secs;
}

TEST_F(LivesTest, DeductionLargerThanTheLivesIsIgnored) {
    prefs->SetInt("TotalLives", 2);
    Build();
    GameManagerLife* lives = GameManagerLife::Instance();
    lives->DeductLife(3);
    EXPECT_EQ(lives->getAvailableLives(), 2);
    lives->DeductLife(2);
    EXPECT_EQ(lives->getAvailableLives(), 0);
    // Lives are a count: one more taken at none stays at none (never "-1/10" on screen).
    keeper->deductLife();
    EXPECT_EQ(lives->getAvailableLives(), 0);
    EXPECT_EQ(prefs->GetInt("TotalLives"), 0);
    lives->fillAllLives();
    EXPECT_EQ(lives->getAvailableLives(), 10);
}

TEST_F(LivesTest, SecondKeeperRemovesItselfAndOnDemandKeeperWorksAlone) {
    Build();
    TimedRewards* first = keeper;
    Engine::GameObject* later = runtime.GetScene().CreateObject("LaterScene");
    later->AddComponent<TimedRewards>();
    runtime.GetScene().FlushAwake();
    EXPECT_EQ(TimedRewards::instance(), first);
    EXPECT_TRUE(later->IsDisposed());

    runtime.ResetScene();
    TimedRewards* made = TimedRewards::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->gameObject->GetComponent<TimedRewards>(), nullptr);
    EXPECT_EQ(GameManagerLife::Instance()->getAvailableLives(), 10);
}

TEST_F(LivesTest, CoinsAreTheirOwnKey) {
    GameManagerLife* lives = GameManagerLife::Instance();
    lives->SetCoin(30, true);
    lives->SetCoin(5, false);
    EXPECT_EQ(lives->GetCoin(), 25);
    EXPECT_EQ(prefs->GetInt("coins"), 25);
    lives->RestCoin();
    EXPECT_EQ(lives->GetCoin(), 0);
}
}  // namespace
