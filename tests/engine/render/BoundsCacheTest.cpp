// Renderer boxes and camera culling volumes are remembered between asks: whatever they are
// made from must make them again, and the visibility hooks must fire as if nothing were kept.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {
// A cube at (2.5, 0, 10) under a parent at the origin, seen near the right edge of a camera
// at the origin (half the view is 3.25 units wide there).
struct CacheScene {
    RenderTestScene s;
    Camera* camera = s.AddCamera(Vec3(0));
    GameObject* parent = s.GetScene().CreateObject("Parent");
    MeshRenderer* cube = s.AddMesh("Cube", Vec3(2.5f, 0, 10), Color::White());
    // Filled in by the constructor. The tests read its counters of how often the cube came into
    // view and left it.
    VisibilityProbe* probe = nullptr;

    CacheScene() {
        cube->gameObject->SetParent(parent, false);
        probe = cube->gameObject->AddComponent<VisibilityProbe>();
        s.GetScene().FlushAwake();
    }
};

// Compares exactly, with no tolerance: a remembered volume must equal one built anew from the same
// matrix to the last bit.
bool SamePlanes(const Frustum& a, const Frustum& b) {
    for (int i = 0; i < 6; ++i)
        if (a.planes[i] != b.planes[i]) return false;
    return true;
}

// The offset is baked into the vertices, so a test can shift the mesh's box while the object's
// transform stays as it was. MarkChanged comes last, once the vertices are in place.
std::shared_ptr<Mesh> CubeAt(const Vec3& offset) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(Mesh::Cube(), glm::translate(Mat4(1.0f), offset));
    mesh->MarkChanged();
    return mesh;
}

