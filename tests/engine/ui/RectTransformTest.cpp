// Layout geometry of UI elements: anchors, pivots, nesting, scale and rotation.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {
// Sets up a canvas of 1080 by 1920 whose centre is the origin, so its edges lie at x -540 and 540
// and y -960 and 960. The expected corners in the tests are measured from there.
struct Layout : ::testing::Test {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // scene, canvas and root are each built from the one before.
    Runtime rt;
    Scene& scene = rt.GetScene();
    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    // The cast holds because the canvas was created with a RectTransform as its transform.
    RectTransform* root = static_cast<RectTransform*>(canvas->GetTransform());

    Layout() { root->SetSizeDelta({1080, 1920}); }

    static RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }
    // Bottom-left and top-right corners in canvas units.
    static std::pair<Vec2, Vec2> Corners(const RectTransform* r) {
        Vec3 c[4];
        r->GetWorldCorners(c);
        return {Vec2(c[0]), Vec2(c[2])};
    }
};

struct Case {
    const char* name;
    // sizeDelta is added to the distance between the anchors, so it is the full size where the
    // anchors coincide and a margin where they are apart.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 bottomLeft, topRight;
};
}  // namespace

TEST_F(Layout, AnchorsPivotAndPositionPlaceTheRectangle) {
    // In "stretched with margins" the width is 1080 - 20 = 1060 and the height 1920 - 40 = 1880,
    // which gives corners at 530 and 940 on either side of the centre. In "top-right corner" the
    // pivot sits at (540, 960) + (-10, -10) = (530, 950), and the box of 100 extends left and down
    // from it to (430, 850).
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}},
        {"pivot bottom-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {100, 50}},
        {"pivot top-right", {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0}, {100, 50}, {-100, -50}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100}, {-530, -950}, {-430, -850}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {430, 850}, {530, 950}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-530, -940}, {530, 940}},
        {"stretched and offset", {0, 0}, {1, 1}, {.5f, .5f}, {5, -5}, {0, 0}, {-535, -965}, {545, 955}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {-540, 760}, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds another child to the same canvas; siblings have no influence on each
        // other's layout.
        RectTransform* r = Rect(scene.CreateObject<RectTransform>(c.name, canvas));
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.position);
        r->SetSizeDelta(c.sizeDelta);
        const auto [bl, tr] = Corners(r);
        EXPECT_NEAR(bl.x, c.bottomLeft.x, 1e-3f);
        EXPECT_NEAR(bl.y, c.bottomLeft.y, 1e-3f);
        EXPECT_NEAR(tr.x, c.topRight.x, 1e-3f);
        EXPECT_NEAR(tr.y, c.topRight.y, 1e-3f);
        // Size is unscaled, so it equals the distance between the corners only because nothing
        // here is scaled.
        EXPECT_NEAR(r->Size().x, c.topRight.x - c.bottomLeft.x, 1e-3f);
    }
}

TEST_F(Layout, ChildrenFollowTheParentsPivotSizeAndScale) {
    // The parent is configured before its child exists: the child must still see it.
    GameObject* panel = scene.CreateObject<RectTransform>("Panel", canvas);
    // With the pivot at its bottom-left, the panel grows right and up from the canvas centre, so
    // the corner at (0, 0) stays put through the resize and the scale below.
    Rect(panel)->SetPivot({0, 0});
    Rect(panel)->SetSizeDelta({200, 100});
    RectTransform* fill = Rect(scene.CreateObject<RectTransform>("Fill", panel));
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    auto [bl, tr] = Corners(fill);
    EXPECT_EQ(bl, Vec2(0, 0));
    EXPECT_EQ(tr, Vec2(200, 100));

    Rect(panel)->SetSizeDelta({300, 100});  // a resize reflows stretched children
    // The corners are copies, so they have to be read again after each change.
    std::tie(bl, tr) = Corners(fill);
    EXPECT_EQ(tr, Vec2(300, 100));

    // Scaling works from the pivot: 300 * 2 = 600 wide and 100 * 0.5 = 50 high. The points below
    // depend on it, as x 590 lies beyond the unscaled width and y 55 lies within the unscaled
    // height.
    Rect(panel)->SetLocalScale({2, 0.5f, 1});
    std::tie(bl, tr) = Corners(fill);
    EXPECT_EQ(tr, Vec2(600, 50));
    EXPECT_TRUE(fill->ContainsCanvasPoint({590, 45}));
    EXPECT_FALSE(fill->ContainsCanvasPoint({590, 55}));
}

