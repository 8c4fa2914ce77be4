// The environment's own work: the start-of-run and the animated colour schemes with the fog
// following the sky, the run's designs with the random choice replaced, and the speed streaks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenMemory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/nodes/Node_Physics.h"
#include "game/store/ControllerStore.h"
#include "game/world/Character.h"
#include "game/world/CharacterDecoration2.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
namespace {
using Files::App::CompnentEnvironment;

// Conversion and tweening leave rounding error, so each channel is allowed 1e-4 of difference.
// EXPECT rather than ASSERT lets all four channels report when a colour is wrong.
void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// The control image is expected to take the scheme's red, green and blue with zero alpha. The
// parameter is a copy, so the caller's colour keeps its own alpha.
Engine::Color Transparent(Engine::Color c) {
    c.a = 0;
    return c;
}

TEST(EnvironmentColour, HsvConversionHitsTheSectors) {
    struct Case {
        float h, s, v;
        Engine::Color rgb;
    };
    // With saturation 0 the hue has no effect and the result is a grey of the given value. Hue
    // 0.15 lies 0.9 of the way through the first sixth, so green is 1 - 0.77 * (1 - 0.9) = 0.923
    // and blue is 1 - 0.77 = 0.23. Hue 5.5/6 is halfway through the last sixth: red stays 0.7,
    // green falls to 0.35 and blue is 0.7 * (1 - 0.5 * 0.5) = 0.525.
    for (const Case& c : {Case{0, 0, 0.4f, {0.4f, 0.4f, 0.4f, 1}}, Case{0, 1, 1, {1, 0, 0, 1}},
                          Case{1.0f / 3, 1, 1, {0, 1, 0, 1}}, Case{2.0f / 3, 1, 1, {0, 0, 1, 1}},
                          Case{0.15f, 0.77f, 1, {1, 0.923f, 0.23f, 1}},
                          Case{5.5f / 6, 0.5f, 0.7f, {0.7f, 0.35f, 0.525f, 1}}}) {
        SCOPED_TRACE(c.h);
        ExpectColor(CompnentEnvironment::HsvToRgb(c.h, c.s, c.v), c.rgb);
    }
}

class EnvironmentTest : public ControllerFixture {
  protected:
    Engine::UiImage* controlImage = nullptr;
    Engine::Camera* cameraComponent = nullptr;

    void SetUp() override {
        // The image is added inside the build callback so that it is already on the control when
        // StartUp runs.
        Build([this] { controlImage = control->gameObject->AddComponent<Engine::UiImage>(); });
        cameraComponent = camera->components.camera;
        StartUp();
    }
};

TEST_F(EnvironmentTest, AResetSetsTheStartSchemeAtOnceAndLeavesTheSky) {
    const Engine::Color sky{0.2f, 0.3f, 0.9f, 1};
    // The sky gets a colour of the test's own first, so a reset that touched it would show in the
    // comparison below.
    cameraComponent->backgroundColor = sky;
    environment->Reset();
    EXPECT_EQ(environment->schemeElements.hue, 0.15f);
    EXPECT_EQ(environment->schemeElements.saturation, 0.77f);
    EXPECT_EQ(environment->schemeElements.value, 1.0f);
    ExpectColor(controlImage->color, Transparent(environment->GetColor()));
    ExpectColor(cameraComponent->backgroundColor, sky);
    // The fog is compared after a frame has run, not straight after the reset. It must then match
    // the untouched sky rather than the new element scheme.
    Frame();
    ExpectColor(Engine::RenderSettings::Current()->fogColor, sky);
}

TEST_F(EnvironmentTest, AnAnimatedChangeMovesSkyAndElementsToANewSchemeInFiveSeconds) {
    environment->UpdateColor(true);
    // The scheme fields hold their new values as soon as the call returns, while the visible
    // colours are still travelling. Hues are not pinned here; the colours are compared at the end
    // with what the environment itself reports.
    EXPECT_EQ(environment->schemeBackground.saturation, 0.2f);
    EXPECT_EQ(environment->schemeBackground.value, 0.7f);
    EXPECT_EQ(environment->schemeElements.saturation, 0.5f);
    EXPECT_EQ(environment->schemeElements.value, 0.7f);
    Frames(60);
    EXPECT_TRUE(camera->GetTween("animation.color")) << "still on its way after 1 s";
    // Together with the first 60 this makes 302 frames, just over five seconds, so the last step
    // of the tween has surely run before the colours are compared.
    Frames(4 * 60 + 2);
    ExpectColor(cameraComponent->backgroundColor, environment->GetBackgroundColor());
    ExpectColor(controlImage->color, Transparent(environment->GetColor()));
    ExpectColor(Engine::RenderSettings::Current()->fogColor, environment->GetBackgroundColor());
}

// Decorations read the sky's colour every frame and it is remembered between reads: a change
// of any one part of the scheme must show in the next read.
TEST_F(EnvironmentTest, TheSkyColourFollowsEveryChangeOfTheScheme) {
    using Scheme = CompnentEnvironment::Scheme;
    // The middle cases change one part at a time. The last returns to the first scheme, so a
    // colour remembered from the case before it must be given up again.
    for (const Scheme& s : {Scheme{0, 0, 0.4f}, Scheme{0.5f, 0, 0.4f}, Scheme{0.5f, 0.2f, 0.4f},
                            Scheme{0.5f, 0.2f, 0.7f}, Scheme{0, 0, 0.4f}}) {
        environment->schemeBackground = s;
        // Packs the three parts into one number for the failure message: hue 0.5, saturation 0.2
        // and value 0.7 read as 0.5 + 2 + 70 = 72.5.
        SCOPED_TRACE(s.hue + s.saturation * 10 + s.value * 100);
        ExpectColor(environment->GetBackgroundColor(),
                    CompnentEnvironment::HsvToRgb(s.hue, s.saturation, s.value));
    }
}

class EnvironmentDesignTest : public ControllerFixture {
  protected:
    Files::App::ControllerStore* store = nullptr;

