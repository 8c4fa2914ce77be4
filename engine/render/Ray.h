// A ray in world space, as cameras cast them through screen points.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
}  // namespace Engine