// Sizes are remembered between reads: a resize or new anchors anywhere above, or a new parent,
// must show in the next read of a stretched grandchild.
TEST_F(Layout, AStretchedGrandchildFollowsEveryChangeAbove) {
    RectTransform* panel = Rect(scene.CreateObject<RectTransform>("Panel", canvas));
    panel->SetSizeDelta({200, 100});
    RectTransform* band = Rect(scene.CreateObject<RectTransform>("Band", panel->gameObject));
    band->SetAnchors({0, 0}, {1, 1});
    band->SetSizeDelta({-20, -20});
    RectTransform* fill = Rect(scene.CreateObject<RectTransform>("Fill", band->gameObject));
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    // Two levels of stretching: 200 - 20 = 180 and 100 - 20 = 80, passed on unchanged by fill.
    // This read also stores sizes that the changes below must make stale.
    EXPECT_EQ(fill->Size(), Vec2(180, 80));
    panel->SetSizeDelta({300, 100});
    EXPECT_EQ(fill->Size(), Vec2(280, 80));
    // Only x is stretched now. The panel becomes 1080 + 300 wide, while its height stays 100
    // because both y anchors are 0.
    panel->SetAnchors({0, 0}, {1, 0});
    EXPECT_EQ(fill->Size(), Vec2(1080 + 300 - 20, 80));
    RectTransform* other = Rect(scene.CreateObject<RectTransform>("Other", canvas));
    other->SetSizeDelta({50, 40});
    // The band keeps its anchors and its delta of -20 under the new parent, so the size becomes 50
    // - 20 by 40 - 20.
    band->gameObject->SetParent(other->gameObject, false);
    EXPECT_EQ(fill->Size(), Vec2(30, 20));
    band->SetSizeDelta({0, 0});
    EXPECT_EQ(fill->Size(), Vec2(50, 40));
    // Below a switched-off box a resize above moves a box's local position at once: only the
    // layout writes it there, and it is read as it stands.
    RectTransform* corner = Rect(scene.CreateObject<RectTransform>("Corner", band->gameObject));
    // Anchored to the band's top-right, so the local x is half the band's width: 25 for a width of
    // 50, and 35 once the box above is 70 wide.
    corner->SetAnchors({1, 1}, {1, 1});
    EXPECT_NEAR(corner->LocalPosition().x, 25, 1e-4);
    band->gameObject->SetActive(false);
    other->SetSizeDelta({70, 40});
    EXPECT_NEAR(corner->LocalPosition().x, 35, 1e-4);
}

TEST_F(Layout, RotationAboutZTurnsTheHitArea) {
    RectTransform* bar = Rect(scene.CreateObject<RectTransform>("Bar", canvas));
    bar->SetSizeDelta({200, 20});
    EXPECT_TRUE(bar->ContainsCanvasPoint({90, 0}));
    EXPECT_FALSE(bar->ContainsCanvasPoint({0, 90}));
    // The bar reaches 100 to each side and 10 up and down; a quarter turn swaps the two, so the
    // two test points trade places.
    bar->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(bar->ContainsCanvasPoint({90, 0}));
    EXPECT_TRUE(bar->ContainsCanvasPoint({0, 90}));
    // A zero scale has no inverse, so a hit test that maps the point back into the box must handle
    // it apart.
    bar->SetLocalScale({0, 0, 1});  // collapsed elements catch nothing
    EXPECT_FALSE(bar->ContainsCanvasPoint({0, 0}));
}

TEST_F(Layout, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    RectTransform* r = Rect(scene.CreateObject<RectTransform>("Box", canvas));
    r->SetAnchors({0, 0}, {0, 0});  // anchored to the canvas's bottom-left corner
    r->SetAnchoredPosition({10, 10});
    EXPECT_EQ(Vec2(r->LocalPosition()), Vec2(-530, -950));
    // Measured from the anchor at (-540, -960), this is (40, 60). The depth of 3 has no
    // counterpart in the anchored position and stays in the local one.
    r->SetLocalPosition({-500, -900, 3});
    EXPECT_EQ(r->AnchoredPosition(), Vec2(40, 60));
    EXPECT_EQ(r->LocalPosition().z, 3);

    // Re-parenting that keeps the world pose keeps the box where it was on screen.
    GameObject* other = scene.CreateObject<RectTransform>("Other", canvas);
    Rect(other)->SetAnchoredPosition({100, 0});
    // Passing true keeps the world pose, so the parent's offset of 100 must not show up in the
    // corners. The centre stays at (-500, -900), and half of the default size of 100 puts the
    // bottom-left at (-550, -950).
    r->SetParent(other->GetTransform(), true);
    const auto [bl, tr] = Corners(r);
    EXPECT_NEAR(bl.x, -550, 1e-3f);
    EXPECT_NEAR(bl.y, -950, 1e-3f);
}
