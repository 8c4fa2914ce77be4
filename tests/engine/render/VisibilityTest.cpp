// Became-visible / became-invisible from the cameras' frustum test, and the camera's own
// conversions between the world and the screen.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {
// These tests cover which renderers the cameras see, when the visibility hooks fire, and how
// cameras map between world and screen. Tests move the cube or change a camera, then call
// UpdateVisibility, which compares the new result with the stored flag and fires a hook on a
// change. The probe's totals therefore depend on every earlier update in the same test. Camera and
// sprite tests build their own scene and check projection, main camera choice, aspect and bounds.
class Visibility : public ::testing::Test {
  protected:
    RenderTestScene s;
    // The initialisers use the scene, so it has to be declared first. The camera looks along +z,
    // which puts the cube ten units ahead of it.
    Camera* camera = s.AddCamera(Vec3(0));
    MeshRenderer* cube = s.AddMesh("Cube", Vec3(0, 0, 10), Color::White());
    VisibilityProbe* probe = nullptr;

    void SetUp() override {
        // The probe is added before any visibility update, so it also receives the cube's first
        // hook.
        probe = cube->gameObject->AddComponent<VisibilityProbe>();
        s.GetScene().FlushAwake();
    }
    void MoveCube(const Vec3& p) { cube->gameObject->GetTransform()->SetLocalPosition(p); }
};

TEST_F(Visibility, FollowsTheFrustumAndFiresOnlyOnChange) {
    s.world->UpdateVisibility();
    EXPECT_TRUE(cube->isVisible);
    EXPECT_EQ(probe->visible, 1);
    s.world->UpdateVisibility();
    // Nothing moved between the two updates, so the hook must not fire again.
    EXPECT_EQ(probe->visible, 1);

    MoveCube({0, 0, -10});  // behind the camera
    s.world->UpdateVisibility();
    EXPECT_FALSE(cube->isVisible);
    EXPECT_EQ(probe->invisible, 1);

    MoveCube({0, 0, 2000});  // past the far plane
    s.world->UpdateVisibility();
    // The cube went from one unseen place to another, so the total from the first update stands.
    EXPECT_EQ(probe->visible, 1);

    MoveCube({200, 0, 10});  // far off to the side
    s.world->UpdateVisibility();
    EXPECT_EQ(probe->visible, 1);

    // A box straddling the frustum's edge counts as seen.
    MoveCube({0, 0, 0.3f});
    // The cube now runs from z = -0.2 to 0.8, partly behind the camera, and still has to count as
    // a new appearance.
    s.world->UpdateVisibility();
    EXPECT_EQ(probe->visible, 2);
}

TEST_F(Visibility, CullingMatrixReplacesTheView) {
    MoveCube({0, 0, -50});
    s.world->UpdateVisibility();
    EXPECT_FALSE(cube->isVisible);

    // A huge box around the camera, as the framework's culling component sets.
    const float big = 99999.0f;
    // Read from the right: the point goes into view space, is pushed forward by half the depth,
    // then projected. The cube at view depth -50 lands near 49950, inside the range 0.01 to 99999,
    // although it is behind the camera.
    const Mat4 box = glm::orthoLH_NO(-big, big, -big, big, 0.01f, big) *
                     glm::translate(Mat4(1.0f), Vec3(0, 0, big * 0.5f)) * camera->ViewMatrix();
    camera->cullingMatrix = box;
    s.world->UpdateVisibility();
    EXPECT_TRUE(cube->isVisible);
    EXPECT_EQ(probe->visible, 1);

    camera->ResetCullingMatrix();
    s.world->UpdateVisibility();
    // Resetting must bring back the camera's own frustum, in which the cube is again out of sight.
    EXPECT_FALSE(cube->isVisible);
    EXPECT_EQ(probe->invisible, 1);
}

TEST_F(Visibility, CameraMaskAndActivityDecide) {
    cube->gameObject->layer = 5;
    // The mask has one bit per layer. This one sees everything except layer 5; the next sees only
    // layer 5.
    camera->cullingMask = ~(1u << 5);
    s.world->UpdateVisibility();
    EXPECT_FALSE(cube->isVisible);

    camera->cullingMask = 1u << 5;
    s.world->UpdateVisibility();
    EXPECT_TRUE(cube->isVisible);

    // Any enabled camera is enough; none at all sees nothing.
    Camera* second = s.AddCamera(Vec3(0, 0, 20), Vec3(0, 180, 0), "Untagged");
    // The second camera stands at z = 20 and is turned round to face the cube from behind. No
    // update falls between adding it and disabling the first, so the cube stays visible
    // throughout.
    camera->SetEnabled(false);
    s.world->UpdateVisibility();
    EXPECT_TRUE(cube->isVisible);
    second->gameObject->SetActive(false);
    s.world->UpdateVisibility();
    EXPECT_FALSE(cube->isVisible);
    // Just one disappearance is counted: the masked first update found a cube that had never been
    // visible, so it fired nothing.
    EXPECT_EQ(probe->invisible, 1);
}

