// Sprite renderer geometry: the quad a sprite covers in its object's plane.
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace Engine {
// Turns sprite, size and pivot into a local quad, which the corners and the cached bounds both
// build on.
bool SpriteRenderer::LocalQuad(Vec4& out) const {
    if (!sprite || !gameObject || sprite->pixelsPerUnit <= 0) return false;
    const float w = size.x > 0 ? size.x : sprite->rect.z / sprite->pixelsPerUnit;
    const float h = size.y > 0 ? size.y : sprite->rect.w / sprite->pixelsPerUnit;
    // A 200 by 100 pixel rect at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
    out = {-sprite->pivot.x * w, -sprite->pivot.y * h, w, h};
    return true;
}

bool SpriteRenderer::WorldCorners(Vec3 (&out)[4]) const {
    Vec4 quad;
    if (!LocalQuad(quad)) return false;
    const float x0 = quad.x, y0 = quad.y, w = quad.z, h = quad.w;
    const Mat4& m = gameObject->GetTransform()->LocalToWorld();
    const Vec2 local[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(local[i], 0.0f, 1.0f));
    return true;
}

Aabb SpriteRenderer::WorldBounds() const {
    Vec4 quad;
    if (!LocalQuad(quad)) return {};
    // The quad is the cache key, so a new size, pivot or rect rebuilds the box even when the
    // transform has not moved.
    return bounds.Get(gameObject->GetTransform()->Version(), quad, [this] {
        Vec3 corners[4];
        Aabb box;
        if (WorldCorners(corners))
            for (const Vec3& c : corners) box.Encapsulate(c);
        return box;
    });
}
}  // namespace Engine
