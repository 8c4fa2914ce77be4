// Particles and trails stepped on game time through the RenderWorld.
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {
// Particle emitters and trails are stepped here by calling the world's Simulate with a fixed step,
// so the expected counts follow from rate, lifetime and speed. Each fixture creates one object
// with the component under test, configures it and only then flushes awake. Tests change the
// settings, run some seconds of simulated time and compare with small tolerances, since a birth or
// death may fall one step to either side.
class Particles : public ::testing::Test {
  protected:
    RenderTestScene s;
    ParticleEmitter* emitter = nullptr;

    void SetUp() override {
        GameObject* o = s.GetScene().CreateObject("Emitter");
        emitter = o->AddComponent<ParticleEmitter>();
        // Turned off before the flush, so that each test starts with a stopped emitter and no
        // particles.
        emitter->playOnAwake = false;
        s.GetScene().FlushAwake();
    }
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The small margin keeps rounding in the summed time from adding a step: 0.5 seconds at 60
        // steps per second is 30 steps, not 31.
        for (float t = 0; t < seconds - 1e-4f; t += dt) s.world->Simulate(dt);
    }
};

TEST_F(Particles, RateLifetimeAndDuration) {
    emitter->rate = 20;
    emitter->startLifetime = 10.0f;
    emitter->duration = 1;
    emitter->isLooping = false;
    emitter->Play();
    Run(0.5f);
    // 20 per second for half a second makes 10. The later run passes the one-second duration, so
    // the total stops at 20, and the lifetime of 10 seconds keeps all of them alive.
    EXPECT_NEAR(static_cast<int>(emitter->ParticleCount()), 10, 1);
    Run(1.0f);
    // Emission ends with the cycle; the particles live on.
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_NEAR(static_cast<int>(emitter->ParticleCount()), 20, 1);
    EXPECT_TRUE(emitter->IsAlive());
}

