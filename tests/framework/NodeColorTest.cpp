// Colour and fade operations: which component each one prefers.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/nodes/Material_Color.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Tweener_Color.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Engine::Color;
using Files::Node_Color;

using NodeColor = Fixture;

// Puts several visual components on one node and checks which of them a colour or fade call picks.
// Setting, reading and tweening do not share one order of preference, so each is checked by
// itself. Node_Color and Material_Color act at once, while a Tweener_Color tween has to be given
// to the node's Sequence and takes effect as frames pass. The components hold different values
// beforehand, so the result shows which one was used.
TEST_F(NodeColor, SetFadeChangesTheCanvasGroupWhileGetFadeReadsTheImage) {
    auto* node =
        MakeNodeWith<ProbeNode, Engine::RectTransform, Engine::CanvasGroup, Engine::UiImage>("panel");
    node->components.imageRenderer->color = {1, 0.5f, 0.25f, 0.8f};
    Node_Color::SetFade(node, 0.3);
    EXPECT_FLOAT_EQ(node->components.canvasRenderer->alpha, 0.3f);
    EXPECT_EQ(node->components.imageRenderer->color, Color(1, 0.5f, 0.25f, 0.8f));
    EXPECT_FLOAT_EQ(Node_Color::GetFade(node), 0.8f);
}

TEST_F(NodeColor, SetColorReachesEveryColouredComponentAndSetFadeOnlyTheFirst) {
    auto* node =
        MakeNodeWith<ProbeNode, Engine::Transform, Engine::SpriteRenderer, Engine::TextMesh>("label");
    const Color red{1, 0, 0, 1};
    Node_Color::SetColor(node, red);
    EXPECT_EQ(node->components.spriteRenderer->color, red);
    EXPECT_EQ(node->components.textMesh->color, red);

    // Only the alpha of the sprite changes and its red stays. The text mesh keeps alpha 1, because
    // the fade stops at the first component it finds.
    Node_Color::SetFade(node, 0.25);
    EXPECT_EQ(node->components.spriteRenderer->color, Color(1, 0, 0, 0.25f));
    EXPECT_EQ(node->components.textMesh->color, red);
}

TEST_F(NodeColor, GetColorPrefersTheCameraAndDefaultsToOpaqueBlack) {
    auto* bare = MakeNodeWith<ProbeNode>("bare");
    EXPECT_EQ(Node_Color::GetColor(bare), Color::Black());
    // With nothing to read, the fade is 0 although the default colour is opaque, so GetFade is not
    // simply the alpha of GetColor.
    EXPECT_FLOAT_EQ(Node_Color::GetFade(bare), 0.0f);

    auto* both = MakeNodeWith<ProbeNode, Engine::Transform, Engine::Camera, Engine::SpriteRenderer>("both");
    both->components.camera->backgroundColor = {0, 0, 1, 1};
    both->components.spriteRenderer->color = {0, 1, 0, 1};
    // Blue is the camera's background and green the sprite's colour, so blue shows that the camera
    // wins.
    EXPECT_EQ(Node_Color::GetColor(both), Color(0, 0, 1, 1));
}

TEST_F(NodeColor, MeshRenderersAreColouredThroughTheirOwnMaterial) {
    auto* a = MakeNodeWith<ProbeNode, Engine::Transform, Engine::MeshRenderer>("a");
    auto* b = MakeNodeWith<ProbeNode, Engine::Transform, Engine::MeshRenderer>("b");
    auto shared = Engine::Material::Create(Engine::ShaderKind::Lit);
    // Both renderers start on the same material. Colouring a must give it a material of its own,
    // or b would change colour with it.
    a->components.meshRenderer->SetSharedMaterial(shared);
    b->components.meshRenderer->SetSharedMaterial(shared);

    Node_Color::SetColor(a, 0.2, 0.4, 0.6, 1.0);
    Node_Color::SetFade(a, 0.5);
    EXPECT_EQ(Node_Color::GetColor(a), Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ(Node_Color::GetFade(a), 0.5f);
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());  // b still draws the shared one

    // This call writes to the very material it is given, so here the shared one does change, for
    // every renderer still using it.
    Files::Material_Color::SetColor(shared.get(), 0.1, 0.2, 0.3);
    EXPECT_EQ(shared->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(NodeColor, FadeTweenOnAGroupWithAnImageFadesTheGroupOnly) {
    auto* node =
        MakeNodeWith<ProbeNode, Engine::RectTransform, Engine::CanvasGroup, Engine::UiImage>("panel");
    Frame();
    node->Sequence({Files::Tweener_Color::Fade(node, 0.2, 0.0)});
    // Twenty frames have to outlast the 0.2 second tween, because the end value is what is
    // compared.
    Frames(20);
    EXPECT_FLOAT_EQ(node->components.canvasRenderer->alpha, 0.0f);
    // The image keeps its alpha, so the tween follows the choice of SetFade, the group, and not
    // that of GetFade, which reads the image.
    EXPECT_FLOAT_EQ(node->components.imageRenderer->color.a, 1.0f);
}

TEST_F(NodeColor, ColorTweenPrefersTheSpriteOverTheImage) {
    auto* node =
        MakeNodeWith<ProbeNode, Engine::RectTransform, Engine::UiImage, Engine::SpriteRenderer>("both");
    Frame();
    node->Sequence({Files::Tweener_Color::Color(node, 0.2, 1.0, 0.0, 0.0, 0.5)});
    Frames(20);
    // The last four numbers are red, green, blue and alpha. Unlike SetColor, which colours sprite
    // and text together, the tween animates one component only.
    EXPECT_EQ(node->components.spriteRenderer->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(node->components.imageRenderer->color, Color::White());
}

TEST_F(NodeColor, TweensOnANodeWithNothingToAnimateBuildNothing) {
    auto* bare = MakeNodeWith<ProbeNode>("bare");
    // The result is a null pointer and not an empty tween, and the attempt leaves nothing in the
    // node's own list either.
    EXPECT_EQ(Files::Tweener_Color::Fade(bare, 0.2, 0.0), nullptr);
    EXPECT_EQ(Files::Tweener_Color::Color(bare, 0.2, Color::Black()), nullptr);
    EXPECT_TRUE(bare->GetTweens().empty());
}
}  // namespace
}  // namespace FrameworkTest