TEST_F(Visibility, DisabledRenderersLeaveTheRegistryQuietly) {
    s.world->UpdateVisibility();
    ASSERT_EQ(probe->visible, 1);
    cube->gameObject->SetActive(false);
    // Deactivating clears the flag at once, without waiting for an update and without calling the
    // invisible hook. The next sighting then counts as new, which gives two appearances and no
    // disappearance.
    EXPECT_FALSE(cube->isVisible);
    EXPECT_TRUE(s.world->Renderers().empty());
    cube->gameObject->SetActive(true);
    s.world->UpdateVisibility();
    EXPECT_EQ(probe->visible, 2);
    EXPECT_EQ(probe->invisible, 0);
}

TEST_F(Visibility, AHookSwitchingAnotherRendererOffIsSafe) {
    MeshRenderer* other = s.AddMesh("Sphere", Vec3(1, 0, 10), Color::White());
    struct Disabler : Behaviour {
        GameObject* victim = nullptr;
        // This runs in the middle of UpdateVisibility and takes another renderer out of the
        // registry, so that pass must tolerate the list shrinking under it.
        void OnBecameVisible() override { victim->SetActive(false); }
    };
    auto* d = cube->gameObject->AddComponent<Disabler>();
    d->victim = other->gameObject;
    // The disabler was added after the fixture's flush and needs one of its own before the update.
    s.GetScene().FlushAwake();
    s.world->UpdateVisibility();
    EXPECT_FALSE(other->gameObject->ActiveInHierarchy());
    EXPECT_EQ(s.world->Renderers().size(), 1u);
}

TEST(Camera, ScreenPointsAreNotMirrored) {
    RenderTestScene s;
    Camera* camera = s.AddCamera(Vec3(0, 0, -10));
    s.world->SetScreenSize(200, 400);
    const Vec3 centre = camera->WorldToScreenPoint(Vec3(0));
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 200.0f, 1e-3f);
    // The z of a screen point is the distance along the view in world units, here from -10 to 0,
    // and not a depth between 0 and 1.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // +x is to the right and +y up on the screen (origin bottom-left).
    EXPECT_GT(camera->WorldToScreenPoint(Vec3(1, 0, 0)).x, 100.0f);
    EXPECT_GT(camera->WorldToScreenPoint(Vec3(0, 1, 0)).y, 200.0f);

    const Vec3 p(1.5f, -2.0f, 3.0f);
    const Vec3 screen = camera->WorldToScreenPoint(p);
    // The way back needs that z as well: the point lies 13 units in front of the camera, and x and
    // y alone would only fix a ray.
    const Vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
    const Ray ray = camera->ScreenPointToRay(Vec2(screen));
    // Parallel unit vectors have a zero cross product, so the ray has to run along the line from
    // the camera to the point.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(p - Vec3(0, 0, -10)))), 0.0f, 1e-4f);

    camera->orthographic = true;
    camera->orthographicSize = 5;
    // The orthographic size is half the visible height, so y = 5 lands on the top edge, 400.
    EXPECT_NEAR(camera->WorldToScreenPoint(Vec3(0, 5, 0)).y, 400.0f, 1e-3f);
    EXPECT_NEAR(camera->ScreenPointToRay(Vec2(100, 200)).direction.z, 1.0f, 1e-6f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
    RenderTestScene s;
    EXPECT_EQ(Camera::Main(), nullptr);
    // Created first on purpose: if the tag were ignored, this camera would be the main one.
    Camera* ui = s.AddCamera(Vec3(0), Vec3(0), "Untagged");
    Camera* first = s.AddCamera(Vec3(0));
    Camera* second = s.AddCamera(Vec3(0));
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    // The choice is made afresh at each call, so it passes to the next tagged camera once the
    // first is disabled. An inactive object rules its camera out as well.
    EXPECT_EQ(Camera::Main(), second);
    second->gameObject->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)ui;
}

TEST(Camera, AspectFollowsTheTarget) {
    RenderTestScene s;
    Camera* camera = s.AddCamera(Vec3(0));
    s.world->SetScreenSize(540, 960);
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 960.0f);
    camera->rect = Vec4(0, 0, 0.5f, 1);
    // The third and fourth parts of the rect scale width and height, so half of 540 gives 270 over
    // the full 960.
    EXPECT_FLOAT_EQ(camera->Aspect(), 270.0f / 960.0f);
}

TEST(SpriteRenderer, QuadIsSpriteSizeOverPixelsPerUnitAroundThePivot) {
    RenderTestScene s;
    Texture texture;
    Sprite sprite;
    sprite.texture = &texture;
    sprite.rect = Vec4(0, 0, 200, 100);
    sprite.pixelsPerUnit = 100;
    sprite.pivot = Vec2(0.5f, 0);
    GameObject* o = s.GetScene().CreateObject("Sprite");
    o->GetTransform()->SetLocalPosition(Vec3(1, 2, 3));
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;
    const Aabb b = sr->WorldBounds();
    // The quad is 200 / 100 = 2 units wide and 1 high. Its pivot is at the bottom centre and sits
    // at (1, 2), so x runs from 0 to 2 and y from 2 to 3.
    EXPECT_NEAR(b.min.x, 0.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.min.y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.0f, 1e-5f);
    sr->sprite = nullptr;
    // Without a sprite the bounds are empty and do not shrink to a point at the object's position.
    EXPECT_TRUE(sr->WorldBounds().IsEmpty());
}
}  // namespace
}  // namespace Engine
