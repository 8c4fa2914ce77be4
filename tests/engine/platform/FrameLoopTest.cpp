// The frame loop's order of hooks, its fixed-step arithmetic and application events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {
using Trace = std::vector<std::string>;

struct Recorder : Behaviour {
    Trace* log = nullptr;
    std::string id;
    std::function<void()> onUpdate;
    int fixedUpdates = 0;
    float fixedDelta = 0;
    void Note(const std::string& what) { log->push_back(id + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        ++fixedUpdates;
        fixedDelta = Runtime::Current().time.deltaTime;
        Note("FixedUpdate");
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct FrameLoopTest : ::testing::Test {
    Trace log;  // outlives the runtime, whose teardown still logs
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    FrameLoop loop;

    Recorder* Add(const std::string& name) {
        auto* r = runtime->GetScene().CreateObject(name)->AddComponent<Recorder>();
        r->log = &log;
        r->id = name;
        return r;
    }
    void Frames(int n, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) loop.Step(*runtime, delta);
    }
};
}  // namespace

TEST_F(FrameLoopTest, FirstFrameRunsEveryPhaseInOrder) {
    auto* tweens = runtime->Provide(std::make_unique<TweenManager>());
    Recorder* a = Add("a");
    // Scheduled and tweened calls come after every Update and before any LateUpdate.
    runtime->scheduler.Invoke(0, [this] { log.push_back("scheduler"); });
    tweens->Call([this] { log.push_back("tween"); });
    a->onUpdate = [this] { log.push_back("a.update-hook"); };
    Add("b");
    loop.Step(*runtime, 0.02f);
    EXPECT_EQ(log, (Trace{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start", "b.Start",
                          "a.FixedUpdate", "b.FixedUpdate", "a.Update", "a.update-hook", "b.Update",
                          "scheduler", "tween", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(runtime->time.frameCount, 1);
}

TEST_F(FrameLoopTest, ObjectBuiltDuringUpdateWakesAndStartsBeforeItsFirstUpdate) {
    Recorder* a = Add("a");
    Frames(1, 0);
    log.clear();
    a->onUpdate = [this, a] {
        a->onUpdate = nullptr;
        Add("late");
    };
    Frames(2, 0.005f);
    EXPECT_EQ(log, (Trace{"a.Update", "a.LateUpdate", "late.Awake", "late.OnEnable", "late.Start", "a.Update",
                          "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(FrameLoopTest, ObjectShownByATweenStartsBeforeThatFrameIsDrawn) {
    auto* tweens = runtime->Provide(std::make_unique<TweenManager>());
    Recorder* shown = Add("shown");
    shown->gameObject->SetActive(false);
    Frames(1);
    log.clear();
    // A screen brought up by a tween's callback: its Start (where a node makes itself dormant)
    // must come within the same frame, before the picture, not at the start of the next one.
    tweens->Call([shown] { shown->gameObject->SetActive(true); });
    Frames(1);
    EXPECT_EQ(log, (Trace{"shown.OnEnable", "shown.Start"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        float frameDelta;
        int frames;
        int fixedSteps;
    };
    // 0.02 s steps: one real second gives 50 at scale 1 and 25 at 0.5; a stalled frame is
    // clamped to a third of a second (16 steps, the rest carried over).
    const Case cases[] = {
        {1.0f, 1.0f / 60.0f, 60, 50}, {0.5f, 1.0f / 60.0f, 60, 25}, {0.0f, 1.0f / 60.0f, 60, 0},
        {2.0f, 1.0f / 60.0f, 30, 50}, {1.0f, 5.0f, 1, 16},          {1.0f, 0.01f, 1, 0},
    };
    for (const Case& c : cases) {
        log.clear();
        runtime.reset();  // one runtime at a time: the newest is the current one
        runtime = std::make_unique<Runtime>();
        loop.Reset();
        Recorder* r = Add("r");
        Frames(1, 0);  // Start first, so the counted frames only count steps
        runtime->time.timeScale = c.timeScale;
        Frames(c.frames, c.frameDelta);
        EXPECT_EQ(r->fixedUpdates, c.fixedSteps)
            << "scale " << c.timeScale << ", " << c.frames << " frames of " << c.frameDelta << " s";
        if (c.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(r->fixedDelta, runtime->time.fixedDeltaTime);
        }
    }
}

TEST_F(FrameLoopTest, PhysicsStepsAfterEachFixedUpdateOnGameTime) {
    struct Watcher : Behaviour {
        RigidBody* body = nullptr;
        std::vector<float> seen;  // the body's vertical speed when each FixedUpdate ran
        void FixedUpdate() override { seen.push_back(body->Velocity().y); }
    };
    for (const float scale : {1.0f, 0.5f}) {
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        loop.Reset();
        runtime->Provide(std::make_unique<PhysicsWorld>())->SetGravity({0, -10, 0});
        GameObject* ball = runtime->GetScene().CreateObject("ball");
        ball->AddComponent<SphereCollider>();
        auto* watcher = ball->AddComponent<Watcher>();
        watcher->body = ball->AddComponent<RigidBody>();
        Frames(1, 0);
        runtime->time.timeScale = scale;
        Frames(60);
        // 50 steps of 0.02 s in a real second at scale 1, 25 at 0.5: falling speed 10 or 5.
        const std::size_t steps = scale == 1.0f ? 50 : 25;
        ASSERT_EQ(watcher->seen.size(), steps);
        EXPECT_FLOAT_EQ(watcher->seen[0], 0);  // FixedUpdate comes before the step
        EXPECT_NEAR(watcher->seen[1], -0.2f, 1e-4);
        EXPECT_NEAR(watcher->body->Velocity().y, -10.0f * scale, 1e-3) << "scale " << scale;
    }
}

TEST_F(FrameLoopTest, StepCapDropsTheBacklog) {
    Recorder* r = Add("r");
    loop.maxFixedStepsPerFrame = 4;
    Frames(1, 0.2f);  // ten steps due, four run
    EXPECT_EQ(r->fixedUpdates, 4);
    EXPECT_EQ(loop.FixedStepsLastFrame(), 4);
    Frames(1, 0.01f);  // nothing carried over from the dropped six
    EXPECT_EQ(r->fixedUpdates, 4);
}

TEST_F(FrameLoopTest, TimeAndClockAdvance) {
    runtime->clock.Simulate(1000);
    runtime->time.timeScale = 0.5f;
    Frames(3, 0.1f);
    Frames(1, 2.0f);  // clamped
    const Time& t = runtime->time;
    const double real = 0.3 + t.maximumDeltaTime;
    EXPECT_EQ(t.frameCount, 4);
    EXPECT_NEAR(t.unscaledTime, real, 1e-5);
    EXPECT_NEAR(t.time, real * 0.5, 1e-5);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, t.maximumDeltaTime);
    EXPECT_FLOAT_EQ(t.deltaTime, t.maximumDeltaTime * 0.5f);
    EXPECT_NEAR(runtime->clock.UnixSeconds(), 1000 + real, 1e-5);
}

TEST_F(FrameLoopTest, WholeSecondsOfFramesReachTheSecondOnAPresentDayClock) {
    // Near 1.7e9 a double's last bits are a few tenths of a microsecond: frame steps added to
    // the moment one by one would leave two seconds of frames a hair short of the second.
    runtime->clock.Simulate(1'700'000'000.0);
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(std::floor(runtime->clock.UnixSeconds()), 1'700'000'002.0);
    runtime->clock.Advance(3600);
    Frames(60, 1.0f / 60.0f);
    EXPECT_EQ(std::floor(runtime->clock.UnixSeconds()), 1'700'003'603.0);
}

TEST_F(FrameLoopTest, DisposalWaitsForTheEndOfTheFrame) {
    Recorder* a = Add("a");
    Add("b");
    Frames(1, 0);
    log.clear();
    a->onUpdate = [this] { runtime->GetScene().Destroy(runtime->GetScene().Find("b")); };
    Frames(1, 0.005f);
    // b still gets this frame's hooks; it goes after every LateUpdate.
    EXPECT_EQ(log, (Trace{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDestroy"}));
    EXPECT_EQ(runtime->GetScene().Find("b"), nullptr);
}

TEST_F(FrameLoopTest, ApplicationEventsComeBeforeTheFrameAndPauseSaves) {
    const auto path = std::filesystem::path(::testing::TempDir()) /
                      ("frameloop-pause-" + std::to_string(::getpid()) + ".sqlite3");
    std::filesystem::remove(path);
    Prefs* prefs = runtime->Provide(std::make_unique<Prefs>(path.string()));
    Add("a");
    Frames(1, 0);
    log.clear();

    prefs->SetInt("played", 3);
    loop.PostFocus(false);
    loop.PostPause(true);
    loop.PostPause(true);  // a minimise after the focus loss is the same pause
    Frames(1, 0.005f);
    EXPECT_EQ(log, (Trace{"a.Blur", "a.Pause", "a.Update", "a.LateUpdate"}));
    EXPECT_TRUE(loop.IsPaused());
    EXPECT_EQ(Prefs(path.string()).GetInt("played"), 3);

    log.clear();
    loop.PostPause(false);
    loop.DispatchApplicationEvents(*runtime);  // a resumed app hears of it before any frame
    EXPECT_EQ(log, (Trace{"a.Resume"}));

    log.clear();
    prefs->SetInt("played", 4);
    loop.PostQuit();
    loop.PostPause(true);  // nothing reaches a quit app
    loop.DispatchApplicationEvents(*runtime);
    EXPECT_EQ(log, (Trace{"a.Quit"}));
    EXPECT_TRUE(loop.HasQuit());
    EXPECT_EQ(Prefs(path.string()).GetInt("played"), 4);
}