TEST_F(Particles, ShortLivesKeepTheCountSteady) {
    emitter->rate = 60;
    emitter->startLifetime = 0.5f;
    emitter->Play();
    Run(3.0f);
    EXPECT_TRUE(emitter->IsPlaying());
    // Births and deaths balance at rate times lifetime: 60 * 0.5 = 30.
    EXPECT_NEAR(static_cast<int>(emitter->ParticleCount()), 30, 2);
    emitter->Stop();
    // Stop only ends emission, so the run must outlast the half-second lifetime before the count
    // reaches zero.
    Run(0.6f);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(Particles, BurstsRespectTheCapAndGravityPulls) {
    emitter->maxParticles = 5;
    emitter->Emit(8);
    // A burst beyond the cap is cut, not queued: 8 requested leaves 5. Emit also works without
    // starting playback.
    EXPECT_EQ(emitter->ParticleCount(), 5u);
    EXPECT_FALSE(emitter->IsPlaying());

    emitter->Clear();
    emitter->startSpeed = 0.0f;
    emitter->gravity = 1;
    emitter->startLifetime = 5.0f;
    emitter->Emit(1);
    // The fall should be 9.81 / 2 = 4.905 units. Simple stepping at 1/60 would be off by about
    // 0.08, more than the tolerance, while a step of 0.001 is off by about 0.005.
    Run(1.0f, 0.001f);
    ASSERT_EQ(emitter->ParticleCount(), 1u);
    EXPECT_NEAR(emitter->Particles()[0].position.y, -9.81f * 0.5f, 0.05f);
}

TEST_F(Particles, ConeSendsParticlesAlongForwardWithinItsAngle) {
    emitter->gameObject->GetTransform()->SetLocalEulerAngles({0, 90, 0});  // forward is now +x
    emitter->shape = EmitterShape::Cone;
    emitter->angle = 20;
    emitter->radius = 0;
    emitter->Emit(200);
    for (const auto& p : emitter->Particles()) {
        const Vec3 dir = glm::normalize(p.velocity);
        // A direction within 20 degrees of +x has an x part of at least cos(20), about 0.94. This
        // relies on a non-zero default start speed, since a zero velocity cannot be normalised.
        EXPECT_GE(dir.x, std::cos(glm::radians(20.0f)) - 1e-4f);
    }
}

TEST_F(Particles, ColourAndSizeOverLife) {
    emitter->startColor = Color(1, 0, 0, 1);
    emitter->endColor = Color(0, 0, 1, 0);
    emitter->startSize = 2.0f;
    emitter->endSizeScale = 0;
    // The particle is built by hand at age 1 of 2, exactly half its life, so the colour is the
    // midpoint and the size is 2 * 0.5 = 1.
    ParticleEmitter::Particle p;
    p.lifetime = 2;
    p.size = 2;
    p.age = 1;
    EXPECT_EQ(emitter->ColorAt(p), Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(emitter->SizeAt(p), 1.0f);
}

TEST_F(Particles, PlayOnAwakeRestartsWhenEnabled) {
    emitter->playOnAwake = true;
    emitter->gameObject->SetActive(false);
    EXPECT_TRUE(s.world->Emitters().empty());
    emitter->gameObject->SetActive(true);
    // Awake ran with playOnAwake off, so playing now can only come from the object being enabled
    // again. The same switch takes the emitter out of the world's list and puts it back.
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(s.world->Emitters().size(), 1u);
}

class Trails : public ::testing::Test {
  protected:
    RenderTestScene s;
    TrailRenderer* trail = nullptr;

    void SetUp() override {
        GameObject* o = s.GetScene().CreateObject("Ball");
        trail = o->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.1f;
        s.GetScene().FlushAwake();
    }
    // Moves the object along +z at `speed` for `seconds`, one step per frame.
    void Move(float speed, float seconds) {
        const float dt = 1.0f / 60.0f;
        Transform* t = trail->gameObject->GetTransform();
        for (float e = 0; e < seconds - 1e-4f; e += dt) {
            // The object moves before the world steps, so the trail sees this frame's position.
            t->SetLocalPosition(t->LocalPosition() + Vec3(0, 0, speed * dt));
            s.world->Simulate(dt);
        }
    }
};

TEST_F(Trails, KeepsTheLastSecondsAndFollowsTheObject) {
    Move(9.0f, 2.0f);  // 0.15 units per frame: one point laid each frame
    // Checked first because the count is unsigned, and PointCount() - 1 would wrap round on an
    // empty trail.
    ASSERT_GE(trail->PointCount(), 2u);
    const Vec3 here = trail->gameObject->GetTransform()->Position();
    EXPECT_EQ(trail->GetPoint(trail->PointCount() - 1).position, here);
    // Half a second at 9 units per second: the oldest point is about 4.5 units back.
    EXPECT_NEAR(here.z - trail->GetPoint(0).position.z, 4.5f, 0.3f);
    for (std::size_t i = 0; i < trail->PointCount(); ++i)
        EXPECT_LE(trail->GetPoint(i).age, trail->time + 1e-4f);
    // Half a second at 60 steps per second spans 30 intervals, which takes 31 points.
    EXPECT_NEAR(static_cast<int>(trail->PointCount()), 31, 2);
}

TEST_F(Trails, SlowMovesLayFewPoints) {
    Move(0.6f, 0.5f);  // 0.3 units in total, points every 0.1
    // Points at 0, 0.1, 0.2 and 0.3 make about four; the range allows for rounding and for the end
    // that follows the object.
    EXPECT_LE(trail->PointCount(), 5u);
    EXPECT_GE(trail->PointCount(), 3u);
}

TEST_F(Trails, ClearAndStopEmitting) {
    Move(6.0f, 0.5f);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    Move(6.0f, 0.2f);
    EXPECT_GT(trail->PointCount(), 2u);
    trail->emitting = false;
    // Existing points still age after emission stops, and 0.6 seconds outlasts the trail time of
    // 0.5.
    Move(6.0f, 0.6f);
    EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(Trails, WidthAndColourRunFromStartToEnd) {
    trail->startWidth = 1;
    trail->endWidth = 0;
    trail->startColor = Color(1, 1, 1, 1);
    trail->endColor = Color(1, 1, 1, 0);
    EXPECT_FLOAT_EQ(trail->WidthAt(0), 1.0f);
    // The argument is an age in seconds, not a fraction: 0.25 of the 0.5 second trail time is
    // halfway. Ages past the end hold the end value.
    EXPECT_FLOAT_EQ(trail->WidthAt(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(trail->WidthAt(5.0f), 0.0f);
    EXPECT_FLOAT_EQ(trail->ColorAt(0.25f).a, 0.5f);
}
}  // namespace
}  // namespace Engine
