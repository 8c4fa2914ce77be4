// An axis-aligned box by its corners: mesh bounds, renderer bounds in world space and the
// frustum test work on it.
#pragma once
#include <limits>

#include "engine/core/Types.h"

namespace Engine {
struct Aabb {
    // Empty until something is added: min above max.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Aabb FromCenterExtents(const Vec3& center, const Vec3& extents) {
        return {center - extents, center + extents};
    }
    bool operator==(const Aabb&) const = default;
    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Aabb& other) {
        if (other.IsEmpty()) return;
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // The box around this one after `m` (rotation, scale and translation).
    Aabb Transformed(const Mat4& m) const {
        if (IsEmpty()) return {};
        const Vec3 c = Vec3(m * Vec4(Center(), 1.0f));
        const Vec3 e = Extents();
        const Vec3 x = glm::abs(Vec3(m[0])) * e.x;
        const Vec3 y = glm::abs(Vec3(m[1])) * e.y;
        const Vec3 z = glm::abs(Vec3(m[2])) * e.z;
        return FromCenterExtents(c, x + y + z);
    }
};
}  // namespace Engine
