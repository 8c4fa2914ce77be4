// What rewarded videos pay, through the real advertising service: the stored reward kind, one
// payment per completed video and none for a skipped or failed one; and the mission reward
// popup, which pays the mission's gems once and leads to FINISH with the next mission current.
#include <gtest/gtest.h>

#include <string>

#include "content/displays/Displays.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "framework/Pool.h"
#include "framework/Storage.h"
#include "framework/entities/Button.h"
#include "game/AdWrapper.h"
#include "game/rewards/CurrencyMission.h"
#include "game/screens/ScreenRevive.h"
#include "tests/game/RewardsFixture.h"

namespace GameTest {
namespace {
using Engine::AdOutcome;

// Follows a reward from its choice or a completed mission to the gem balance, the stored lives and
// the controller's state. SetUp wires the displays to the controller before start-up, so the first
// frame already finds them. A test names a reward through CallRewardedAd, which stores a number
// under RewardAwardKey; Video then sets the outcome, asks for the video and steps the frames in
// which the report arrives. Balances are compared with one read beforehand, because payments add
// up on the same counter within a test.
class RewardsTest : public RewardsFixture {
  protected:
    Engine::Ads* service = nullptr;
    Engine::Prefs* prefs = nullptr;
    Engine::GameObject* lifePanel = nullptr;
    Files::App::Screens::ScreenRevive* revive = nullptr;
    Files::App::Popups::CurrencyMission* popup = nullptr;

    void SetUp() override {
        service = runtime.Find<Engine::Ads>();
        prefs = runtime.Find<Engine::Prefs>();
        Build([this] {
            AddBall();
            lifePanel = scene.CreateObject("LivesPanel");
            // The controller gets the panel here because the cash reward is expected to hide it;
            // the first test reads this same object's active flag.
            controller->screens.GetLifePanel = lifePanel;
            Content::Displays::BuildServices(scene, controller);
            revive = Add<Files::App::Screens::ScreenRevive>("Revive", false, canvas);
            revive->controller = controller;
            revive->sg = game;
            revive->audio.revive = revive->gameObject->AddComponent<Engine::AudioSource>();
            controller->screens.revive = revive;
            popup = Content::Displays::BuildMissionReward(scene, canvas, controller);
        });
        StartUp();
        // Written after start-up, so three lives is the baseline whatever start-up itself stored.
        prefs->SetInt("TotalLives", 3);
    }

