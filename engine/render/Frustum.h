// The six planes of a clip-space volume (-w..w on every axis) for box tests: what a camera
// sees, or the box its culling matrix names.
#pragma once
#include "engine/core/Types.h"
#include "engine/render/Aabb.h"

namespace Engine {
struct Frustum {
    Vec4 planes[6]{};  // inside where dot(plane.xyz, p) + plane.w >= 0

    static Frustum FromMatrix(const Mat4& clipFromWorld);
    // Conservative: true when some part of the box may be inside.
    bool Intersects(const Aabb& box) const;
    bool Contains(const Vec3& p) const;
};
}  // namespace Engine