    void SetUp() override {
        // The store's catalogue comes from the assets folder, so the resources must be provided
        // before the build callback creates the store.
        runtime.Provide(std::make_unique<Engine::Resources>(std::string(SKYROLL_SOURCE_DIR) + "/assets"));
        Build([this] {
            store = Add<Files::App::ControllerStore>("Store");
            store->controller = controller;
            controller->controllers.store = store;
        });
    }
};

TEST_F(EnvironmentDesignTest, TheRandomChoiceIsReplacedByAnOwnedDesignEveryRun) {
    using Item = Files::App::Misc::Item;
    // Entry 2001 is a catalogue item like the others, but choosing it means that each run draws
    // some other ball.
    Item* random = store->GetItemByIndex(Item::Type::BALL, 2001);
    ASSERT_NE(random, nullptr);
    // Whatever ball the catalogue starts with as selected is put back to normal, so 2001 becomes
    // the single selected ball and UpdateIndexes has no second candidate.
    store->ForEachItem([](Item& item) {
        if (item.type == Item::Type::BALL && item.state == Item::State::SELECTED)
            item.state = Item::State::NORMAL;
    });
    random->state = Item::State::SELECTED;
    // The draw is random, so one run could pass by luck. Twenty runs give a draw of 2001 itself,
    // or of a ball not owned, a fair chance to appear.
    for (int run = 0; run < 20; ++run) {
        environment->UpdateIndexes();
        // Two indexes are kept apart: selectBall remains the player's choice, while ball holds the
        // design drawn for this run. Overwriting the first with the second would end the random
        // choice after one run.
        EXPECT_EQ(environment->index.selectBall, 2001);
        ASSERT_NE(environment->index.ball, 2001);
        const Item* chosen = store->GetItemByIndex(Item::Type::BALL, environment->index.ball);
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->IsOwned());
        EXPECT_EQ(environment->index.plate, environment->index.selectPlate)
            << "a plate chosen outright stays";
    }
}

class SpeedStreakTest : public ControllerFixture {
  protected:
    Files::App::Entries::Character* ball = nullptr;
    Files::Pool* streaks = nullptr;
    Engine::Prefab streakPiece{"streak", [](Engine::Scene& s) {
                                   Engine::GameObject* o = s.CreateObject("streak");
                                   o->AddComponent<Files::App::Entries::CharacterDecoration2>();
                                   return o;
                               }};

    void SetUp() override {
        Build([this] {
            ball = AddBall(true);
            Engine::GameObject* holder = scene.CreateObject("streaks");
            streaks = holder->AddComponent<Files::Pool>();
            // The pool copies its reference piece, which sits under the pool's own object. The
            // environment reaches the pool through the elements, so both links must be in place
            // before UpdateParticles is called.
            streaks->reference = scene.Instantiate(streakPiece, holder);
            elements->characterDecoration2 = streaks;
        });
        // Live without a frame: only its velocity is read.
        ball->Create(false);
    }
};

