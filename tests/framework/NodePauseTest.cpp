// Pausing and resuming a node: bodies, saved velocities and tweens.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SphereCollider.h"
#include "framework/nodes/Node_Pause.h"
#include "framework/nodes/Node_Physics.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Node_Pause;
using Files::Node_Physics;

// Checks that pausing a node freezes its body and its tweens, and that resuming carries on from
// the same point. Ball builds a body with a collider in a provided physics world and runs one
// frame before handing the node over. Pause records the velocity in the node's pause data and
// stops the simulation, and Resume puts both back. The tests read that record as well as the
// motion seen over later frames.
class NodePause : public Fixture {
  protected:
    Engine::PhysicsWorld* world = runtime.Provide(std::make_unique<Engine::PhysicsWorld>());

    ProbeNode* Ball(bool kinematic) {
        Engine::GameObject* object = scene.CreateObject("ball");
        object->AddComponent<Engine::SphereCollider>();
        auto* body = object->AddComponent<Engine::RigidBody>();
        body->SetKinematic(kinematic);
        // Without gravity the velocity stays as it was set, so it can be compared after several
        // frames.
        body->SetUseGravity(false);
        auto* node = object->AddComponent<ProbeNode>();
        node->autocreate = true;
        Frame();
        return node;
    }
};

TEST_F(NodePause, APausedBodyHoldsStillAndGetsItsVelocityBack) {
    ProbeNode* ball = Ball(false);
    Node_Physics::SetVelocity(ball, 5.0, 0.0, 2.0);
    Frames(3);
    Node_Pause::Pause(ball);
    EXPECT_TRUE(ball->pause.state);
    EXPECT_EQ(ball->pause.velocity, Engine::Vec3(5, 0, 2));
    EXPECT_FALSE(Node_Physics::GetSimulate(ball));

    const Engine::Vec3 held = ball->GetTransform()->Position();
    Frames(10);
    // Exact equality is right here: a body that is not simulated must not move at all in ten
    // frames.
    EXPECT_EQ(ball->GetTransform()->Position(), held);

    Node_Pause::Resume(ball);
    EXPECT_FALSE(ball->pause.state);
    EXPECT_TRUE(Node_Physics::GetSimulate(ball));
    Frames(3);
    EXPECT_NEAR(Node_Physics::GetVelocityX(ball), 5.0f, 1e-3f);
    EXPECT_GT(ball->GetTransform()->Position().x, held.x);
}

TEST_F(NodePause, AKinematicBodyIsNonKinematicAfterPauseAndResume) {
    ProbeNode* ball = Ball(true);
    Node_Pause::Pause(ball);
    Node_Pause::Resume(ball);
    // The kinematic flag is not restored. Resuming leaves the body simulated whatever it was
    // before, so a caller who needs it kinematic has to set that again.
    EXPECT_FALSE(ball->components.rigidBody->IsKinematic());
}

TEST_F(NodePause, PausingTwiceOrResumingARunningNodeChangesNothing) {
    ProbeNode* ball = Ball(false);
    Node_Physics::SetVelocity(ball, 1.0, 2.0, 3.0);
    Node_Pause::Resume(ball);  // running: nothing
    EXPECT_TRUE(Node_Physics::GetSimulate(ball));
    Node_Pause::Pause(ball);
    // Changed while paused, so a second save would record (9, 9, 9) in place of (1, 2, 3).
    Node_Physics::SetVelocity(ball, 9.0, 9.0, 9.0);
    Node_Pause::Pause(ball);  // paused: the first save stands
    EXPECT_EQ(ball->pause.velocity, Engine::Vec3(1, 2, 3));
}

TEST_F(NodePause, TweensFreezeWhilePaused) {
    ProbeNode* node = MakeNode("node");
    Frame();
    node->Sequence(
        {Files::Tweener_Move::MoveBy(node, 1.0, 10.0, 0.0), Files::Tweener_Misc::Name(node, "animation")});
    Frames(10);
    Node_Pause::Pause(node);
    const float held = node->GetTransform()->LocalPosition().x;
    Frames(30);
    EXPECT_FLOAT_EQ(node->GetTransform()->LocalPosition().x, held);
    Node_Pause::Resume(node);
    // The ten frames before the pause and these seventy must together cover the one second of the
    // move; the thirty paused frames add nothing to it.
    Frames(70);
    EXPECT_NEAR(node->GetTransform()->LocalPosition().x, 10.0f, 1e-3f);
}

TEST_F(NodePause, A2dBodyStopsSimulatingAndKeepsItsSpeeds) {
    auto* node = MakeNodeWith<ProbeNode, Engine::Transform, Engine::RigidBody2D>("flat");
    auto* body = node->components.rigidBody2d;
    body->velocity = {2, 3};
    body->angularVelocity = 45;
    Node_Pause::Pause(node);
    // The flat velocity is kept in the same three-part record as that of a 3D body, with z at 0.
    EXPECT_EQ(node->pause.velocity, Engine::Vec3(2, 3, 0));
    EXPECT_EQ(node->pause.angularVelocity, Engine::Vec3(45));
    EXPECT_FALSE(body->simulated);
    // Both speeds are zeroed during the pause, so the values found after Resume can only come from
    // the record.
    body->velocity = {0, 0};
    body->angularVelocity = 0;
    Node_Pause::Resume(node);
    EXPECT_TRUE(body->simulated);
    EXPECT_EQ(body->velocity, Engine::Vec2(2, 3));
    EXPECT_FLOAT_EQ(body->angularVelocity, 45.0f);
}
}  // namespace
}  // namespace FrameworkTest
