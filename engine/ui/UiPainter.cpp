// Local-to-pixel emission of UI quads; see UiPainter.h.
#include "engine/ui/UiPainter.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/ui/UiSystem.h"

namespace Engine {
// Carries quads from an element's local units to drawable pixels and appends them to the draw
// list. SetCanvas, SetElement and SetClip leave state that later calls read, so they come before
// drawing, and SetCanvas before SetElement, which multiplies in the current canvas scale. Rect and
// Triangle build four corners and pass them to Quad, which applies alpha, ToPixels and clipping.
Font* UiPainter::GetFont() {
    if (!font && fontSource) {
        font = fontSource->DefaultFont();
        fontSource = nullptr;  // asked once per painter, found or not
    }
    return font;
}

void UiPainter::SetCanvas(Vec2 originPixels, float scale) {
    origin = originPixels;
    canvasScale = scale;
}

void UiPainter::SetClip(bool on, const ClipRect& pixels) {
    clipping = on;
    clip = pixels;
}

void UiPainter::SetElement(const Mat4& localToCanvas, float groupAlpha) {
    matrix = localToCanvas;
    alpha = groupAlpha;
    // Column 1 is one local unit of y on the canvas, so its length holds under rotation too:
    // length 1.5 at canvas scale 2 gives 3.
    pixelsPerUnit = canvasScale * glm::length(Vec2(matrix[1][0], matrix[1][1]));
}

Vec2 UiPainter::ToPixels(Vec2 local) const {
    const Vec4 c = matrix * Vec4(local, 0, 1);
    // Canvas y grows upwards and pixel y downwards, hence the minus; SnapToPixel undoes the same
    // flip.
    return {origin.x + c.x * canvasScale, origin.y - c.y * canvasScale};
}

Vec2 UiPainter::SnapToPixel(Vec2 local) const {
    const float sx = matrix[0][0] * canvasScale, sy = matrix[1][1] * canvasScale;
    // A zero scale would divide by zero below.
    if (matrix[0][1] != 0.0f || matrix[1][0] != 0.0f || sx == 0.0f || sy == 0.0f) return local;
    const Vec2 p = ToPixels(local);
    const Vec2 delta{std::round(p.x) - p.x, std::round(p.y) - p.y};
    return {local.x + delta.x / sx, local.y - delta.y / sy};
}

void UiPainter::Quad(Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], const Color& color) {
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0.0f) return;  // invisible: not worth a triangle
    const Vec2 p[4] = {ToPixels(corners[0]), ToPixels(corners[1]), ToPixels(corners[2]),
                       ToPixels(corners[3])};
    if (!clipping) {
        list->AddQuad(texture, p, uv, c);
        return;
    }
    if (clip.Empty()) return;
    const ClipVertex in[4] = {{p[0], uv[0]}, {p[1], uv[1]}, {p[2], uv[2]}, {p[3], uv[3]}};
    // Each of the clip's four sides adds at most one corner to a convex quad: 4 + 4 = 8.
    ClipVertex out[8];
    const int n = ClipPolygon(in, 4, clip, out);
    // The cut polygon as a fan of quads (the last one may repeat a corner).
    for (int i = 1; i + 1 < n; i += 2) {
        // With n = 5 the quads are 0,1,2,3 and 0,3,4,4; below three corners nothing is drawn.
        const ClipVertex& d = out[i + 2 < n ? i + 2 : i + 1];
        const Vec2 q[4] = {out[0].p, out[i].p, out[i + 1].p, d.p};
        const Vec2 t[4] = {out[0].uv, out[i].uv, out[i + 1].uv, d.uv};
        list->AddQuad(texture, q, t, c);
    }
}

void UiPainter::Rect(Texture* texture, Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight,
                     const Color& color) {
    const Vec2 corners[4] = {{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}};
    const Vec2 uv[4] = {
        uvTopLeft, {uvBottomRight.x, uvTopLeft.y}, uvBottomRight, {uvTopLeft.x, uvBottomRight.y}};
    Quad(texture, corners, uv, color);
}

void UiPainter::Triangle(Texture* texture, const Vec2 (&corners)[3], const Vec2 (&uv)[3],
                         const Color& color) {
    const Vec2 c[4] = {corners[0], corners[1], corners[2], corners[2]};
    const Vec2 t[4] = {uv[0], uv[1], uv[2], uv[2]};
    Quad(texture, c, t, color);
}
}  // namespace Engine
