// The advertising wrapper: one instance per application, the services started with its
// settings, nothing shown before the service runs, the game standing still under a video, and
// the consent answers in the preferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/displays/Displays.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "game/AdWrapper.h"
#include "tests/game/RewardsFixture.h"

namespace GameTest {
namespace {
using Files::App::AdWrapper;

// The pointers are borrowed: the service belongs to the runtime and the wrapper to the scene, so
// the fixture deletes neither.
class AdsTest : public RewardsFixture {
  protected:
    Engine::Ads* service = nullptr;
    AdWrapper* wrapper = nullptr;
    int paid = 0;

    // The wrapper is assigned only when Build runs the callback, and StartUp comes after it so
    // that the wrapper is already in the scene when the game starts.
    void SetUp() override {
        service = runtime.Find<Engine::Ads>();
        Build([this] { wrapper = Content::Displays::BuildServices(scene, controller); });
        StartUp();
    }
    void ShowRewarded() {
        wrapper->ShowRewardedVideo([this] { ++paid; });
    }
};

TEST_F(AdsTest, TheFirstWrapperStartsTheServiceAndLaterOnesRemoveThemselves) {
    EXPECT_EQ(AdWrapper::Instance(), wrapper);
    EXPECT_TRUE(AdWrapper::initialized);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->AppId(), wrapper->video.gameId);
    EXPECT_TRUE(service->Loaded().count("Android_Rewarded"));
    EXPECT_TRUE(service->Loaded().count("Android_Interstitial"));

    // A second wrapper on its own object wakes in FlushAwake. The frame after it is needed because
    // the object is removed at the end of a frame, not at once.
    Engine::GameObject* second = scene.CreateObject("Services2");
    second->AddComponent<AdWrapper>();
    scene.FlushAwake();
    Frame();
    EXPECT_EQ(AdWrapper::Instance(), wrapper);
    EXPECT_EQ(scene.Find("Services2"), nullptr) << "gone at the end of its first frame";
}

TEST_F(AdsTest, OnlyACompletedRewardedVideoRunsTheActionAndEachPlacementIsShownByName) {
    ShowRewarded();
    EXPECT_TRUE(wrapper->rewardPending);
    EXPECT_EQ(paid, 0) << "the report comes on a later frame";
    Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(wrapper->rewardPending);

    wrapper->ShowInterstitialAd();
    Frame();
    EXPECT_EQ(paid, 1) << "an interstitial pays nothing";

    // A skipped video still counts as shown but must not run the action, so the total stays at the
    // 1 earned above.
    service->SetOutcome(Engine::AdOutcome::Skip);
    ShowRewarded();
    Frame();
    EXPECT_EQ(paid, 1);
    controller->SHowInterAd();
    Frame();
    // Four requests give four names in order: completed rewarded, interstitial, skipped rewarded,
    // and the interstitial asked for through the controller.
    EXPECT_EQ(service->Shown().Kept(),
              (std::vector<std::string>{"Android_Rewarded", "Android_Interstitial", "Android_Rewarded",
                                        "Android_Interstitial"}));
}

TEST_F(AdsTest, GameTimeStandsStillUnderAVideoUntilItReports) {
    Engine::Ads::Callback report;
    // This presenter keeps the callback instead of answering, so the test decides when the video
    // ends. It writes to a local by reference and must not run after the test body returns.
    service->presenter = [&](const std::string&, Engine::Ads::Callback done) { report = std::move(done); };
    // Half speed instead of the default 1, so that a wrapper resetting the scale to a fixed 1
    // would fail the check below.
    runtime.time.timeScale = 0.5f;
    ShowRewarded();
    Frames(20);
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 0.0f);
    ASSERT_TRUE(report);
    report(Engine::AdResult::Completed);
    report(Engine::AdResult::Completed);
    Frame();
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 0.5f) << "back to what it was";
    Frames(5);
    EXPECT_EQ(paid, 1) << "a report heard twice pays once";
}

// This test uses no fixture: the runtime is its own and StartUp is never called, so both requests
// below meet a service that is not running.
TEST(AdsWithoutService, NothingIsShownBeforeTheServiceRunsAndTheGameGoesOn) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.GetScene();
    auto* wrapper = scene.CreateObject("Services")->AddComponent<AdWrapper>();
    scene.FlushAwake();
    int paid = 0;
    wrapper->ShowRewardedVideo([&] { ++paid; });
    wrapper->ShowInterstitialAd();
    EXPECT_FALSE(wrapper->rewardPending);
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 1.0f);
    EXPECT_EQ(paid, 0);
    // The instance is static and outlives this runtime, so disposing of the scene has to clear it
    // or a later test would find a dead wrapper.
    scene.DisposeAll();
    EXPECT_EQ(AdWrapper::Instance(), nullptr);
}

TEST_F(AdsTest, ConsentAnswersAreStoredAsOneForAcceptAndTwoForDeny) {
    Engine::Prefs* prefs = runtime.Find<Engine::Prefs>();
    // A missing key means no answer yet, which is why deny is stored as 2 and not left out.
    EXPECT_FALSE(prefs->HasKey("UserConsent"));
    EXPECT_FALSE(prefs->HasKey("CcpaConsent"));
    wrapper->SetUserConsent(true);
    wrapper->SetCCPAConsent(false);
    EXPECT_EQ(prefs->GetInt("UserConsent"), 1);
    EXPECT_EQ(prefs->GetInt("CcpaConsent"), 2);
    // The answers are swapped the second time, so each key takes both values and a mix-up of the
    // two keys would show.
    wrapper->SetUserConsent(false);
    wrapper->SetCCPAConsent(true);
    EXPECT_EQ(prefs->GetInt("UserConsent"), 2);
    EXPECT_EQ(prefs->GetInt("CcpaConsent"), 1);
}
}  // namespace
}  // namespace GameTest
