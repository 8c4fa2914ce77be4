// Bodies against their transforms: kinematic and static colliders follow them, bodies switch
// between kinematic and dynamic, and rays see the poses the world holds.
#include "tests/engine/physics/PhysicsFixture.h"

namespace PhysicsTest {
namespace {
using Bodies = PhysicsFixture;

// Gives the height of the first surface below y = 20 at this x. A miss returns exactly -1000, far
// below any shape here, so the tests can compare it for equality.
float HitHeight(PhysicsWorld& w, float x, int mask = ~0) {
    RaycastHit hit;
    return w.Raycast({x, 20, 0}, {0, -1, 0}, 100, &hit, mask) ? hit.point.y : -1000.0f;
}

TEST_F(Bodies, KinematicBoxTakesThePoseItsTransformGives) {
    GameObject* box = Object("box", {0, 0, 0});
    box->AddComponent<BoxCollider>()->size = {4, 0.5f, 1};
    auto* body = box->AddComponent<RigidBody>();
    body->SetKinematic(true);
    Step();
    EXPECT_NEAR(HitHeight(*world, 1.5f), 0.25f, 1e-3f);

    // Stood on end at x = 5: four tall, half a unit wide.
    box->GetTransform()->SetPosition({5, 0, 0});
    // The turn about z swaps the half sizes (2, 0.25, 0.5) to (0.25, 2, 0.5): the top is now at 2,
    // and x = 5.5 lies past the edge at 5.25.
    box->GetTransform()->SetEulerAngles({0, 0, 90});
    Step();
    EXPECT_NEAR(HitHeight(*world, 5), 2, 1e-3f);
    EXPECT_EQ(HitHeight(*world, 5.5f), -1000.0f);
    EXPECT_EQ(HitHeight(*world, 1.5f), -1000.0f);
    EXPECT_EQ(box->GetTransform()->Position(), Vec3(5, 0, 0));  // nothing writes back to it
    const Bounds b = box->GetComponent<BoxCollider>()->WorldBounds();
    EXPECT_NEAR(b.extents.x, 0.25f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 2, 1e-5f);
    EXPECT_NEAR(b.extents.z, 0.5f, 1e-5f);
}

TEST_F(Bodies, MovingKinematicPlatformCarriesWhatRestsOnIt) {
    GameObject* deck = Object("deck", {0, -0.5f, 0});
    deck->AddComponent<BoxCollider>()->size = {20, 1, 4};
    deck->AddComponent<RigidBody>()->SetKinematic(true);
    GameObject* crate = Object("crate", {0, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>();
    Step(20);
    for (int i = 0; i < 50; ++i) {
        // Fifty steps of 0.02 move the deck 1 unit. Only contact with the deck moves the crate, so
        // it may lag a little while it gets up to speed, hence the looser 0.1 below.
        Body(deck)->MovePosition(deck->GetTransform()->Position() + Vec3(0.02f, 0, 0));  // 1 unit a second
        Step();
    }
    EXPECT_NEAR(crate->GetTransform()->Position().x, 1, 0.1f);
    EXPECT_NEAR(Y(crate), 0.5f, 0.03f);
}

TEST_F(Bodies, StaticColliderFollowsItsTransform) {
    GameObject* plate = Object("plate", {0, 0, 0});
    plate->AddComponent<BoxCollider>()->size = {2, 1, 2};
    Step();
    EXPECT_NEAR(HitHeight(*world, 0), 0.5f, 1e-3f);
    plate->GetTransform()->SetPosition({3, 1, 0});
    // Doubling y makes the box 2 tall, so from its centre at 1 the top is at 2; in x it covers 2
    // to 4, which leaves x = 0 empty.
    plate->GetTransform()->SetLocalScale({1, 2, 1});
    Step();
    EXPECT_EQ(HitHeight(*world, 0), -1000.0f);
    EXPECT_NEAR(HitHeight(*world, 3), 2, 1e-3f);
}

TEST_F(Bodies, KinematicSpellStopsTheBodyAndItWorksAgainAfter) {
    Floor();
    GameObject* ball = Ball("ball", {0, 10, 0});
    RigidBody* body = Body(ball);
    Step(20);
    ASSERT_LT(body->Velocity().y, -1);

    body->SetKinematic(true);
    EXPECT_EQ(body->Velocity(), Vec3(0));
    const float held = Y(ball);
    Step(20);
    // Exact equality holds because a kinematic body is not integrated at all, so gravity adds
    // nothing over the 20 steps.
    EXPECT_EQ(Y(ball), held);

    // What pausing does: the velocity goes back on while kinematic, then it simulates again.
    body->SetVelocity({0, 0, 3});
    body->SetKinematic(false);
    EXPECT_EQ(body->Velocity(), Vec3(0, 0, 3));
    Record(ball);
    Step(10);
    EXPECT_NEAR(ball->GetTransform()->Position().z, 3 * 0.2f, 1e-3f);
    // Ten steps are 0.2 s, so a fall from rest covers 0.02 kG. Stepping in time does not match
    // that exactly; the allowance is the speed gained, 0.2 kG, times one step, 0.004 kG.
    EXPECT_NEAR(held - Y(ball), 0.5f * kG * 0.2f * 0.2f, kG * 0.2f * kDt);
    Step(100);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
    EXPECT_EQ(Only("ball.CollisionEnter").size(), 1u);
}

TEST_F(Bodies, KinematicAndStraightBackStopsAFallingBody) {
    GameObject* ball = Ball("ball", {0, 10, 0});
    RigidBody* body = Body(ball);
    Step(10);
    body->SetKinematic(true);
    body->SetKinematic(false);
    EXPECT_EQ(body->Velocity(), Vec3(0));
    const float y = Y(ball);
    Step(10);
    // Had the speed of the first ten steps, about 0.2 kG, survived the two calls, the ball would
    // fall another 0.04 kG, ten times the tolerance.
    EXPECT_NEAR(y - Y(ball), 0.5f * kG * 0.2f * 0.2f, kG * 0.2f * kDt);
}

TEST_F(Bodies, VelocityGivenBeforeJoiningIsKept) {
    world->SetGravity({0, 0, 0});
    GameObject* ball = Ball("ball", {0, 0, 0});
    Body(ball)->SetVelocity({1, 0, 0});
    Body(ball)->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    Step(50);
    EXPECT_NEAR(ball->GetTransform()->Position().x, 1, 1e-3f);
    EXPECT_NEAR(ball->GetTransform()->Position().z, 1, 1e-3f);
}

TEST_F(Bodies, RaycastTakesTheNearestOfTheLayersAndTriggersAsked) {
    GameObject* ground = Object("ground", {0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {10, 1, 10};
    GameObject* crate = Object("crate", {0, 2, 0});
    crate->layer = 3;
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>()->SetKinematic(true);
    TriggerBox("mist", {0, 5, 0}, Vec3(1));
    Step();

    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 20, 0}, {0, -2, 0}, 100, &hit));
    EXPECT_EQ(hit.collider->gameObject->name, "mist");
    world->SetQueriesHitTriggers(false);
    ASSERT_TRUE(world->Raycast({0, 20, 0}, {0, -2, 0}, 100, &hit));
    EXPECT_EQ(hit.collider, crate->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidBody, Body(crate));
    // The ray's direction has length 2, yet the distance is in world units: from 20 down to the
    // crate's top at 2.5.
    EXPECT_NEAR(hit.distance, 17.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    ASSERT_TRUE(world->Raycast({0, 20, 0}, {0, -1, 0}, 100, &hit, ~(1 << 3)));
    EXPECT_EQ(hit.collider->gameObject, ground);
    EXPECT_EQ(hit.rigidBody, nullptr);
    EXPECT_FALSE(world->Raycast({0, 20, 0}, {0, -1, 0}, 10, &hit));
}

TEST_F(Bodies, RemovingTheBodyLeavesItsCollidersStatic) {
    GameObject* ball = Ball("ball", {0, 5, 0});
    Step(10);
    const float y = Y(ball);
    Body(ball)->SetEnabled(false);
    Step(10);
    EXPECT_EQ(Y(ball), y);
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->AttachedRigidBody(), nullptr);
    // The count covers static shapes too: the ball's collider stays in the world although nothing
    // moves it.
    EXPECT_EQ(world->BodyCount(), 1u);
    Body(ball)->SetEnabled(true);
    Step(10);
    EXPECT_LT(Y(ball), y - 0.1f);
}

TEST_F(Bodies, SleeperWakesWhenItsSupportGoes) {
    GameObject* floor = Floor();
    GameObject* crate = Object("crate", {0, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>();
    Step(200);
    ASSERT_TRUE(Body(crate)->IsSleeping());
    // A sleeping crate is not simulated, so unless losing the floor wakes it, it would hang in the
    // air.
    floor->SetActive(false);
    Step(10);
    EXPECT_FALSE(Body(crate)->IsSleeping());
    EXPECT_LT(Y(crate), 0.3f);
}

TEST_F(Bodies, CentreOffsetMovesTheShapeNotTheOrigin) {
    Floor();
    GameObject* ball = Ball("ball", {0, 3, 0});
    ball->GetComponent<SphereCollider>()->center = {0, 1, 0};
    Step(100);
    // The sphere's centre rests at its radius, 0.5, and lies 1 above the origin, so the origin
    // ends up at -0.5.
    EXPECT_NEAR(Y(ball), -0.5f, 0.02f);
}

TEST_F(Bodies, WorldProvidedLateAdoptsTheSceneBuiltBefore) {
    runtime.Remove<PhysicsWorld>();
    Floor();
    GameObject* ball = Ball("ball", {0, 2, 0});
    scene.FlushAwake();
    world = runtime.Provide(std::make_unique<PhysicsWorld>());
    // The floor and ball woke while no world was there to join, so Adopt has to find them in the
    // scene; hence both the flush before and the count of 2 after.
    world->Adopt(scene);
    EXPECT_EQ(world->BodyCount(), 2u);
    Step(100);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
}

TEST_F(Bodies, TriggerRidingOnABodyFollowsIt) {
    TriggerBox("zone", {0, -3, 0}, Vec3(1));
    GameObject* ball = Ball("ball", {0, 0, 0});
    GameObject* sensor = TriggerBox("sensor", {0, 0, 0}, Vec3(0.5f));
    // Keeps the sensor where it is while putting it under the ball. It has no body of its own, so
    // it attaches to the ball's, which carries it through the zone.
    sensor->SetParent(ball, true);
    Record(sensor);
    Record(ball);
    Step(60);  // falls through the zone below
    EXPECT_EQ(Fold(Only("sensor.")),
              (std::vector<std::string>{"sensor.TriggerEnter:zone", "sensor.TriggerStay:zone",
                                        "sensor.TriggerExit:zone"}));
    // The body hears its riders' reports too, and the ball's own sphere passes the zone as well.
    EXPECT_FALSE(Only("ball.TriggerEnter:zone").empty());
    EXPECT_EQ(sensor->GetComponent<BoxCollider>()->AttachedRigidBody(), Body(ball));
}
}  // namespace
}  // namespace PhysicsTest