TEST_F(SpeedStreakTest, OneStreakPerFiftyUnitsOfSpeedAboveFifty) {
    struct Case {
        Engine::Vec3 velocity;
        int streaks;
    };
    // A speed of 60 gives 60 / 50 = 1.2, rounded up to 2 streaks, and 150 gives 3; exactly 50
    // gives none. Forward and falling speed are judged apart: (0, -50, 50) is about 70.7 long and
    // still lays nothing. Sideways speed does not count, even at 80.
    for (const Case& c : {Case{{0, 0, 50}, 0}, Case{{0, -50, 50}, 0}, Case{{0, 0, 60}, 2},
                          Case{{0, -60, 10}, 2}, Case{{0, 0, 150}, 3}, Case{{80, 0, 0}, 0}}) {
        SCOPED_TRACE(c.velocity.z);
        // Emptied for each case, because the count would otherwise include the streaks of the
        // cases before it.
        streaks->Clear();
        Files::Node_Physics::SetVelocity(ball, c.velocity);
        environment->UpdateParticles();
        EXPECT_EQ(streaks->Count(), c.streaks);
    }
}

TEST_F(SpeedStreakTest, AStreakStartsAheadOfTheCameraAndNoneAreLaidWhilePaused) {
    Files::Node_Physics::SetVelocity(ball, Engine::Vec3(0, 0, 60));
    environment->UpdateParticles();
    ASSERT_EQ(streaks->Count(), 2);
    Files::CompnentNode* piece = streaks->Element(0);
    EXPECT_EQ(piece->gameObject->Parent(), camera->gameObject);
    // The position is local to the camera, so 50 on z is straight ahead of it wherever it has
    // moved.
    EXPECT_EQ(piece->GetTransform()->LocalPosition(), Engine::Vec3(0, 0, 50));
    const float height = piece->GetTransform()->LocalScale().y;
    EXPECT_GE(height, 20);
    EXPECT_LE(height, 40);

    streaks->Clear();
    // The ball keeps its speed of 60, which laid two streaks above, so the pause alone accounts
    // for the empty pool.
    controller->pause = true;
    environment->UpdateParticles();
    EXPECT_EQ(streaks->Count(), 0);
}
// Streaks live one second each and are laid every frame at speed: after the first seconds the
// pool, the tweens and the tween memory stay where they are. A sequence kept alive by its own
// callbacks would escape a leak checker but not the block count.
TEST_F(SpeedStreakTest, StreakingForMinutesHoldsOnlyTheLastSecondsStreaks) {
    Engine::TweenManager* tweens = runtime.Find<Engine::TweenManager>();
    ASSERT_NE(tweens, nullptr);
    const auto streakFrames = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Held at speed: the ball would fall faster every frame and lay ever more.
            Files::Node_Physics::SetVelocity(ball, Engine::Vec3(0, 0, 150));
            environment->UpdateParticles();
            Frame();
        }
    };
    // Three seconds is three streak lifetimes, enough for laying and expiry to balance before the
    // baseline is taken.
    streakFrames(180);
    const std::int32_t capacity = streaks->parameters.capacity;
    const std::size_t blocks = Engine::TweenMemory::BlocksMade();
    const std::size_t running = tweens->ActiveCount();
    streakFrames(3600);
    // At speed 150 three streaks are laid a frame, some 10,800 over the 3600 frames. The allowance
    // of 6 is two frames' worth, so pieces that were not reused would break it almost at once.
    EXPECT_LE(streaks->parameters.capacity, capacity + 6);
    EXPECT_LE(Engine::TweenMemory::BlocksMade(), blocks + 16);
    EXPECT_LE(tweens->ActiveCount(), running + 12);
    // A reused piece must not carry over the tweens of its earlier lives, or this list would grow
    // with every reuse.
    for (Files::CompnentNode* piece : streaks->GetElements()) EXPECT_LE(piece->GetTweens().size(), 2u);
    // Spent streaks wait under the pool, not under the camera that moves every frame.
    for (Files::CompnentNode* piece : streaks->GetElements()) {
        if (!piece->states.create) {
            EXPECT_EQ(piece->gameObject->Parent(), streaks->gameObject);
        }
    }
}

}  // namespace
}  // namespace GameTest
