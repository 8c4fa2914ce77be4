// The small behaviours that vary or animate scene objects on their own: building variants and
// beacon colours, the sky cycler, the timed switch-off, the gem that flies to the counter, the
// balloon that shows one time in five, and the knife that belongs to no scene of the game.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DeactiveTimer.h"
#include "game/Knife.h"
#include "game/TweenGem.h"
#include "game/baloonspawn.h"
#include "game/world/RandomActive.h"
#include "game/world/RandomColor.h"
#include "game/world/Skybox_rotator.h"

namespace {
// Runs each behaviour in a nearly empty runtime, where a test adds only the objects its subject
// needs. The constructor installs the subsystems and fixes the random seed, so tests that draw
// give the same result on every run. Several tests add the component to an inactive object and
// fill in its fields before switching it on, because the behaviour does its work on enable. Frames
// then steps the loop in sixtieths of a second, while FlushAwake is used where the result is
// wanted without a frame passing.
class SceneBehavioursTest : public ::testing::Test {
  protected:
    Engine::Runtime runtime;
    // This refers into runtime, so runtime has to be declared above it: members are initialised in
    // order of declaration.
    Engine::Scene& scene = runtime.GetScene();
    Engine::FrameLoop loop;

    SceneBehavioursTest() {
        Engine::InstallSubsystems(runtime, {});
        runtime.random.Seed(5);
    }
    void TearDown() override {
        // The roots are copied first, so that destroying them cannot disturb the list being
        // walked.
        const std::vector<Engine::GameObject*> roots = scene.Roots();
        for (Engine::GameObject* root : roots) scene.Destroy(root);
        // Finishes the destruction here, while the runtime the components rely on still exists.
        scene.FlushDisposal();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step(runtime, 1.0f / 60.0f);
    }
};

TEST_F(SceneBehavioursTest, RandomActiveShowsExactlyOneVariantEachTimeAndEveryOneInTurn) {
    Engine::GameObject* spot = scene.CreateObject("Spot");
    // Inactive until the variants are listed; otherwise the first enable would choose from an
    // empty list.
    spot->SetActive(false);
    auto* variants = spot->AddComponent<RandomActive>();
    for (int i = 0; i < 3; ++i) variants->Objects.push_back(scene.CreateObject("Building", spot));
    std::set<Engine::GameObject*> seen;
    for (int enable = 0; enable < 40; ++enable) {
        spot->SetActive(true);
        scene.FlushAwake();
        int shown = 0;
        for (Engine::GameObject* o : variants->Objects)
            if (o->ActiveSelf()) {
                ++shown;
                seen.insert(o);
            }
        // Checked after every enable: a variant left on from the previous draw would make this 2.
        EXPECT_EQ(shown, 1);
        spot->SetActive(false);
    }
    // With uniform draws a given variant is missed forty times with a chance of (2/3)^40, about 1
    // in 11 million.
    EXPECT_EQ(seen.size(), 3u) << "the draw is uniform, so forty enables show all three";
}

TEST_F(SceneBehavioursTest, RandomColorTakesTheCameraColourOrOneOfFive) {
    Engine::GameObject* eye = scene.CreateObject("Eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->backgroundColor = Engine::Color(0.2f, 0.3f, 0.4f, 1);
    // Builds one beacon, lets it colour itself on enable and returns the emission it ended with.
    // Each beacon has its own material, so one draw cannot overwrite another's.
    auto paint = [&](bool cameraColor) {
        Engine::GameObject* beacon = scene.CreateObject("Beacon");
        beacon->SetActive(false);
        beacon->AddComponent<Engine::MeshRenderer>(nullptr,
                                                   Engine::Material::Create(Engine::ShaderKind::Lit));
        auto* colour = beacon->AddComponent<RandomColor>();
        colour->CameraColor = cameraColor;
        colour->Cam = camera;
        beacon->SetActive(true);
        scene.FlushAwake();
        return beacon->GetComponent<Engine::MeshRenderer>()->GetMaterial()->emission;
    };
    const Engine::Color sky = paint(true);
    // The camera's colour is none of the five below, so a match cannot come from a random draw.
    EXPECT_EQ(sky, camera->backgroundColor);

    const std::vector<Engine::Color> five = {
        {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}};
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        const Engine::Color c = paint(false);
        // Stays -1 when nothing matches, which the assertion below turns into a failure. Indexes
        // are collected because std::set needs an ordering, which numbers have.
        int which = -1;
        for (std::size_t k = 0; k < five.size(); ++k)
            if (c == five[k]) which = static_cast<int>(k);
        ASSERT_GE(which, 0) << "a colour outside the five";
        drawn.insert(which);
    }
    // If the five are equally likely, sixty draws miss a given one with a chance of 0.8^60, about
    // 1.5 in a million.
    EXPECT_EQ(drawn.size(), 5u);
}

TEST_F(SceneBehavioursTest, SkyboxRotatorAppliesItsSkyAndAdvancesOnEachPressWrappingAround) {
    // The rotator is given raw pointers, so this vector keeps the materials alive during the test.
    std::vector<std::shared_ptr<Engine::Material>> skies;
    auto* rotator = scene.CreateObject("Skies")->AddComponent<Skybox_rotator>();
    for (const char* name : {"DAY", "DUSK", "NIGHT"}) {
        skies.push_back(Engine::Material::Create(Engine::ShaderKind::Sky));
        skies.back()->name = name;
        rotator->skyboxes.push_back(skies.back().get());
    }
    // Starting in the middle shows that the configured index is respected, and puts the wrap two
    // presses away: 1, 2, 0.
    rotator->currentSkybox = 1;
    rotator->skyboxNameText = scene.CreateObject<Engine::RectTransform>("Name")->AddComponent<Engine::Text>();
    Engine::RenderSettings* settings = Engine::RenderSettings::Current();
    ASSERT_NE(settings, nullptr);
    Frames(1);
    EXPECT_EQ(settings->skybox, skies[1].get());
    EXPECT_EQ(rotator->skyboxNameText->text, "DUSK");

    Engine::Input* input = runtime.Find<Engine::Input>();
    ASSERT_NE(input, nullptr);
    // The released frame at the end matters: without it the next call would look like the same
    // press still held.
    auto press = [&] {
        input->SetPointer({10, 10}, true);
        Frames(3);  // held down: one press, one step
        input->SetPointer({10, 10}, false);
        Frames(1);
    };
    press();
    EXPECT_EQ(settings->skybox, skies[2].get());
    EXPECT_EQ(rotator->skyboxNameText->text, "NIGHT");
    press();
    EXPECT_EQ(rotator->currentSkybox, 0) << "past the last sky the first comes again";
    EXPECT_EQ(settings->skybox, skies[0].get());
}

TEST_F(SceneBehavioursTest, DeactiveTimerSwitchesOffItsDelayAfterEachEnable) {
    Engine::GameObject* effect = scene.CreateObject("Effect");
    effect->SetActive(false);
    effect->AddComponent<DeactiveTimer>()->deactivetime = 0.5f;
    effect->SetActive(true);
    scene.FlushAwake();
    // Half a second is 30 frames. The checks fall at 27 and 33, leaving three frames either way
    // for rounding in the summed frame times.
    Frames(27);
    EXPECT_TRUE(effect->ActiveSelf());
    Frames(6);
    EXPECT_FALSE(effect->ActiveSelf());

    // Switched off early and on again: the new enable has its own full delay.
    effect->SetActive(true);
    Frames(15);
    effect->SetActive(false);
    effect->SetActive(true);
    // 35 frames have now passed since the earlier enable, so its switch-off would have struck at
    // 30, but only 20 since the latest one. The 13 that follow bring that to 33, past its own
    // delay.
    Frames(20);
    EXPECT_TRUE(effect->ActiveSelf()) << "the earlier enable's switch-off went with it";
    Frames(13);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(SceneBehavioursTest, TweenGemClosesInOnItsTargetThenHidesBackAtItsStart) {
    Engine::GameObject* counter = scene.CreateObject("Counter");
    // At 100 units away the gem's height reads directly as the percentage of the way covered.
    counter->GetTransform()->SetPosition({0, 100, 0});
    Engine::GameObject* gem = scene.CreateObject("Gem");
    gem->GetTransform()->SetPosition({0, 0, 0});
    auto* fly = gem->AddComponent<TweenGem>();
    fly->target = counter->GetTransform();
    fly->Speed = 6.0f;  // a tenth of the way each frame at 60 frames a second
    Frames(1);
    EXPECT_NEAR(gem->GetTransform()->Position().y, 10.0f, 0.01f);
    // The step is a tenth of what remains, not of the whole: 10 + 0.1 * 90 = 19.
    Frames(1);
    EXPECT_NEAR(gem->GetTransform()->Position().y, 19.0f, 0.01f);
    // 0.9^n of the way is left after n frames; under 5 units it is done.
    Frames(40);
    // The 29th frame is the first to leave less than 5 units: 100 * 0.9^28 is about 5.2 and 100 *
    // 0.9^29 about 4.7. By now 42 frames have run.
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_EQ(gem->GetTransform()->Position(), Engine::Vec3(0, 0, 0));
}

TEST_F(SceneBehavioursTest, ABalloonStaysOneTimeInFive) {
    constexpr int kBalloons = 500;
    std::vector<Engine::GameObject*> balloons;
    for (int i = 0; i < kBalloons; ++i) {
        balloons.push_back(scene.CreateObject("Balloon"));
        balloons.back()->AddComponent<baloonspawn>();
    }
    Frames(1);
    int staying = 0;
    for (Engine::GameObject* b : balloons) staying += b->ActiveSelf() ? 1 : 0;
    // One in five of 500 is 100, and the bounds are 70 and 130. The standard deviation is about 9,
    // so they lie more than three deviations out.
    EXPECT_GT(staying, kBalloons * 0.14);
    EXPECT_LT(staying, kBalloons * 0.26);
}

TEST_F(SceneBehavioursTest, TheKnifesSlowMotionEndsWithTheKnife) {
    Engine::GameObject* knife = scene.CreateObject("Knife");
    // Without gravity, the upward speed checked below can only come from the hit.
    knife->AddComponent<Engine::RigidBody>()->settings.useGravity = false;
    knife->AddComponent<Engine::SphereCollider>();
    auto* hits = knife->AddComponent<Knife>();
    // Lets the component start before it is hit.
    Frames(1);
    hits->HitKnife();
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 0.4f);
    Frames(2);
    EXPECT_GT(knife->GetComponent<Engine::RigidBody>()->Velocity().y, 0.0f) << "the first hit throws it up";
    hits->HitKnife();
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 0.4f) << "later hits leave the time scale alone";
    scene.Destroy(knife);
    scene.FlushDisposal();
    // No frame runs between the destruction and this check, so the knife's own removal has to
    // restore the speed, not a timer running out.
    EXPECT_FLOAT_EQ(runtime.time.timeScale, 1.0f);
}
}  // namespace
