// Motion against closed-form answers: free fall, landing time, bounce heights, forces.
#include <cmath>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace PhysicsTest {
namespace {
using Motion = PhysicsFixture;

// Runs 50 steps of 0.02 s, so t is 1 s and the exact fall is 4.905. The tolerance is one step of
// travel at the final speed, 9.81 * 1 * 0.02 = 0.196.
TEST_F(Motion, FreeFallFollowsHalfGTSquared) {
    GameObject* ball = Ball("ball", {0, 100, 0});
    const int steps = 50;
    Step(steps);
    const float t = steps * kDt;
    const float fallen = 100 - Y(ball);
    // The integrator is one step ahead or behind the exact curve, never more.
    EXPECT_NEAR(fallen, 0.5f * kG * t * t, kG * t * kDt);
    EXPECT_NEAR(Body(ball)->Velocity().y, -kG * t, 1e-3f);
}

TEST_F(Motion, LandingTimeMatchesDropHeight) {
    Floor();
    GameObject* ball = Ball("ball", {0, 5.5f, 0});  // bottom 5 above the floor
    Record(ball);
    int steps = 0;
    // The log is never cleared here, so the first CollisionEnter ends the loop. If none comes, the
    // cap stops it at 200 steps, or 4 s, which fails against the expected 1.01 s.
    while (Only("ball.CollisionEnter").empty() && steps < 200) {
        Step();
        ++steps;
    }
    const float expected = std::sqrt(2 * 5.0f / kG);
    EXPECT_NEAR(steps * kDt, expected, 2 * kDt);
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.5f, 0.1f);
}

struct BounceCase {
    float ball, floor;  // bounciness of each; the pair bounces with their average
};
// PhysicsFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Bounce : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, ApexAfterBounceIsRestitutionSquaredTimesDrop) {
    const BounceCase c = GetParam();
    const float drop = 4;
    Floor("floor", 0, c.floor);
    GameObject* ball = Ball("ball", {0, drop + 0.5f, 0}, c.ball);
    // Fall, bounce, and watch the highest point of the rise that follows.
    bool bounced = false;
    float apex = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        const float vy = Body(ball)->Velocity().y;
        // Latches on the first upward velocity, so the initial fall can't count towards the apex
        // or end the loop. A ball that never rises leaves apex at 0, which is what restitution 0
        // expects.
        if (!bounced && vy > 0) bounced = true;
        if (bounced) apex = std::max(apex, Y(ball) - 0.5f);
        if (bounced && vy < 0) break;
    }
    // For bounciness 0.6 and 0.2, e is 0.4 and the apex is 0.16 * 4 = 0.64 above the resting
    // height, give or take 0.12.
    const float e = (c.ball + c.floor) / 2;
    EXPECT_NEAR(apex, e * e * drop, 0.03f * drop) << "restitution " << e;
}

INSTANTIATE_TEST_SUITE_P(Restitution, Bounce,
                         ::testing::Values(BounceCase{0.8f, 0.8f}, BounceCase{1.0f, 0.0f},
                                           BounceCase{0.6f, 0.2f}, BounceCase{0.0f, 0.0f}),
                         [](const auto& info) {
                             // Test names can't hold a decimal point, so bounciness is written in
                             // tenths: 0.6 and 0.2 give "Ball6Floor2".
                             return "Ball" + std::to_string(int(info.param.ball * 10)) + "Floor" +
                                    std::to_string(int(info.param.floor * 10));
                         });

