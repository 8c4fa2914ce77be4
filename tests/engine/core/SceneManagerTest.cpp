// The scene list: loads at the end of the frame that asks, what survives a load, routines that
// go with their scene, and the background load that waits at 0.9 for its activation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/tween/TweenManager.h"

namespace {
using namespace Engine;

class SceneManagerTest : public ::testing::Test {
  protected:
    Runtime runtime;
    FrameLoop loop;
    SceneManager* scenes = runtime.Provide(std::make_unique<SceneManager>());

    SceneManagerTest() {
        scenes->Add("First", [](Runtime& rt) { rt.GetScene().CreateObject("FirstRoot"); });
        scenes->Add("Second", [](Runtime& rt) { rt.GetScene().CreateObject("SecondRoot"); });
        scenes->LoadNow(runtime, 0);
    }
    void Frame() { loop.Step(runtime, 1.0f / 60.0f); }
    bool Has(const char* name) { return runtime.GetScene().Find(name) != nullptr; }
};

TEST_F(SceneManagerTest, ALoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsWhatSurvivesLoads) {
    GameObject* kept = runtime.GetScene().CreateObject("Keeper");
    GameObject* child = runtime.GetScene().CreateObject("Child", kept);
    SceneManager::DontDestroyOnLoad(child);  // marks the whole tree, from its root
    EXPECT_EQ(scenes->ActiveIndex(), 0);
    EXPECT_TRUE(scenes->LoadScene("Second"));
    EXPECT_TRUE(Has("FirstRoot")) << "nothing changes before the frame ends";
    Frame();
    EXPECT_EQ(scenes->ActiveIndex(), 1);
    EXPECT_FALSE(Has("FirstRoot"));
    EXPECT_TRUE(Has("SecondRoot"));
    EXPECT_TRUE(Has("Keeper/Child"));
    EXPECT_FALSE(scenes->LoadScene(2)) << "no scene has that index";
    EXPECT_FALSE(scenes->LoadScene("Missing"));
}

TEST_F(SceneManagerTest, RoutinesOfWhatALoadTakesDownAreCancelled) {
    struct Owner : Behaviour {};
    auto* owner = runtime.GetScene().Find("FirstRoot")->AddComponent<Owner>();
    runtime.GetScene().FlushAwake();
    bool ran = false;
    runtime.scheduler.WaitSeconds(
        0.5f, [&ran] { ran = true; }, owner);
    scenes->LoadScene(1);
    Frame();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(ran);
}

TEST_F(SceneManagerTest, ABackgroundLoadWaitsAtNinetyPercentUntilItMayActivate) {
    auto op = scenes->LoadSceneAsync(1);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(Has("FirstRoot"));
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(Has("SecondRoot"));
    EXPECT_FALSE(Has("FirstRoot"));
    EXPECT_FALSE(scenes->IsLoading());
}
}  // namespace

namespace {
struct Level : Engine::Component {
    float value = 0;
};
}  // namespace

TEST_F(SceneManagerTest, ALoadKillsTheTweensAimedAtWhatItDestroysAndKeepsTheOthers) {
    auto* tweens = runtime.Provide(std::make_unique<TweenManager>());
    Level* doomed = runtime.GetScene().CreateObject("Fading")->AddComponent<Level>();
    Level* kept = runtime.GetScene().CreateObject("Kept")->AddComponent<Level>();
    SceneManager::DontDestroyOnLoad(kept->gameObject);
    // A fade over one second, its sequence aimed at the component it writes to, as volume fades are.
    auto fadeOf = [tweens](Level* level) {
        auto fade = tweens->To<float>([level] { return level->value; },
                                      [level](float v) { level->value = v; }, 1.0f, 1.0f);
        auto sequence = tweens->NewSequence();
        sequence->SetTarget(level);
        sequence->Append(fade);
    };
    fadeOf(doomed);
    fadeOf(kept);
    Frame();
    EXPECT_TRUE(scenes->LoadScene("Second"));
    Frame();  // the load: the doomed level is freed; a live fade would write into it next frame
    EXPECT_EQ(tweens->ActiveCount(), 1u);
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_FLOAT_EQ(kept->value, 1.0f);
}
