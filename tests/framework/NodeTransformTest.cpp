// Position, rotation, scale and size operations and the tweens that animate them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Node_Size.h"
#include "framework/nodes/Tweener_Camera.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Progress.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "framework/nodes/Tweener_Shake.h"
#include "framework/nodes/Tweener_Size.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using namespace Files;
using Engine::Vec2;
using Engine::Vec3;

using NodeTransform = Fixture;

// Compares each axis with an absolute tolerance. It serves for poses that went through rotation,
// reparenting or tween arithmetic, where rounding is expected; values that are simply stored are
// compared exactly in the tests. Angles reached by tweens get a wider tolerance of 1e-2.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(NodeTransform, PositionsAreAnchoredForUiElementsAndLocalOtherwise) {
    auto* ui = MakeNodeWith<ProbeNode, Engine::RectTransform>("ui");
    auto* world = MakeNodeWith<ProbeNode>("world");
    // The z of 3 is there to be kept: setting a position from two numbers changes x and y only.
    world->GetTransform()->SetLocalPosition({1, 2, 3});

    Node_Position::SetPosition(ui, 5.0, 6.0);
    Node_Position::SetPosition(world, 5.0, 6.0);
    EXPECT_EQ(ui->components.rectTransform->AnchoredPosition(), Vec2(5, 6));
    // An anchored position has two components, so reading it as a vector gives z as 0.
    EXPECT_EQ(Node_Position::GetPosition(ui), Vec3(5, 6, 0));
    EXPECT_EQ(world->GetTransform()->LocalPosition(), Vec3(5, 6, 3));

    Node_Position::SetPositionX(world, -1.0);
    Node_Position::SetPositionZ(world, 9.0);
    EXPECT_EQ(world->GetTransform()->LocalPosition(), Vec3(-1, 6, 9));
    Node_Position::SetPositionY(ui, 7.0);
    EXPECT_EQ(ui->components.rectTransform->AnchoredPosition(), Vec2(5, 7));
}

TEST_F(NodeTransform, RotationAndScaleSettersKeepTheOtherAxes) {
    auto* node = MakeNodeWith<ProbeNode>("node");
    Node_Rotation::SetRotation(node, 10.0, 20.0, 30.0);
    Node_Rotation::SetRotationY(node, 50.0);
    ExpectNear(Node_Rotation::GetRotation(node), {10, 50, 30});
    // The form with one angle turns about z and resets the other axes, so the 10 and 50 from
    // before are gone. The setters for one axis keep them.
    Node_Rotation::SetRotation(node, 45.0);
    ExpectNear(Node_Rotation::GetRotation(node), {0, 0, 45});

    Node_Scale::SetScale(node, 2.0);
    Node_Scale::SetScaleZ(node, 3.0);
    EXPECT_EQ(node->GetTransform()->LocalScale(), Vec3(2, 2, 3));
    // The scale is now 2, 2, 3, so the single number returned cannot be taken from z.
    EXPECT_FLOAT_EQ(Node_Scale::GetScale(node), 2.0f);
}

TEST_F(NodeTransform, SizesComeFromTheSpriteFirstThenTheLayoutBox) {
    auto texture = std::make_shared<Engine::Texture>();
    Engine::Sprite sprite;
    // The sprite holds a bare pointer, so the texture has to stay alive for as long as the sprite
    // is used; the local shared pointer sees to that.
    sprite.texture = texture.get();
    sprite.rect = {0, 0, 200, 100};
    // 200 by 100 pixels at 100 pixels per unit make a sprite of 2 by 1 units.
    sprite.pixelsPerUnit = 100;

    auto* world = MakeNodeWith<ProbeNode, Engine::Transform, Engine::SpriteRenderer>("sprite");
    world->components.spriteRenderer->sprite = &sprite;
    Node_Scale::SetScale(world, 3.0);
    // The plain width leaves the node's scale of 3 out and gives 2. The scaled height multiplies
    // it in: 1 * 3 = 3.
    EXPECT_FLOAT_EQ(Node_Size::GetWidth(world), 2.0f);
    EXPECT_FLOAT_EQ(Node_Size::GetHeightScaled(world), 3.0f);
    Node_Size::SetWidth(world, 5.0);
    // Setting the width changes the size held by the renderer, not the node's scale, and keeps the
    // height of 1.
    EXPECT_EQ(world->components.spriteRenderer->size, Vec2(5, 1));

    auto* ui = MakeNodeWith<ProbeNode, Engine::RectTransform>("box");
    Node_Size::SetSize(ui, 300.0, 40.0);
    Node_Size::SetHeight(ui, 60.0);
    EXPECT_FLOAT_EQ(Node_Size::GetWidth(ui), 300.0f);
    EXPECT_FLOAT_EQ(Node_Size::GetHeight(ui), 60.0f);
    // A node with neither a sprite nor a layout box reports a width of 0 instead of failing.
    EXPECT_FLOAT_EQ(Node_Size::GetWidth(MakeNodeWith<ProbeNode>("none")), 0.0f);
}