// Each case asks for the box and the volume, changes one input, then asks again and compares with
// values computed on the spot. A new case must take the cube out of view, or the hook counts at
// the end fail.
TEST(BoundsCache, EveryInputOfABoxOrAVolumeRemakesIt) {
    struct Case {
        const char* what;
        std::function<void(CacheScene&)> change;
    };
    const Case cases[] = {
        {"object moved",
         [](CacheScene& c) {
             // Behind the camera, which looks along +z.
             c.cube->GetTransform()->SetLocalPosition({2.5f, 0, -10});
         }},
        {"parent moved",
         [](CacheScene& c) {
             c.parent->GetTransform()->SetLocalPosition({0, 50, 0});
         }},
        {"parent turned",
         [](CacheScene& c) {
             // Half a turn about y carries the child from (2.5, 0, 10) to (-2.5, 0, -10), behind
             // the camera.
             c.parent->GetTransform()->SetLocalEulerAngles({0, 180, 0});
         }},
        {"another mesh",
         [](CacheScene& c) {
             c.cube->mesh = CubeAt({0, 0, -30});
         }},
        {"mesh edited",
         [](CacheScene& c) {
             // The new mesh is asked about first, so its own box is the one remembered. The
             // vertices are then edited in place: the pointer stays the same and MarkChanged alone
             // tells of the edit.
             c.cube->mesh = CubeAt({0, 0, 0});
             c.cube->WorldBounds();
             c.s.world->UpdateVisibility();
             for (Vec3& p : c.cube->mesh->positions) p.y += 40;
             c.cube->mesh->MarkChanged();
         }},
        {"camera turned",
         [](CacheScene& c) {
             c.camera->GetTransform()->SetLocalEulerAngles({0, 180, 0});
         }},
        {"camera's parent moved",
         [](CacheScene& c) {
             // Attaching the rig is settled by an ask of its own, so what is tested is the later
             // move of the rig alone. At z = 30 the camera has passed the cube at z = 10.
             GameObject* rig = c.s.GetScene().CreateObject("Rig");
             c.camera->gameObject->SetParent(rig, false);
             c.camera->CullingFrustum();
             c.s.world->UpdateVisibility();
             rig->GetTransform()->SetLocalPosition({0, 0, 30});
         }},
        {"far plane", [](CacheScene& c) { c.camera->farClipPlane = 5; }},
        {"near plane", [](CacheScene& c) { c.camera->nearClipPlane = 20; }},
        {"field of view", [](CacheScene& c) { c.camera->fieldOfView = 10; }},
        {"orthographic",
         [](CacheScene& c) {
             c.camera->orthographic = true;
             c.camera->orthographicSize = 1;
         }},
        {"orthographic size",
         [](CacheScene& c) {
             // Asked for once as orthographic, so that the size is the one thing that changes
             // afterwards.
             c.camera->orthographic = true;
             c.camera->CullingFrustum();
             c.s.world->UpdateVisibility();
             c.camera->orthographicSize = 1;
         }},
        {"viewport", [](CacheScene& c) { c.camera->rect = Vec4(0, 0, 0.5f, 1); }},
        {"screen size", [](CacheScene& c) { c.s.world->SetScreenSize(270, 960); }},
        {"culling matrix",
         [](CacheScene& c) {
             // A box reaching 1 unit to each side and 5 units ahead; the cube is 10 units away.
             c.camera->cullingMatrix =
                 glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 5.0f) * c.camera->ViewMatrix();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CacheScene c;
        // Asked for once, so a stale answer would be waiting.
        c.cube->WorldBounds();
        c.camera->CullingFrustum();
        c.s.world->UpdateVisibility();
        ASSERT_EQ(c.probe->visible, 1);

        k.change(c);
        // Worked out from the mesh's box and the current matrix, without going through the
        // renderer's WorldBounds.
        const Aabb fresh = c.cube->mesh->bounds.Transformed(c.cube->GetTransform()->LocalToWorld());
        EXPECT_EQ(c.cube->WorldBounds(), fresh);
        EXPECT_TRUE(SamePlanes(c.camera->CullingFrustum(), Frustum::FromMatrix(c.camera->CullingMatrix())));
        // Every change takes the cube out of view, and the hooks say so once.
        c.s.world->UpdateVisibility();
        EXPECT_FALSE(c.cube->isVisible);
        // Some cases also run UpdateVisibility halfway through their change. The cube is still in
        // view then, so the counts must come out the same.
        EXPECT_EQ(c.probe->invisible, 1);
        c.s.world->UpdateVisibility();
        EXPECT_EQ(c.probe->invisible, 1);
        EXPECT_EQ(c.probe->visible, 1);
    }
}

TEST(BoundsCache, SpritesTrailsAndParticlesFollowTheirOwnInputs) {
    RenderTestScene s;
    Texture texture;
    Sprite sprite;
    sprite.texture = &texture;
    sprite.rect = Vec4(0, 0, 100, 100);
    sprite.pixelsPerUnit = 100;
    auto* sr = s.GetScene().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;
    // 100 pixels at 100 per unit make a sprite 1 unit wide, half of it right of the centre.
    EXPECT_NEAR(sr->WorldBounds().max.x, 0.5f, 1e-5f);
    // A zero in size leaves that side to the sprite: the width becomes 3, the height still comes
    // from the picture.
    sr->size = Vec2(3, 0);
    EXPECT_NEAR(sr->WorldBounds().max.x, 1.5f, 1e-5f);
    // The sprite is edited without telling the renderer. With the pivot on the right edge the box
    // runs from x = -3 to 0.
    sprite.pivot = Vec2(1, 0);
    EXPECT_NEAR(sr->WorldBounds().max.x, 0.0f, 1e-5f);
    sprite.pixelsPerUnit = 50;
    // 100 pixels at 50 per unit are 2 units, all above the pivot at y = 0.
    EXPECT_NEAR(sr->WorldBounds().max.y, 2.0f, 1e-5f);

    GameObject* mover = s.GetScene().CreateObject("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    // Without a width the box is exactly the path, so the values below can be compared exactly.
    trail->startWidth = 0;
    auto* emitter = mover->AddComponent<ParticleEmitter>();
    emitter->playOnAwake = false;
    emitter->startSpeed = 1.0f;
    emitter->startSize = 0.0f;
    emitter->startLifetime = 10.0f;
    s.GetScene().FlushAwake();
    s.world->Simulate(0.1f);
    EXPECT_EQ(trail->WorldBounds().max.x, 0.0f);
    mover->GetTransform()->SetLocalPosition({4, 0, 0});
    s.world->Simulate(0.1f);
    EXPECT_EQ(trail->WorldBounds().max.x, 4.0f);
    trail->startWidth = 2;
    // Half the width of 2 is added on both sides of the path from 0 to 4, giving -1 to 5.
    EXPECT_EQ(trail->WorldBounds().max.x, 5.0f);
    EXPECT_EQ(trail->WorldBounds().min.x, -1.0f);
    trail->Clear();
    // With the old points gone only the mover's place at x = 4 is left, less half the width.
    EXPECT_EQ(trail->WorldBounds().min.x, 3.0f);

    // With no particles alive the box still holds the emitter's own position.
    EXPECT_TRUE(emitter->WorldBounds().Contains(Vec3(4, 0, 0)));
    emitter->Emit(1);
    EXPECT_TRUE(emitter->WorldBounds().Contains(emitter->Particles()[0].position));
    // The lifetime of 10 seconds outlasts this step, so the particle is still there and has moved;
    // the box must have followed it.
    s.world->Simulate(1.0f);
    const Vec3 p = emitter->Particles()[0].position;
    EXPECT_TRUE(emitter->WorldBounds().Contains(p));
    emitter->Clear();
    EXPECT_FALSE(emitter->WorldBounds().Contains(p));
}
}  // namespace
}  // namespace Engine
