// Sharing a score: the capture screen opened from either share button of the finish screen,
// its close that answers only after 1.1 s, the card's flight onto the button that opened it
// and its pulse there, the gold best panel with the "High Score" it writes, the recorder that
// follows play, and the card saved as a picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "framework/Capture.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Scale.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/DisplayScore.h"
#include "game/screens/ScreenCapture.h"
#include "game/screens/ShareCard.h"
#include "game/screens/ShareRecorder.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
using Files::App::Misc::DisplayScore;
using Files::App::Screens::ScreenCapture;
using Files::Entities::Button;

// Loses a run to reach the finish screen, opens the capture screen from there and follows the card
// back to its button; the best panel, the recorder and the picture writer are then tested
// directly. SetUp changes the share counter only after the loop has built the finish screen.
// EnterFinish waits out that screen's entrance, so a share button can be pressed right after it.
// The two card tests run the same steps in CardRestsOnItsOpener and differ only in the button
// used.
class ShareTest : public MenuLoopFixture {
  protected:
    ScreenCapture* capture = nullptr;

    void SetUp() override {
        BuildLoop();
        capture = controller->screens.capture;
        ASSERT_NE(capture, nullptr);
        // The share offer wins every showing, so both share buttons are on screen.
        finish->counterShareButton = 0;
    }

    void EnterFinish(std::int32_t score) {
        StartRun();
        LoseWith(score);
        ASSERT_EQ(controller->state, State::FINISH);
        Seconds(1.2f);
    }

    float CardScale() const { return Files::Node_Scale::GetScale(capture->element); }
    void CardRestsOnItsOpener(bool second);
};

TEST_F(ShareTest, TheCloseAnswersOnlyAfterOnePointOneSecondsAndLeadsBackToTheFinishScreen) {
    EnterFinish(150);
    Press(finish->buttons.share1);
    EXPECT_EQ(controller->state, State::CAPTURE);
    // One frame is enough for the capture screen to be up, since it opens over the finish screen
    // without waiting for an exit.
    Frames(1);
    EXPECT_TRUE(capture->states.create);
    EXPECT_TRUE(finish->states.create) << "the finish screen stays up under it";
    ASSERT_NE(capture->audio.capture, nullptr);
    EXPECT_TRUE(capture->audio.capture->IsPlaying()) << "the shutter";
    // The first press comes about 1.0 s after opening, just short of the 1.1 s, and the second
    // about 1.5 s after it. At that point the limit has passed and the state is still CAPTURE, so
    // the early press was dropped and not merely delayed.
    Seconds(1.0f);
    Press(capture->buttons.close);
    Seconds(0.5f);
    EXPECT_EQ(controller->state, State::CAPTURE) << "too early";
    Press(capture->buttons.close);
    Seconds(0.6f);
    EXPECT_EQ(controller->state, State::FINISH);
    EXPECT_FALSE(capture->states.create);
    EXPECT_TRUE(finish->states.create);
}

// The card flies to the button that opened the capture, rests there at 0.15 and pulses to
// 0.18 until the finish screen's exit takes it. Each run is its own fixture: a second lost run
// would complete the first mission and bring its reward popup instead.
void ShareTest::CardRestsOnItsOpener(bool second) {
    EnterFinish(150);
    // The flag picks share1; otherwise the card belongs to the share offer's own button.
    Button* opener = second ? finish->buttons.share1 : finish->buttons.share;
    ASSERT_TRUE(opener->states.create);
    Press(opener);
    Seconds(1.5f);
    Press(capture->buttons.close);
    // Time for the card to complete its flight before its parent and scale are read.
    Seconds(0.45f);
    // The card becomes a child of its opener, so it goes wherever that button goes.
    EXPECT_EQ(capture->element->gameObject->Parent(), opener->gameObject);
    EXPECT_NEAR(CardScale(), ScreenCapture::kRestScale, 0.01);
    // The starting values lie outside the pulse on both sides, so the first frame replaces them: 1
    // is above 0.18 and 0 below 0.15.
    float low = 1, high = 0;
    // Two seconds of frames, in which the pulse has to reach both of its ends.
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        low = std::min(low, CardScale());
        high = std::max(high, CardScale());
    }
    EXPECT_NEAR(low, ScreenCapture::kRestScale, 0.005);
    EXPECT_NEAR(high, ScreenCapture::kPulseScale, 0.005);
    EXPECT_TRUE(capture->element->states.create);
    finish->OnMenu();
    Seconds(2.0f);
    ASSERT_EQ(controller->state, State::MENU);
    EXPECT_FALSE(capture->element->states.create) << "the finish screen's exit takes the card";
}

TEST_F(ShareTest, TheCardRestsAndPulsesOnTheSecondShareButtonWhenThatOpenedIt) {
    CardRestsOnItsOpener(true);
}

TEST_F(ShareTest, TheCardRestsAndPulsesOnTheShareOfferWhenThatOpenedIt) {
    CardRestsOnItsOpener(false);
}