TEST_F(Motion, ForceModesChangeVelocityAsTheirUnitsSay) {
    world->SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        Vec3 expected;  // for a push of (4, 0, 0) on a 2 kg body over one step
    };
    // With a step of 0.02 s the expected speeds are 0.04, 0.08, 2 and 4. Only Force and Impulse
    // divide by the mass, and only Force and Acceleration scale with the step.
    const Case cases[] = {
        {ForceMode::Force, {4.0f / 2 * kDt, 0, 0}},
        {ForceMode::Acceleration, {4.0f * kDt, 0, 0}},
        {ForceMode::Impulse, {4.0f / 2, 0, 0}},
        {ForceMode::VelocityChange, {4.0f, 0, 0}},
    };
    float z = 0;
    for (const Case& c : cases) {
        // Each ball starts 5 further along z, so balls of radius 0.5 pushed along x never touch
        // one left from an earlier case.
        GameObject* o = Ball("b", {0, 0, z += 5});
        Body(o)->settings.mass = 2;
        Step();  // in the world, at rest
        Body(o)->AddForce({4, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(Body(o)->Velocity().x, c.expected.x, 1e-4f) << static_cast<int>(c.mode);
        // A force lasts one step only.
        Step();
        EXPECT_NEAR(Body(o)->Velocity().x, c.expected.x, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(Motion, ExplosionPushesAwayAndFadesToNothingAtItsRadius) {
    world->SetGravity({0, 0, 0});
    GameObject* near = Ball("near", {2, 0, 0});
    GameObject* far = Ball("far", {0, 0, 20});
    Step();
    Body(near)->AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::VelocityChange);
    Body(far)->AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::VelocityChange);
    // The ball at distance 2 of radius 4 gets half the push, a speed of 5. Both velocities are
    // read without another step, so the change has to show at once.
    EXPECT_NEAR(Body(near)->Velocity().x, 10 * (1 - 2.0f / 4), 1e-4f);
    EXPECT_EQ(Body(far)->Velocity(), Vec3(0));
}

TEST_F(Motion, GravityOffBodyHoversAndDragSlowsIt) {
    GameObject* o = Ball("b", {0, 3, 0});
    GameObject* faller = Ball("faller", {10, 3, 0});
    Body(o)->SetUseGravity(false);
    Body(o)->SetDrag(1);
    Body(o)->SetVelocity({2, 0, 0});
    Step();
    world->SetGravity({0, -20, 0});  // the scene's own pull replaces the default
    Step(49);                        // one second in all
    EXPECT_FLOAT_EQ(Y(o), 3);
    // The first step ran under the default gravity and the other 49 under 20, giving -0.196 - 19.6
    // = -19.796. The hovering ball must ignore both pulls.
    EXPECT_NEAR(Body(faller)->Velocity().y, -kG * kDt - 20 * 49 * kDt, 1e-3f);
    // Drag d per second leaves about e^-d of the speed after a second.
    EXPECT_NEAR(Body(o)->Velocity().x, 2 * std::exp(-1.0f), 0.02f);
}

TEST_F(Motion, FrozenAxisNeverSpins) {
    world->SetGravity({0, 0, 0});
    GameObject* o = Ball("b", {0, 0, 0});
    Body(o)->SetFreezeRotation(true, false, true);
    Step();
    Body(o)->AddTorque({5, 5, 5}, ForceMode::Impulse);
    // Writes spin straight onto the frozen axes as well, on top of what the torque left, so the
    // freeze must hold against both routes while y keeps turning.
    Body(o)->SetAngularVelocity(Body(o)->AngularVelocity() + Vec3(1, 0, 1));
    Step(3);
    const Vec3 w = Body(o)->AngularVelocity();
    EXPECT_EQ(w.x, 0);
    EXPECT_EQ(w.z, 0);
    EXPECT_GT(w.y, 0);
}

TEST_F(Motion, ScaledSphereRestsOnItsScaledRadius) {
    Floor();
    GameObject* ball = Ball("ball", {0, 3, 0});
    ball->GetTransform()->SetLocalScale(Vec3(2));
    Step(150);
    EXPECT_NEAR(Y(ball), 1.0f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<SphereCollider>()->WorldBounds().extents.x, 1.0f, 1e-6f);
}

TEST_F(Motion, ShrinkingToNothingStaysFinite) {
    Floor();
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    GameObject* crate = Object("crate", {3, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>();
    // Scale goes from 1 down to exactly 0 in steps of 0.02, with a physics step at each size. The
    // 20 steps after the loop run at zero scale.
    for (int i = 50; i >= 0; --i) {
        ball->GetTransform()->SetLocalScale(Vec3(i / 50.0f));
        crate->GetTransform()->SetLocalScale(Vec3(i / 50.0f));
        Step();
    }
    Step(20);
    for (GameObject* o : {ball, crate}) {
        const Vec3 p = o->GetTransform()->Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << o->name;
        EXPECT_GT(p.y, -0.05f) << o->name;  // a dot still rests on the floor, not in it
    }
}

TEST_F(Motion, DynamicBodyUnderAMovedParentWritesItsWorldPose) {
    Floor();
    GameObject* holder = Object("holder", {10, 0, 0});
    holder->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* ball = Ball("ball", {0, 2, 3}, 0);
    ball->SetParent(holder, true);
    // Read after parenting, so the drop is compared with where the ball really starts. Under a
    // holder moved by 10 and turned by 90 degrees, a world pose stored as a local one would throw
    // x and z far outside the tolerance.
    const Vec3 start = ball->GetTransform()->Position();
    Step(100);
    const Vec3 p = ball->GetTransform()->Position();
    EXPECT_NEAR(p.x, start.x, 1e-3f);
    EXPECT_NEAR(p.z, start.z, 1e-3f);
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
}
}  // namespace
}  // namespace PhysicsTest
