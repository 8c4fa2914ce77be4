// The node lifecycle: the first-frame rule, Create and Destroy with and without their hooks,
// the last-child rule, and the engine's disposal.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody2D.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using NodeLifecycle = Fixture;

// Walks nodes through awakening, their first frame, Create, Destroy and disposal, counting hook
// calls on a probe node. A node's own live flag, states.create, is separate from its object's
// active flag, and several tests set the two apart to show which one decides. The boolean passed
// to Create and Destroy selects whether the hooks run. Tweens with different ids reveal what each
// way of stopping a node leaves running.
TEST_F(NodeLifecycle, FirstFrameMakesAutocreatedNodesLiveAndTheRestDormantWithoutOnDestroy) {
    ProbeNode* live = MakeNode("live", true);
    ProbeNode* dormant = MakeNode("dormant", false);
    scene.FlushAwake();
    EXPECT_EQ(live->starts, 1);  // at creation, before any frame
    EXPECT_EQ(dormant->starts, 1);
    EXPECT_EQ(live->creates, 0);

    Frame();
    EXPECT_TRUE(live->states.create);
    EXPECT_TRUE(live->gameObject->ActiveSelf());
    EXPECT_EQ(live->creates, 1);
    EXPECT_FALSE(dormant->states.create);
    EXPECT_FALSE(dormant->gameObject->ActiveSelf());
    EXPECT_EQ(dormant->creates, 0);
    EXPECT_EQ(dormant->destroys, 0);
}

// The node is not autocreated, so the first frame would normally make it dormant. An earlier
// Create settles the matter: the frame neither switches it off nor calls OnCreate again.
TEST_F(NodeLifecycle, ANodeMadeLiveBeforeItsFirstFrameIsNotCreatedTwice) {
    ProbeNode* node = MakeNode("node", false);
    scene.FlushAwake();
    node->Create(true);
    Frame();
    EXPECT_TRUE(node->states.create);
    EXPECT_EQ(node->creates, 1);
}

TEST_F(NodeLifecycle, CreateOnALiveNodeDoesNothingAndCreateFalseSkipsResetAndHook) {
    Engine::GameObject* object = scene.CreateObject("body");
    auto* body = object->AddComponent<Engine::RigidBody2D>();
    auto* node = object->AddComponent<ProbeNode>();
    Frame();  // dormant
    // The velocity serves as a marker for the reset: it becomes zero if Create resets the node and
    // stays (3, 4) if not. No frame runs after this, so physics cannot alter it.
    body->velocity = {3, 4};

    EXPECT_EQ(node->Create(false), node);
    EXPECT_TRUE(node->gameObject->ActiveSelf());
    EXPECT_EQ(node->creates, 0);
    EXPECT_EQ(body->velocity, Engine::Vec2(3, 4));

    node->Create(true);  // live already
    EXPECT_EQ(node->creates, 0);
    EXPECT_EQ(body->velocity, Engine::Vec2(3, 4));

    // Create ignores a live node, so it has to be made dormant before the full Create can show its
    // reset and hook.
    node->Destroy(false);
    node->Create(true);
    EXPECT_EQ(node->creates, 1);
    EXPECT_EQ(body->velocity, Engine::Vec2(0, 0));
}

// The guard looks at the node's own live flag and not at whether the object is active, so an
// object switched on from outside does not make Destroy act.
TEST_F(NodeLifecycle, DestroyTrueOnADormantNodeDoesNothing) {
    ProbeNode* node = MakeNode("node", false);
    Frame();
    node->gameObject->SetActive(true);  // active, but still dormant as far as the node knows
    node->Destroy(true);
    EXPECT_TRUE(node->gameObject->ActiveSelf());
    EXPECT_EQ(node->destroys, 0);
}

