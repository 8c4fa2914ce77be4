// The frame recorder's ring (where each frame lands, how the count saturates) and the preview
// that loops the recorded frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/Capture.h"
#include "framework/CapturePreview.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
// Records a camera's frames into a ring of textures and checks which frame each index returns,
// then plays the ring back through a preview image. Recording happens as frames are stepped while
// the state is on. Indices count back from the newest frame at 1, and index 0 is the texture that
// will be written next. The preview fixture builds on the same recorder and stops it first, so
// that the indices stay put while the preview runs.
class Recording : public Fixture {
  protected:
    Engine::Camera* camera = nullptr;
    Files::Capture* capture = nullptr;

    void MakeRecorder(int frames, int time) {
        Engine::GameObject* object = scene.CreateObject("recorder");
        camera = object->AddComponent<Engine::Camera>();
        capture = object->AddComponent<Files::Capture>();
        capture->frames = frames;
        capture->time = time;
        capture->width = 4;
        capture->height = 4;
        scene.FlushAwake();
    }
    // Records one frame in `red` (the red channel tells frames apart).
    void Record(std::uint8_t red) {
        // With nothing else in the scene the background fills the picture, so one pixel identifies
        // the frame. Dividing by 255 lets the value come back as the same whole number.
        camera->backgroundColor = {red / 255.0f, 0, 0, 1};
        Frame();
    }
    int RedAt(int index) { return capture->GetTexture(index)->CpuImage().At(0, 0)[0]; }
};

TEST_F(Recording, ThirtyFramesForTwoSecondsHoldSixtyTexturesAndTheCountStopsThere) {
    MakeRecorder(30, 2);
    capture->SetState(true);
    // A ring of 30 frames times 2 seconds holds 60, so 100 frames overrun it by 40. The count
    // stays at 60 while recording goes on, and GetCount reports one less, 59.
    Frames(100);
    EXPECT_EQ(capture->size, 60);
    EXPECT_EQ(capture->textures.size(), 60u);
    EXPECT_EQ(capture->count, 60);
    EXPECT_EQ(capture->GetCount(), 59);
    EXPECT_EQ(capture->GetFrames(), 30);
    // The player's view is given back after each recorded frame.
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 68.0f);
}

TEST_F(Recording, TheNewestFrameSitsAtOneAndTheOldestIsOverwrittenNext) {
    MakeRecorder(2, 2);  // a ring of four
    capture->SetState(true);
    Record(10);
    Record(20);
    Record(30);
    EXPECT_EQ((std::vector<int>{RedAt(1), RedAt(2), RedAt(3)}), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(RedAt(0), 0);  // never drawn yet

    Record(40);
    // In a full ring index 0 is the oldest frame, since its texture is the next to be reused.
    // Recording 50 overwrites 10 there; that texture becomes index 1, the others move up by one,
    // and 20 is now at 0.
    EXPECT_EQ((std::vector<int>{RedAt(0), RedAt(1), RedAt(2), RedAt(3)}), (std::vector<int>{10, 40, 30, 20}));
    Record(50);  // reuses the texture of the oldest frame
    EXPECT_EQ((std::vector<int>{RedAt(0), RedAt(1), RedAt(2), RedAt(3)}), (std::vector<int>{20, 50, 40, 30}));
    EXPECT_EQ(capture->count, 4);
}

TEST_F(Recording, StoppingKeepsTheFramesAndStartingAgainCountsFromZero) {
    MakeRecorder(2, 2);
    capture->SetState(true);
    Frames(3);
    capture->SetState(false);
    Frames(3);
    EXPECT_EQ(capture->count, 3);
    capture->SetState(true);
    EXPECT_EQ(capture->count, 0);
    // GetCount is the count minus one, so an empty recording gives -1 and not 0. Callers that use
    // it as an index or a size have to allow for that.
    EXPECT_EQ(capture->GetCount(), -1);
    Frame();
    EXPECT_EQ(capture->count, 1);
}

class Preview : public Recording {
  protected:
    Engine::RawImage* image = nullptr;
    Files::CapturePreview* preview = nullptr;

    // The recorder is stopped before the preview exists; the frames stepped later would otherwise
    // be recorded too and shift the indices under the preview. The capture is assigned ahead of
    // the flush because the preview picks its first picture on being enabled.
    void RecordThenPreview(int recorded) {
        MakeRecorder(2, 2);
        capture->SetState(true);
        Frames(recorded);
        capture->SetState(false);
        Engine::GameObject* object = scene.CreateObject<Engine::RectTransform>("preview");
        image = object->AddComponent<Engine::RawImage>();
        preview = object->AddComponent<Files::CapturePreview>();
        preview->capture = capture;
        scene.FlushAwake();  // enabled here
    }
    Engine::Texture* Shot(int index) { return &capture->GetTexture(index)->ColorTexture(); }
};

TEST_F(Preview, FewerThanTwoFramesShowNothing) {
    // Zero and one recorded frames give a GetCount of -1 and 0, so there is nothing to loop in
    // either case. Each pass adds a fresh recorder and preview to the scene.
    for (int recorded : {0, 1}) {
        RecordThenPreview(recorded);
        Frames(5);
        EXPECT_EQ(image->texture, nullptr) << recorded << " recorded";
    }
}

TEST_F(Preview, PlaysFromTheOldestPlayableFrameToTheNewestAndStartsOver) {
    RecordThenPreview(3);
    // The first picture is taken before any frame is stepped, because the preview already shows it
    // when enabled. With three frames recorded GetCount is 2, so playback runs from index 2 to 1
    // and wraps; the very first frame, at index 3, is not shown.
    std::vector<Engine::Texture*> shown{image->texture};
    for (int i = 0; i < 5; ++i) {
        Frame();
        shown.push_back(image->texture);
    }
    EXPECT_EQ(shown, (std::vector<Engine::Texture*>{Shot(2), Shot(1), Shot(2), Shot(1), Shot(2), Shot(1)}));
}
}  // namespace
}  // namespace FrameworkTest