TEST_F(NodeTransform, SetSpriteByAMissingPathClearsBothSprites) {
    // SetSprite looks its path up in the runtime's resources, so these must be provided first. The
    // sprite is added under its path directly and needs no file.
    auto* resources = runtime.Provide(std::make_unique<Engine::Resources>(std::string(".")));
    auto ball = std::make_shared<Engine::Sprite>();
    ball->rect = {0, 0, 64, 32};
    resources->Add<Engine::Sprite>("Balls/3", ball);

    auto* node =
        MakeNodeWith<ProbeNode, Engine::RectTransform, Engine::SpriteRenderer, Engine::UiImage>("picture");
    Node_Misc::SetSprite(node, "Balls/3");
    EXPECT_EQ(node->components.spriteRenderer->sprite, ball.get());
    EXPECT_EQ(node->components.imageRenderer->sprite, ball.get());
    // Assigning a sprite also resizes the layout box to the sprite's 64 by 32 rectangle.
    EXPECT_EQ(node->components.rectTransform->Size(), Vec2(64, 32));

    // A path that finds nothing is not ignored: null replaces the earlier sprite on both
    // components.
    Node_Misc::SetSprite(node, "Balls/999");
    EXPECT_EQ(node->components.spriteRenderer->sprite, nullptr);
    EXPECT_EQ(node->components.imageRenderer->sprite, nullptr);
}

TEST_F(NodeTransform, ParentsAreNodesAndReparentingKeepsWorldOrLocalPose) {
    auto* parent = MakeNodeWith<ProbeNode>("parent");
    auto* child = MakeNodeWith<ProbeNode>("child");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    child->GetTransform()->SetLocalPosition({1, 0, 0});

    // Keeping the world pose means the local position is recomputed: world x of 1 under a parent
    // at 10 becomes 1 - 10 = -9.
    Node_Misc::SetParent(child, parent, true);
    EXPECT_EQ(Node_Misc::GetParent(child), parent);
    ExpectNear(child->GetTransform()->LocalPosition(), {-9, 0, 0});
    // A null parent detaches the node. Without keeping the world pose the local -9 stays as it is,
    // so the node's world x jumps from 1 to -9.
    Node_Misc::SetParent(child, nullptr, false);
    EXPECT_EQ(Node_Misc::GetParent(child), nullptr);
    ExpectNear(child->GetTransform()->LocalPosition(), {-9, 0, 0});
}

TEST_F(NodeTransform, MoveTakesAUiElementsAnchoredPositionAndAWorldNodesLocalOne) {
    auto* ui = MakeNodeWith<ProbeNode, Engine::RectTransform>("ui");
    auto* world = MakeNodeWith<ProbeNode>("world");
    Frame();
    // The same call picks its target by the kind of node. For the UI element only x and y reach
    // the anchored position.
    ui->Sequence({Tweener_Move::Move(ui, 0.3, 100.0, 200.0, 0.0)});
    world->Sequence({Tweener_Move::Move(world, 0.3, 1.0, 2.0, 3.0)});
    Frames(30);
    EXPECT_EQ(ui->components.rectTransform->AnchoredPosition(), Vec2(100, 200));
    ExpectNear(world->GetTransform()->LocalPosition(), {1, 2, 3});
}

TEST_F(NodeTransform, RelativeTweensOnOneNodeAddUp) {
    auto* node = MakeNodeWith<ProbeNode>("node");
    Frame();
    // All five tweens overlap in time. Each adds its own change and does not write an absolute
    // value, so the moves sum to 10, 5, 1, the scale grows from 1 to 2, and the turns of 30 and 60
    // make 90. Absolute writes would let the tweens overwrite one another.
    node->Sequence({Tweener_Move::MoveBy(node, 0.5, 10.0, 0.0)});
    node->Sequence({Tweener_Move::MoveBy(node, 0.3, 0.0, 5.0, 1.0)});
    node->Sequence({Tweener_Scale::ScaleBy(node, 0.2, 1.0)});
    node->Sequence({Tweener_Rotate::RotateBy(node, 0.4, 30.0)});
    node->Sequence({Tweener_Rotate::RotateBy(node, 0.4, 60.0)});
    Frames(40);
    ExpectNear(node->GetTransform()->LocalPosition(), {10, 5, 1});
    ExpectNear(node->GetTransform()->LocalScale(), {2, 2, 2});
    ExpectNear(node->GetTransform()->LocalEulerAngles(), {0, 0, 90}, 1e-2f);
}

