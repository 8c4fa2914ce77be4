// The sandbox scene run headless: balls keep bouncing on their swinging boxes, and its button
// answers hover, press and click the way a player's pointer would drive it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Sandbox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"

using namespace Engine;

namespace {
struct SandboxTest : ::testing::Test {
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    FrameLoop loop;

    void SetUp() override {
        InstallSubsystems(*runtime, SubsystemOptions{});
        App::BuildSandbox(*runtime);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(*runtime, Platform::FixedFrameTime);
    }
    App::SandboxStats Stats() const { return App::ReadSandboxStats(runtime->GetScene()); }
    Vec3 ButtonScale() const {
        return runtime->GetScene().Find("Canvas/Button")->GetTransform()->LocalScale();
    }
    // Drawable pixels of a canvas point on the headless 540 x 960 screen.
    Vec2 Pixels(Vec2 canvas) const { return UiEventSystem::CanvasToPixels(canvas, loop.headlessSize); }
    void Pointer(Vec2 canvas, bool down) { runtime->Find<Input>()->SetPointer(Pixels(canvas), down); }
    bool AnyBoing() const {
        std::vector<AudioSource*> sources;
        runtime->GetScene().Find("World")->GetComponentsInChildren<AudioSource>(sources);
        for (const AudioSource* s : sources)
            if (s->IsPlaying()) return true;
        return false;
    }
};
}  // namespace

TEST_F(SandboxTest, BallsKeepBouncingOnTheirBoxes) {
    const App::SandboxStats before = Stats();
    ASSERT_EQ(before.balls, 4);
    EXPECT_EQ(before.bounces, 0);

    // Every frame in which a ball landed, a boing is sounding.
    int landings = 0, heard = 0;
    for (int frame = 0, seen = 0; frame < 300; ++frame) {
        Frames(1);
        const int now = Stats().bounces;
        if (now == seen) continue;
        seen = now;
        ++landings;
        if (AnyBoing()) ++heard;
    }
    EXPECT_GT(landings, 0);
    EXPECT_EQ(heard, landings);
    EXPECT_NE(Camera::Main(), nullptr);
    const App::SandboxStats after = Stats();
    // Five seconds is several bounces for every ball, whatever its drop height.
    EXPECT_GE(after.fewestBounces, 2);
    EXPECT_EQ(after.respawns, 0);
    EXPECT_GT(after.lowestBall, after.floorTop);
}

TEST_F(SandboxTest, EveryBallIsStillOverItsBoxAfterAMinute) {
    Frames(3600);
    const App::SandboxStats stats = Stats();
    EXPECT_EQ(stats.respawns, 0);
    EXPECT_GT(stats.lowestBall, stats.floorTop);
    EXPECT_GE(stats.fewestBounces, 20);
}

TEST_F(SandboxTest, ButtonGrowsOnHoverSinksOnPressAndDropsOnClick) {
    const Vec2 button{0, -740};
    Frames(30);
    EXPECT_FLOAT_EQ(ButtonScale().x, 1.0f);

    Pointer(button, false);
    Frames(20);
    EXPECT_GT(ButtonScale().x, 1.05f);

    Pointer(button, true);
    Frames(20);
    EXPECT_LT(ButtonScale().x, 0.95f);
    EXPECT_EQ(Stats().buttonClicks, 0);

    Pointer(button, false);
    Frames(1);
    EXPECT_EQ(Stats().buttonClicks, 1);
    // The click drops every ball from its height again: none is near its box this frame.
    EXPECT_GT(Stats().lowestBall, Stats().floorTop + 1.5f);
    Frames(20);
    EXPECT_GT(ButtonScale().x, 1.05f);

    // Off the button (over the empty sky) it settles back, and a press there clicks nothing.
    Pointer({0, 0}, false);
    Frames(20);
    EXPECT_NEAR(ButtonScale().x, 1.0f, 1e-3f);
    Pointer({0, 0}, true);
    Frames(2);
    Pointer({0, 0}, false);
    Frames(2);
    EXPECT_EQ(Stats().buttonClicks, 1);
}

TEST_F(SandboxTest, RebuildsOnAFreshSceneWithTheSameAssets) {
    Frames(60);
    runtime->ResetScene();
    App::BuildSandbox(*runtime);
    EXPECT_EQ(Stats().bounces, 0);
    Frames(120);
    EXPECT_GT(Stats().bounces, 0);
    EXPECT_EQ(Stats().respawns, 0);
}
