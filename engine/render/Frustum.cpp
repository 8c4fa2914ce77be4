// Plane extraction from a clip matrix and the box test.
#include "engine/render/Frustum.h"

namespace Engine {
Frustum Frustum::FromMatrix(const Mat4& m) {
    // glm is column-major: row i of the matrix is (m[0][i], m[1][i], m[2][i], m[3][i]).
    auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f;
    f.planes[0] = r3 + r0;
    f.planes[1] = r3 - r0;
    f.planes[2] = r3 + r1;
    f.planes[3] = r3 - r1;
    f.planes[4] = r3 + r2;
    f.planes[5] = r3 - r2;
    for (Vec4& p : f.planes) {
        const float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::Intersects(const Aabb& box) const {
    if (box.IsEmpty()) return false;
    for (const Vec4& p : planes) {
        // The corner furthest along the plane's normal decides.
        const Vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                       p.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(Vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const Vec3& point) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), point) + p.w < 0) return false;
    return true;
}
}  // namespace Engine
