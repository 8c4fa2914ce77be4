// An axis-aligned rectangle that UI geometry and hit tests are cut to, and the cutting of a
// quad against it.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
struct ClipRect {
    Vec2 min{0};
    Vec2 max{0};

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    ClipRect Intersect(const ClipRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
};

// A point of a polygon with its texture coordinate.
struct ClipVertex {
    Vec2 p;
    Vec2 uv;
};

// Cuts the convex polygon `in` (n points, n <= 4) by the rectangle; writes up to 8 points to
// `out` and returns how many (0 when nothing is left). Texture coordinates are interpolated
// along the cut edges.
int ClipPolygon(const ClipVertex* in, int n, const ClipRect& rect, ClipVertex (&out)[8]);
}  // namespace Engine