TEST_F(NodeTransform, RotateByCountsWholeTurns) {
    auto* node = MakeNodeWith<ProbeNode>("wheel");
    Frame();
    // As a target angle 720 equals 0 and the wheel would stand still, so the turn has to be
    // treated as an amount.
    node->Sequence({Tweener_Rotate::RotateBy(node, 1.0, 720.0)});
    // Linear easing makes the angle proportional to time, which the check at a quarter of the way
    // depends on. The node's tween can be fetched only once the sequence has been started.
    node->GetTween()->SetEase(Engine::Ease::Linear);
    Frames(16);  // about a quarter of the way: half a turn
    // A quarter of 720 is 180. At roughly 11 degrees a frame, the tolerance allows for about two
    // frames either way.
    EXPECT_NEAR(Node_Rotation::GetRotationZ(node), 180.0f, 25.0f);
    Frames(60);
    // The final angle may read as 0 or just under 360. Adding 1 before taking the remainder brings
    // both next to 1: 359.999 becomes 0.999.
    EXPECT_NEAR(std::fmod(Node_Rotation::GetRotationZ(node) + 1.0f, 360.0f), 1.0f, 1e-2f);
}

TEST_F(NodeTransform, RotateToAWorldAngleKeepsTheLocalXAndY) {
    auto* node = MakeNodeWith<ProbeNode>("node");
    // The 30 about y has to survive a tween that is given only an angle for z.
    Node_Rotation::SetRotation(node, 0.0, 30.0, 0.0);
    Frame();
    node->Sequence({Tweener_Rotate::Rotate(node, 0.2, 90.0)});
    Frames(20);
    ExpectNear(Node_Rotation::GetRotation(node), {0, 30, 90}, 1e-2f);
}

TEST_F(NodeTransform, SizeProgressAndFieldTweensReachTheirEnds) {
    auto* bar = MakeNodeWith<ProbeNode, Engine::RectTransform, Engine::UiImage>("bar");
    auto* eye = MakeNodeWith<ProbeNode, Engine::Transform, Engine::Camera>("eye");
    Frame();
    // Spawn runs its two sequences side by side. Twenty frames are about a third of a second,
    // enough for both at once but not for 0.2 seconds twice in a row.
    bar->Spawn({bar->Sequence({Tweener_Size::Size(bar, 0.2, 50.0, 10.0)}),
                bar->Sequence({Tweener_Progress::Progress(bar, 0.2, 0.25)})});
    eye->Sequence({Tweener_Camera::Field(eye, 0.2, 90.0)});
    Frames(20);
    EXPECT_EQ(bar->components.rectTransform->Size(), Vec2(50, 10));
    EXPECT_FLOAT_EQ(bar->components.imageRenderer->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(eye->components.camera->fieldOfView, 90.0f);
}

TEST_F(NodeTransform, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    // The shake's offsets are random, so a fixed seed makes the path repeat.
    runtime.random.Seed(7);
    auto* node = MakeNodeWith<ProbeNode>("camera");
    node->GetTransform()->SetLocalPosition({0, 3, -10});
    Frame();
    node->Sequence({Tweener_Shake::Shake(node, 0.5, 0.4, 20, 90.0, true)});
    float farthest = 0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        // The offset is measured from the starting point in each frame. Its z must stay 0: this
        // shake moves the node in x and y only.
        const Vec3 offset = node->GetTransform()->LocalPosition() - Vec3(0, 3, -10);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        farthest = std::max(farthest, glm::length(offset));
    }
    // The lower bound proves that the node moved at all; without it a tween that did nothing would
    // pass. The upper bound is the strength of 0.4 plus room for rounding.
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LE(farthest, 0.4f + 1e-4f);
    ExpectNear(node->GetTransform()->LocalPosition(), {0, 3, -10}, 1e-4f);
}
}  // namespace
}  // namespace FrameworkTest
