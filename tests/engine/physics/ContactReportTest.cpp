// Contact and trigger reports: enter/stay/exit order, who meets whom, exits when colliders
// leave, changes made from inside a report, and which objects hear about a contact.
#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

namespace PhysicsTest {
namespace {
using Reports = PhysicsFixture;
using Log = std::vector<std::string>;

TEST_F(Reports, SolidContactEntersStaysAndExitsOnBothSides) {
    GameObject* floor = Floor();
    GameObject* ball = Ball("ball", {0, 1.5f, 0});
    std::vector<Collision> hits;
    Record(ball, &hits);
    Record(floor);
    Step(60);  // lands after ~0.45 s and settles without flicker
    Body(ball)->SetVelocity({0, 8, 0});
    Step(5);

    EXPECT_EQ(Fold(Only("ball.")),
              (Log{"ball.CollisionEnter:floor", "ball.CollisionStay:floor", "ball.CollisionExit:floor"}));
    EXPECT_EQ(Fold(Only("floor.")),
              (Log{"floor.CollisionEnter:ball", "floor.CollisionStay:ball", "floor.CollisionExit:ball"}));

    ASSERT_FALSE(hits.empty());
    const Collision& enter = hits.front();
    EXPECT_EQ(enter.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(enter.gameObject, floor);
    EXPECT_NEAR(enter.normal.y, 1, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(enter.point.y, 0, 0.05f);
    // The floor rushes up at the ball at the speed of a one-metre fall.
    EXPECT_NEAR(enter.relativeVelocity.y, std::sqrt(2 * kG * 1.0f), 0.3f);
}

TEST_F(Reports, TriggerReportsOverlapAndPushesNothing) {
    GameObject* zone = TriggerBox("zone", {5, 0, 0}, {2, 2, 2});
    GameObject* ball = Ball("ball", {0, 0, 0});
    Body(ball)->SetUseGravity(false);
    Body(ball)->SetVelocity({5, 0, 0});
    Record(ball);
    Record(zone);
    Step(100);
    EXPECT_EQ(Fold(Only("ball.")),
              (Log{"ball.TriggerEnter:zone", "ball.TriggerStay:zone", "ball.TriggerExit:zone"}));
    EXPECT_EQ(Fold(Only("zone.")),
              (Log{"zone.TriggerEnter:ball", "zone.TriggerStay:ball", "zone.TriggerExit:ball"}));
    EXPECT_NEAR(Body(ball)->Velocity().x, 5, 1e-4f);
}

// A ball swept through a box at rest: which pairs report, and as what.
struct MeetCase {
    const char* name;
    enum Mover { Static, Kinematic, Dynamic } mover;
    bool zoneIsTrigger;
    const char* expected;  // first report the ball hears, or "" for none
};
class Meeting : public PhysicsFixture, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(Meeting, OnlyPairsThatCanMeetReport) {
    const MeetCase c = GetParam();
    GameObject* zone = Object("zone", {3, 0, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = Vec3(2);
    box->isTrigger = c.zoneIsTrigger;
    GameObject* ball = Object("ball", {0, 0, 0});
    ball->AddComponent<SphereCollider>();
    if (c.mover != MeetCase::Static) {
        auto* body = ball->AddComponent<RigidBody>();
        body->SetUseGravity(false);
        body->SetKinematic(c.mover == MeetCase::Kinematic);
        body->SetVelocity({5, 0, 0});
    }
    Record(ball);
    for (int i = 0; i < 60; ++i) {
        if (c.mover != MeetCase::Dynamic) ball->GetTransform()->Translate({0.1f, 0, 0});
        Step();
    }
    const Log heard = Only("ball.");
    if (*c.expected) {
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), c.expected);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), heard.front()), 1);
    } else {
        EXPECT_TRUE(heard.empty()) << heard.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Meeting,
    ::testing::Values(MeetCase{"StaticTrigger", MeetCase::Static, true, ""},
                      MeetCase{"StaticSolid", MeetCase::Static, false, ""},
                      MeetCase{"KinematicTrigger", MeetCase::Kinematic, true, "ball.TriggerEnter:zone"},
                      MeetCase{"KinematicSolid", MeetCase::Kinematic, false, ""},
                      MeetCase{"DynamicTrigger", MeetCase::Dynamic, true, "ball.TriggerEnter:zone"},
                      MeetCase{"DynamicSolid", MeetCase::Dynamic, false, "ball.CollisionEnter:zone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reports, EntersComeInRegistrationOrder) {
    // Five zones over one spot, made in this order; the ball enters them all in one step.
    const char* names[] = {"e", "b", "d", "a", "c"};
    for (const char* n : names) TriggerBox(n, {0, 0, 0}, Vec3(3));
    GameObject* ball = Ball("ball", {0, 0, 0});
    Record(ball);
    Step();
    EXPECT_EQ(log, (Log{"ball.TriggerEnter:e", "ball.TriggerEnter:b", "ball.TriggerEnter:d",
                        "ball.TriggerEnter:a", "ball.TriggerEnter:c"}));
}

TEST_F(Reports, ExitsAreReportedBeforeEntersOfTheSameStep) {
    // The pieces left are made after the ones arrived at, so neither registration order nor
    // the order of the pairs puts the exits first: only the rule does. The ball hops from one
    // piece to the next within one step, for a zone and for a plate.
    auto slab = [&](const char* name, float x) {
        GameObject* o = Object(name, {x, -0.5f, 0});
        o->AddComponent<BoxCollider>()->size = {4, 1, 4};
        return o;
    };
    TriggerBox("zoneTo", {20, 0, 0}, Vec3(2));
    TriggerBox("zoneFrom", {30, 0, 0}, Vec3(2));
    slab("plateTo", 10);
    slab("plateFrom", 0);
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    Record(ball);
    Step(30);  // resting on the plate it will leave
    ASSERT_EQ(Fold(Only("ball.")), (Log{"ball.CollisionEnter:plateFrom", "ball.CollisionStay:plateFrom"}));

    log.clear();
    Body(ball)->MovePosition({10, 0.5f, 0});
    Step();
    EXPECT_EQ(Only("ball.")[0], "ball.CollisionExit:plateFrom");
    EXPECT_EQ(Only("ball.")[1], "ball.CollisionEnter:plateTo");

    Body(ball)->SetUseGravity(false);
    Body(ball)->MovePosition({30, 0, 0});
    Step();
    log.clear();
    Body(ball)->SetVelocity({0, 0, 0});
    Body(ball)->MovePosition({20, 0, 0});
    Step();
    EXPECT_EQ(Only("ball."), (Log{"ball.TriggerExit:zoneFrom", "ball.TriggerEnter:zoneTo"}));
}

TEST_F(Reports, DisablingAColliderReportsItsExitsAtOnceAndItLeaves) {
    GameObject* floor = Floor();
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    GameObject* zone = TriggerBox("zone", {0, 0.5f, 0}, Vec3(2));
    Record(ball);
    Record(floor);
    Record(zone);
    Step(5);
    ASSERT_EQ(world->BodyCount(), 3u);

    log.clear();
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(log, (Log{"floor.CollisionExit:ball", "ball.CollisionExit:floor"}));
    log.clear();
    zone->SetActive(false);
    EXPECT_EQ(log, (Log{"ball.TriggerExit:zone", "zone.TriggerExit:ball"}));

    log.clear();
    Step(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world->BodyCount(), 1u);
    EXPECT_LT(Y(ball), 0.3f);  // nothing holds it up any more

    zone->SetActive(true);
    ball->GetTransform()->SetPosition({0, 0.5f, 0});
    Step();
    EXPECT_EQ(Only("ball."), (Log{"ball.TriggerEnter:zone"}));
}

// Pooled pieces leave the world and come back changed, while the world keeps what it can of them
// for the next piece: nothing of a collider's last stay may show in its next one.
TEST_F(Reports, CollidersThatLeaveAndComeBackAreWhatTheyAreNow) {
    world->SetGravity({0, 0, 0});
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    GameObject* zone = TriggerBox("zone", {0, 0.5f, 0}, Vec3(2));
    Record(ball);
    Step();
    ASSERT_EQ(Only("ball."), (Log{"ball.TriggerEnter:zone"}));

    // Back small and far away: the old size and place must not reach the ball.
    zone->SetActive(false);
    Step();
    zone->GetComponent<BoxCollider>()->size = Vec3(0.2f);
    zone->GetTransform()->SetPosition({5, 0.5f, 0});
    zone->SetActive(true);
    log.clear();
    Step(3);
    EXPECT_TRUE(Only("ball.").empty());

    // Back solid: it now pushes the ball instead of letting it through.
    zone->SetActive(false);
    Step();
    auto* box = zone->GetComponent<BoxCollider>();
    box->size = Vec3(1);
    box->isTrigger = false;
    zone->GetTransform()->SetPosition({0, -0.5f, 0});
    zone->SetActive(true);
    log.clear();
    Body(ball)->SetVelocity({0, -3, 0});
    Step(30);
    EXPECT_EQ(Fold(Only("ball.")), (Log{"ball.CollisionEnter:zone", "ball.CollisionStay:zone"}));
    EXPECT_GT(Y(ball), 0.4f);

    // A sphere taking the place a box left behind has its own shape and radius.
    zone->SetActive(false);
    Step();
    GameObject* orb = Object("orb", {1.2f, 0.5f, 0});
    auto* sphere = orb->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    sphere->isTrigger = true;
    Body(ball)->SetVelocity({0, 0, 0});
    ball->GetTransform()->SetPosition({0, 0.5f, 0});
    log.clear();
    Step(2);
    EXPECT_TRUE(Only("ball.TriggerEnter").empty()) << "centres 1.2 apart, radii 0.5 each";
    orb->GetTransform()->SetPosition({0.9f, 0.5f, 0});
    Step();
    EXPECT_EQ(Only("ball.TriggerEnter"), (Log{"ball.TriggerEnter:orb"}));
}

TEST_F(Reports, DestroyedObjectReportsItsExitsBeforeItGoes) {
    Floor();
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    GameObject* zone = TriggerBox("zone", {0, 0.5f, 0}, Vec3(2));
    Record(ball);
    Step(3);
    log.clear();
    scene.Destroy(zone);
    scene.FlushDisposal();
    EXPECT_EQ(log, (Log{"ball.TriggerExit:zone"}));
    log.clear();
    Step(3);
    EXPECT_EQ(Fold(log), (Log{"ball.CollisionStay:floor"}));
    EXPECT_EQ(world->BodyCount(), 2u);
}

// Takes the gem it touches out of the world from inside the report, as a pickup does.
struct Collector : Behaviour {
    PhysicsWorld* world = nullptr;
    std::size_t bodiesDuringReport = 0;
    void OnTriggerEnter(Collider& other) override {
        other.gameObject->SetActive(false);
        bodiesDuringReport = world->BodyCount();
    }
};

TEST_F(Reports, PickupDeactivatedFromAReportExitsOnceAndLeavesAfterTheReports) {
    GameObject* ball = Ball("ball", {0, 0, 0});
    Body(ball)->SetUseGravity(false);
    Body(ball)->SetVelocity({0, 0, 10});
    GameObject* gem = TriggerBox("gem", {0, 0, 2}, Vec3(1));
    GameObject* other = TriggerBox("other", {0, 0, 2}, Vec3(1));
    other->SetActive(false);
    Record(gem);
    Record(ball);
    auto* collector = ball->AddComponent<Collector>();
    collector->world = world;
    Step(2);
    ASSERT_EQ(world->BodyCount(), 2u);
    other->SetActive(true);  // joins with the gem, so both are entered in one step
    Step(30);
    // The gem's own enter still goes out; then both pickups exit, after this step's enters.
    EXPECT_EQ(log, (Log{"ball.TriggerEnter:gem", "gem.TriggerEnter:ball", "ball.TriggerEnter:other",
                        "ball.TriggerExit:gem", "gem.TriggerExit:ball", "ball.TriggerExit:other"}));
    EXPECT_EQ(collector->bodiesDuringReport, 3u);  // still there while reporting
    EXPECT_EQ(world->BodyCount(), 1u);
}

// Drops a new ball into the world on every landing it hears about.
struct Spawner : Behaviour {
    Scene* scene = nullptr;
    int spawned = 0;
    void OnCollisionEnter(const Collision&) override {
        GameObject* o = scene->CreateObject("spawned" + std::to_string(spawned++));
        o->GetTransform()->SetPosition({10.0f * spawned, 3, 0});
        o->AddComponent<SphereCollider>();
        o->AddComponent<RigidBody>();
        scene->FlushAwake();
    }
};

TEST_F(Reports, ObjectsMadeInsideAReportJoinAfterIt) {
    Floor();
    GameObject* ball = Ball("ball", {0, 0.52f, 0});
    auto* spawner = ball->AddComponent<Spawner>();
    spawner->scene = &scene;
    Step(5);
    ASSERT_EQ(spawner->spawned, 1);
    EXPECT_EQ(world->BodyCount(), 3u);
    GameObject* spawned = scene.Find("spawned0");
    Step(60);
    EXPECT_NEAR(Y(spawned), 0.5f, 0.02f);
}

TEST_F(Reports, ChildColliderReportsToItselfAndToTheBodyAbove) {
    GameObject* floor = Floor();
    GameObject* body = Object("body", {0, 3, 0});
    body->AddComponent<RigidBody>();
    GameObject* foot = Object("foot", {0, -1, 0}, body);
    foot->AddComponent<BoxCollider>()->size = Vec3(1);
    GameObject* head = Object("head", {0, 1, 0}, body);
    head->AddComponent<SphereCollider>();
    Record(body);
    Record(foot);
    Record(floor);
    Step(100);
    // Resting on the foot: its bottom at 0, so the body's origin 1.5 above.
    EXPECT_NEAR(Y(body), 1.5f, 0.03f);
    EXPECT_EQ(Fold(Only("floor.")), (Log{"floor.CollisionEnter:foot", "floor.CollisionStay:foot"}));
    EXPECT_EQ(Fold(Only("foot.")), (Log{"foot.CollisionEnter:floor", "foot.CollisionStay:floor"}));
    EXPECT_EQ(Fold(Only("body.")), (Log{"body.CollisionEnter:floor", "body.CollisionStay:floor"}));
    // Each step the collider's object hears first, then the body's.
    EXPECT_EQ(log[1], "foot.CollisionEnter:floor");
    EXPECT_EQ(log[2], "body.CollisionEnter:floor");
    EXPECT_EQ(foot->GetComponent<BoxCollider>()->AttachedRigidBody(), Body(body));
}

TEST_F(Reports, LayerMatrixDecidesWhoMeetsEvenMidContact) {
    GameObject* floor = Floor();
    floor->layer = 9;
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    ball->layer = 8;
    Record(ball);
    Step(5);
    ASSERT_EQ(Fold(log), (Log{"ball.CollisionEnter:floor", "ball.CollisionStay:floor"}));

    world->SetLayerCollision(8, 9, false);
    EXPECT_FALSE(world->LayersCollide(9, 8));
    EXPECT_TRUE(world->LayersCollide(8, 8));
    EXPECT_TRUE(world->LayersCollide(0, 9));
    log.clear();
    Step(30);
    EXPECT_EQ(log, (Log{"ball.CollisionExit:floor"}));
    EXPECT_LT(Y(ball), -1);

    // Moving an object to a layer that meets brings the pair back.
    ball->layer = 0;
    ball->GetTransform()->SetPosition({0, 0.5f, 0});
    Body(ball)->SetVelocity({0, 0, 0});
    log.clear();
    Step(5);
    EXPECT_EQ(Fold(log), (Log{"ball.CollisionEnter:floor", "ball.CollisionStay:floor"}));
}

TEST_F(Reports, WorldGoneFirstLeavesCollidersHarmless) {
    GameObject* floor = Floor();
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    Step(3);
    runtime.Remove<PhysicsWorld>();
    floor->SetActive(false);
    Body(ball)->SetVelocity({1, 0, 0});
    EXPECT_EQ(Body(ball)->Velocity(), Vec3(1, 0, 0));
    scene.Destroy(ball);
    scene.FlushDisposal();
}
}  // namespace
}  // namespace PhysicsTest
