// Sutherland-Hodgman cutting of a convex polygon by the four sides of a rectangle.
#include "engine/ui/ClipRect.h"

namespace Engine {
namespace {
// Keeps the side where inside(p) holds; `cross` finds where an edge crosses the line.
template <typename Inside, typename Cross>
int Cut(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const bool ia = inside(a.p), ib = inside(b.p);
        if (ia) out[m++] = a;
        if (ia != ib) {
            const float t = cross(a.p, b.p);
            out[m++] = {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return m;
}
}  // namespace

int ClipPolygon(const ClipVertex* in, int n, const ClipRect& rect, ClipVertex (&out)[8]) {
    // Each cut adds at most one point to a convex polygon: 4 + 4 fits in 8.
    ClipVertex a[8], b[8];
    for (int i = 0; i < n; ++i) a[i] = in[i];
    int m = n;
    m = Cut(
        a, m, b, [&](Vec2 p) { return p.x >= rect.min.x; },
        [&](Vec2 p, Vec2 q) { return (rect.min.x - p.x) / (q.x - p.x); });
    m = Cut(
        b, m, a, [&](Vec2 p) { return p.x <= rect.max.x; },
        [&](Vec2 p, Vec2 q) { return (rect.max.x - p.x) / (q.x - p.x); });
    m = Cut(
        a, m, b, [&](Vec2 p) { return p.y >= rect.min.y; },
        [&](Vec2 p, Vec2 q) { return (rect.min.y - p.y) / (q.y - p.y); });
    m = Cut(
        b, m, a, [&](Vec2 p) { return p.y <= rect.max.y; },
        [&](Vec2 p, Vec2 q) { return (rect.max.y - p.y) / (q.y - p.y); });
    for (int i = 0; i < m; ++i) out[i] = a[i];
    return m < 3 ? 0 : m;
}
}  // namespace Engine