    // One video of the reward chosen last, ending as `outcome`; its report comes a frame later.
    void Video(AdOutcome outcome) {
        // The outcome goes in before the request, so that this video and not the next one ends
        // with it.
        service->SetOutcome(outcome);
        controller->ReviveReward();
        // Two frames are one more than the report needs, so a payment has been made by the time
        // the caller reads the balance.
        Frames(2);
    }
    int Gems() const { return counter->values.currency; }
};

TEST_F(RewardsTest, ACompletedVideoPaysTheStoredRewardAndAnEndedEarlyOneNothing) {
    struct Case {
        const char* choice;  // nullptr: no choice was ever made
        AdOutcome outcome;
        int lives, gems;
        bool panelShown;
    };
    // Just the first and third rows pay: cash takes the lives from 3 to 10 and hides the panel,
    // gems add 100 and leave both alone. The last row completes a video without a stored choice
    // and must change nothing.
    for (const Case& c : {Case{"cash_reward", AdOutcome::Complete, 10, 0, false},
                          Case{"cash_reward", AdOutcome::Skip, 3, 0, true},
                          Case{"gem_reward", AdOutcome::Complete, 3, 100, true},
                          Case{"gem_reward", AdOutcome::Fail, 3, 0, true},
                          Case{"gem_reward", AdOutcome::Unavailable, 3, 0, true},
                          Case{nullptr, AdOutcome::Complete, 3, 0, true}}) {
        SCOPED_TRACE(std::string(c.choice ? c.choice : "no choice") + " / " + Engine::ToString(c.outcome));
        // Without this the last row, which makes no choice, would find the gem choice of the row
        // before it and be paid 100.
        prefs->DeleteKey(Files::App::GameController::RewardAwardKey);
        prefs->SetInt("TotalLives", 3);
        lifePanel->SetActive(true);
        // The balance is not reset between rows, so from the fourth row on it still holds the
        // third row's 100 gems.
        const int gems = Gems();
        if (c.choice) controller->CallRewardedAd(c.choice);
        Video(c.outcome);
        EXPECT_EQ(prefs->GetInt("TotalLives"), c.lives);
        EXPECT_EQ(Gems() - gems, c.gems);
        EXPECT_EQ(lifePanel->ActiveSelf(), c.panelShown);
        // The flag has to drop for failed and skipped videos too, or it would carry over into the
        // next request.
        EXPECT_FALSE(Files::App::AdWrapper::Instance()->rewardPending);
    }
}

TEST_F(RewardsTest, EachCompletedVideoPaysOnceAndTheChoiceStays) {
    controller->CallRewardedAd("gem_reward");
    // The named choice is kept as a number: 3 for gems, 4 for the revive in the next test.
    EXPECT_EQ(prefs->GetInt(Files::App::GameController::RewardAwardKey), 3);
    const int gems = Gems();
    Video(AdOutcome::Complete);
    // Half a second more, in which a repeated payment would show.
    Frames(30);
    EXPECT_EQ(Gems(), gems + 100) << "one payment per video";
    EXPECT_EQ(Files::Storage::GetInt("values.currency"), gems + 100) << "and it is saved";
    // No new choice is made here, so the second payment rests on the 3 still stored.
    Video(AdOutcome::Complete);
    EXPECT_EQ(Gems(), gems + 200) << "a later video without a new choice pays the same again";
    EXPECT_EQ(service->Shown().Kept(), (std::vector<std::string>{"Android_Rewarded", "Android_Rewarded"}));
}

TEST_F(RewardsTest, TheReviveRewardContinuesTheRunOnlyForACompletedVideo) {
    // Skip comes first: its branch puts the offer away and returns to the menu, from where the
    // completed pass enters REVIVE afresh.
    for (AdOutcome outcome : {AdOutcome::Skip, AdOutcome::Complete}) {
        SCOPED_TRACE(Engine::ToString(outcome));
        controller->ChangeState(State::REVIVE);
        ASSERT_TRUE(revive->states.create);
        controller->CallRewardedAd("revive_reward");
        EXPECT_EQ(prefs->GetInt(Files::App::GameController::RewardAwardKey), 4);
        Video(outcome);
        Seconds(0.5);
        if (outcome == AdOutcome::Skip) {
            EXPECT_EQ(controller->state, State::REVIVE) << "the offer stays as it was";
            EXPECT_FALSE(controller->IsPause());
            // A skipped video leaves the offer up, so the test hides it and lets the exit finish
            // before changing state.
            revive->Hide();
            Seconds(0.5);
            controller->ChangeState(State::MENU);
            continue;
        }
        EXPECT_EQ(controller->state, State::PREPARE) << "through GAME, which counts the revive";
        EXPECT_EQ(controller->p, State::GAME);
        EXPECT_TRUE(controller->IsPause()) << "waiting for the first touch";
        EXPECT_EQ(counter->reset, 1);
    }
}

TEST_F(RewardsTest, TheMissionRewardPaysTheMissionsGemsOnceAndLeadsToFinish) {
    controller->ChangeState(State::PREPARE);
    controller->ChangeState(State::GAME);
    Files::App::Misc::Mission& mission = CurrentMission();
    // Index and reward are copied now, since the current mission is a different one by the end of
    // the test.
    const int index = mission.index;
    const int reward = mission.values.currency;
    // With a reward of 0 every balance check below would pass without a payment.
    ASSERT_GT(reward, 0);
    mission.ChangeState(Files::App::Misc::Mission::State::COMPLETE);
    const int gems = Gems();
    // Slow motion is set just before the loss, so the later check can tell that the reward brought
    // normal speed back.
    runtime.time.timeScale = 0.5f;
    controller->ChangeState(State::LOSE);
    Seconds(0.2);
    ASSERT_TRUE(popup->states.create) << "a completed mission's loss shows the reward";
    EXPECT_EQ(controller->state, State::LOSE);
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 1.0f) << "no slow motion under the reward";

    // Seconds since the loss at each check: 0.2 popup up, 1.7 unpaid, 2.3 paid with gems in
    // flight, 2.7 button fading in, 3.5 button usable and gems gone, 6.5 still paid once.
    Seconds(1.5);
    EXPECT_EQ(Gems(), gems) << "paid in the middle of the show, not before";
    Seconds(0.6);
    EXPECT_EQ(Gems(), gems + reward);
    EXPECT_EQ(controller->elements->currency->Count(), 100) << "with a shower of gems";
    Files::Entities::Button* close = popup->buttons.close;
    // Both conditions are needed: during the fade the button already counts as created but must
    // not yet take a click.
    const auto usable = [close] { return close->gameObject->ActiveInHierarchy() && close->IsInteractable(); };
    EXPECT_FALSE(usable());
    Seconds(0.4);
    EXPECT_TRUE(close->states.create) << "fading in";
    EXPECT_FALSE(usable());
    Seconds(0.8);
    EXPECT_TRUE(usable()) << "the close button is usable after 3 s";
    EXPECT_EQ(controller->elements->currency->Count(), 0) << "every gem went back to its pool";
    Seconds(3);
    EXPECT_EQ(Gems(), gems + reward) << "once";
    EXPECT_EQ(Files::Storage::GetInt("values.currency"), gems + reward);
    EXPECT_EQ(controller->state, State::LOSE) << "the popup waits for its button";

    popup->buttons.close->OnPointerClick();
    Seconds(0.6);
    EXPECT_FALSE(popup->states.create);
    EXPECT_EQ(controller->state, State::FINISH);
    EXPECT_EQ(missions->GetCurrentMissionIndex(), index + 1) << "the next mission is current";
    // COMPLETE was forced on the finished mission alone; its successor has to start out
    // unfinished.
    EXPECT_EQ(CurrentMission().state, Files::App::Misc::Mission::State::NORMAL);
    EXPECT_EQ(Gems(), gems + reward);
}
}  // namespace
}  // namespace GameTest
