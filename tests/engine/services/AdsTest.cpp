// The local advertising service: outcomes, and reports that always arrive on a later update.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Ads.h"

using namespace Engine;

namespace {
// Starts each test with an initialised service and gathers reports in results. Tests compare the
// whole list, so a missing, repeated or reordered report fails.
struct AdsFixture : ::testing::Test {
    void SetUp() override {
        SetLogEnabled(false);
        ads.Initialize("1234567");
    }
    void TearDown() override { SetLogEnabled(true); }
    // The callback writes into the fixture through this, so it must not be called after the test
    // has ended.
    Ads::Callback Record() {
        return [this](AdResult r) { results.push_back(r); };
    }
    Ads ads;
    std::vector<AdResult> results;
};
}  // namespace

TEST_F(AdsFixture, EachOutcomeIsReportedOnceOnTheNextUpdate) {
    struct Case {
        AdOutcome outcome;
        bool loaded;
        AdResult result;
    };
    // Unavailable is the one outcome that leaves the video unloaded. Showing it anyway is allowed
    // and ends in Failed, the same report as a loaded video that fails.
    const Case cases[] = {
        {AdOutcome::Complete, true, AdResult::Completed},
        {AdOutcome::Skip, true, AdResult::Skipped},
        {AdOutcome::Fail, true, AdResult::Failed},
        {AdOutcome::Unavailable, false, AdResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.outcome));
        results.clear();
        // Set before loading, because the outcome also decides what IsLoaded answers.
        ads.SetOutcome(c.outcome);
        ads.Load("rewardedVideo");
        EXPECT_EQ(ads.IsLoaded("rewardedVideo"), c.loaded);
        ads.Show("rewardedVideo", Record());
        EXPECT_TRUE(results.empty()) << "reported from inside Show";
        EXPECT_TRUE(ads.IsShowing());
        ads.Update();
        EXPECT_EQ(results, std::vector<AdResult>{c.result});
        EXPECT_FALSE(ads.IsShowing());
        // A second update with nothing pending shows that the report was removed once delivered.
        ads.Update();
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(AdsFixture, BeforeInitialisationNothingIsLoadedAndShowingFails) {
    // Separate from the fixture's service, which SetUp has already initialised.
    Ads fresh;
    EXPECT_FALSE(fresh.IsLoaded("video"));
    // The optional keeps "no report yet" apart from every possible result, including Failed.
    std::optional<AdResult> got;
    fresh.Show("video", [&](AdResult r) { got = r; });
    EXPECT_FALSE(got);
    fresh.Update();
    EXPECT_EQ(got, AdResult::Failed);
}

TEST_F(AdsFixture, AVideoShownFromAReportIsReportedAFrameLater) {
    ads.Show("interstitial", [&](AdResult r) {
        results.push_back(r);
        ads.SetOutcome(AdOutcome::Skip);
        // Show is called here while Update is delivering a report. The new video has to wait for
        // the following update, so the first one leaves a single result and the list of pending
        // videos must bear being added to during delivery.
        ads.Show("rewardedVideo", Record());
    });
    ads.Update();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Completed});
    ads.Update();
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Completed, AdResult::Skipped}));
    EXPECT_EQ(ads.Shown().Kept(), (std::vector<std::string>{"interstitial", "rewardedVideo"}));
}

TEST_F(AdsFixture, AVideoWithALengthStaysOnScreenThatManyFramesAndKeepsItsOrder) {
    ads.SetLength(3);
    ads.Show("rewardedVideo", Record());
    // Changed after the first Show and before the second. The first video keeps the outcome it was
    // shown with, which is why the results are Completed and then Skipped.
    ads.SetOutcome(AdOutcome::Skip);
    ads.Show("interstitial", Record());
    // With a length of 3 the first three updates only pass time and the fourth reports. Both
    // videos were shown before the first update, so they finish together, in the order they were
    // shown.
    for (int frame = 0; frame < 3; ++frame) {
        ads.Update();
        EXPECT_TRUE(results.empty()) << "reported after " << frame + 1 << " updates";
        EXPECT_TRUE(ads.IsShowing());
    }
    ads.Update();
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Completed, AdResult::Skipped}));
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsFixture, APresenterDecidesAndItsReportStillWaitsForUpdate) {
    std::vector<std::string> presented;
    Ads::Callback finish;
    ads.SetOutcome(AdOutcome::Fail);  // ignored while a presenter shows the videos
    ads.presenter = [&](const std::string& placement, Ads::Callback done) {
        presented.push_back(placement);
        // Keeping the callback lets the test decide when the video ends, apart from any update.
        finish = std::move(done);
    };
    ads.Show("rewardedVideo", Record());
    EXPECT_EQ(presented, std::vector<std::string>{"rewardedVideo"});
    ads.Update();
    EXPECT_TRUE(results.empty()) << "the video is still playing";
    EXPECT_TRUE(ads.IsShowing());

    // Called outside Update, yet the result is only stored: game code hears of it from the next
    // Update, as it does without a presenter.
    finish(AdResult::Skipped);
    finish(AdResult::Completed);  // a second report of the same video is ignored
    EXPECT_TRUE(results.empty());
    ads.Update();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
    EXPECT_FALSE(ads.IsShowing());
}