TEST_F(ShareTest, TheGoldBestPanelPulsesOnlyOnANewBestAndWritesHighScoreEitherWay) {
    auto* panel = dynamic_cast<DisplayScore*>(capture->score);
    ASSERT_NE(panel, nullptr);
    for (const bool beaten : {false, true}) {
        SCOPED_TRACE(beaten ? "new best" : "no new best");
        // With the key gone, the 900 read back must have been written by this showing; a missing
        // write would give -1.
        prefs->DeleteKey(DisplayScore::kHighScore);
        counter->values.score.best = 900;
        counter->values.score.update = beaten;
        // Taking the panel down first makes Create run its whole entrance again in the second
        // pass.
        panel->Destroy(true);
        panel->Create(true);
        EXPECT_EQ(prefs->GetInt(DisplayScore::kHighScore, -1), 900);
        float largest = 0;
        // The largest scale is tracked over all the frames, because the pulse is back down again
        // after its peak.
        for (int frame = 0; frame < 40; ++frame) {
            Frame();
            largest = std::max(largest, Files::Node_Scale::GetScale(panel));
        }
        const Engine::Color colour = Files::Node_Color::GetColor(panel->icon);
        if (beaten) {
            EXPECT_NEAR(largest, 1.1f, 0.01f);
        } else {
            EXPECT_FLOAT_EQ(largest, 1.0f);
            EXPECT_FLOAT_EQ(colour.g, DisplayScore::kGold.g);
        }
    }
}

TEST_F(ShareTest, TheRecorderRunsOnlyWhilePlayGoesOnAndKeepsTwoSecondsAtMost) {
    Engine::GameObject* camera = scene.CreateObject("ShareCamera");
    camera->AddComponent<Engine::Camera>()->SetEnabled(false);
    auto* ring = camera->AddComponent<Files::Capture>();
    // 15 frames a second for 2 seconds make room for 30. Taking one in four at 60 a second fills
    // that in two seconds, and from then on the count must stand still.
    ring->frames = 15;
    ring->time = 2;
    ring->step = 4;
    ring->width = 8;
    ring->height = 8;
    auto* recorder = camera->AddComponent<Files::App::Misc::ShareRecorder>();
    recorder->controller = controller;
    recorder->capture = ring;
    Frames(10);
    EXPECT_EQ(ring->count, 0) << "nothing is recorded at the menu";
    StartRun();
    // Starting the run steps frames of its own, so recording may have begun before the measured
    // second does.
    const std::int32_t started = ring->count;
    Seconds(1.0f);
    EXPECT_TRUE(recorder->IsRecording());
    // One frame either way, depending on where in the group of four the second begins.
    EXPECT_NEAR(ring->count - started, 15, 1) << "one frame in four at 60 frames a second";
    Seconds(3.0f);
    // Four seconds would give about 60 frames, so older ones have to make way for new ones.
    EXPECT_EQ(ring->count, 30);
    controller->Pause();
    Frames(2);
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_EQ(ring->count, 30) << "a pause keeps the frames";
}

TEST_F(ShareTest, TheSavedCardIsAPictureBesideThePreferences) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skyroll-share-test-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, which would affect the names
    // chosen below.
    std::filesystem::remove_all(folder);
    Engine::Image frame;
    frame.Resize(4, 8);
    // Four bytes make a pixel, and only the first is set. Finding 200 in channel 0 and 0 in
    // channel 1 shows that the card kept the channels in order.
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4) frame.pixels[i] = 200;
    const Engine::Image card = Files::App::Misc::ShareCard::Compose(frame, 1234, 2000, nullptr);
    EXPECT_EQ(card.width, Files::App::Misc::ShareCard::kWidth);
    EXPECT_EQ(card.At(card.width / 2, 100)[0], 200) << "the frame fills its window";
    EXPECT_EQ(card.At(card.width / 2, 100)[1], 0);
    const std::string first = Files::App::Misc::ShareCard::Save(card, folder.string(), 77);
    // The same 77 is passed twice to stand for two saves within one second.
    const std::string second = Files::App::Misc::ShareCard::Save(card, folder.string(), 77);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second) << "a second save in the same second does not overwrite the first";
    Engine::Image back;
    // Reading the file back shows that it is a complete PNG and not just a path that was returned.
    ASSERT_TRUE(Engine::LoadPng(first, back));
    EXPECT_EQ(back.height, Files::App::Misc::ShareCard::kHeight);
    EXPECT_EQ(Files::App::Misc::ShareCard::FolderBeside((folder / "prefs.sqlite3").string()),
              folder.string());
    // An in-memory database has no folder of its own, so the current one is used.
    EXPECT_EQ(Files::App::Misc::ShareCard::FolderBeside(":memory:"), ".");
    std::filesystem::remove_all(folder);
}
}  // namespace
}  // namespace GameTest