TEST_F(NodeLifecycle, DestroyFalseStopsOnlyWhatDeactivationStops) {
    ProbeNode* node = MakeNode("node");
    Frame();
    // Two tweens that differ in id: deactivation spares "button.animation" and stops the other.
    // The match is on the whole id, since plain "animation" is not spared.
    node->Sequence({Files::Tweener_Move::MoveBy(node, 1.0, 1.0, 0.0),
                    Files::Tweener_Misc::Name(node, "button.animation")});
    node->Sequence(
        {Files::Tweener_Move::MoveBy(node, 1.0, 1.0, 0.0), Files::Tweener_Misc::Name(node, "animation")});
    ASSERT_EQ(node->GetTweens().size(), 2u);

    node->Destroy(false);
    EXPECT_FALSE(node->gameObject->ActiveSelf());
    EXPECT_EQ(node->destroys, 0);
    ASSERT_EQ(node->GetTweens().size(), 1u);
    EXPECT_EQ(node->GetTweens()[0]->Id(), "button.animation");

    // The node must be live again, or Destroy(true) would return without doing anything. That full
    // Destroy calls the hook and also ends the feedback tween that Destroy(false) had spared.
    node->Create(true);
    node->Destroy(true);
    EXPECT_EQ(node->destroys, 1);
    EXPECT_TRUE(node->GetTweens().empty());
}

// The rule depends on sibling order, so a child appended later takes over the role of the last
// one.
TEST_F(NodeLifecycle, TheLastChildStaysInactiveThroughDestroyAndCreate) {
    ProbeNode* node = MakeNode("node");
    Engine::GameObject* first = scene.CreateObject("first", node->gameObject);
    Engine::GameObject* last = scene.CreateObject("last", node->gameObject);
    Frame();
    node->Destroy(true);
    node->Create(true);
    EXPECT_TRUE(node->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(first->ActiveInHierarchy());
    // ActiveSelf is the child's own flag. The node above it is active again, so the child is off
    // in its own right and not because of its parent.
    EXPECT_FALSE(last->ActiveSelf());
}

TEST_F(NodeLifecycle, DeactivationThroughAParentStopsTweensExceptButtonFeedback) {
    Engine::GameObject* parent = scene.CreateObject("parent");
    Engine::GameObject* child = scene.CreateObject("child", parent);
    auto* node = child->AddComponent<ProbeNode>();
    node->autocreate = true;
    Frame();
    node->Sequence(
        {Files::Tweener_Move::MoveBy(node, 1.0, 1.0, 0.0), Files::Tweener_Misc::Name(node, "tween.show")});
    node->Sequence({Files::Tweener_Move::MoveBy(node, 1.0, 1.0, 0.0),
                    Files::Tweener_Misc::Name(node, "button.animation")});
    // The node's own object is not touched here; losing its active state through the hierarchy is
    // enough to stop its tweens. The live flag stays set, so a later Create on this node would do
    // nothing.
    parent->SetActive(false);
    ASSERT_EQ(node->GetTweens().size(), 1u);
    EXPECT_EQ(node->GetTweens()[0]->Id(), "button.animation");
    EXPECT_TRUE(node->states.create);  // deactivation is not Destroy
}

TEST_F(NodeLifecycle, DisposalCallsOnDestroyAndKillsWhatTheNodeStillHolds) {
    ProbeNode* node = MakeNode("node");
    Frame();
    node->Sequence({Files::Tweener_Move::MoveBy(node, 1.0, 1.0, 0.0),
                    Files::Tweener_Misc::Name(node, "button.animation")});
    // This handle keeps the sequence reachable after the node has gone, so the test can still ask
    // whether it was killed.
    const Files::SequencePtr kept = node->GetTweens()[0];
    Frame();
    ASSERT_TRUE(kept->IsPlaying());

    // The count goes to a local variable because the node, and its own destroys field with it,
    // must not be read once the disposal has been flushed.
    int disposed = 0;
    node->destroyCounter = &disposed;
    scene.Destroy(node->gameObject);
    scene.FlushDisposal();
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(kept->IsKilled());
}
}  // namespace
}  // namespace FrameworkTest
