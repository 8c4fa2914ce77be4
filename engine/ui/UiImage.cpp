// Geometry of UI images: stretched, nine-sliced and filled; see UiImage.h.
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {
// Turns an image's rectangle into quads or triangles: whole, cut into nine patches, or partly
// filled. Emit draws a plain texture if one is set; otherwise it gets the sprite's UVs from UvOf,
// may shrink the rectangle with FitAspect, and passes both to the method for the image type.
// Positions have y up while UVs run downwards, so uv0 belongs to the upper left corner, and a
// partial fill has to trim position and UV together.
struct SpriteUv {
    Texture* texture = nullptr;
    Vec2 uv0{0, 0};  // top-left
    Vec2 uv1{1, 1};  // bottom-right
};

// A rectangle of (64, 32, 64, 32) in a 256 by 128 texture gives uv0 (0.25, 0.25) and uv1 (0.5,
// 0.5).
SpriteUv UvOf(const Sprite* sprite) {
    SpriteUv s;
    if (!sprite || !sprite->texture) return s;
    s.texture = sprite->texture;
    const float w = static_cast<float>(sprite->texture->Width());
    const float h = static_cast<float>(sprite->texture->Height());
    // Avoids dividing by zero; an empty sprite rectangle keeps the default UVs, which span the
    // whole texture.
    if (w <= 0 || h <= 0 || sprite->rect.z <= 0 || sprite->rect.w <= 0) return s;
    s.uv0 = {sprite->rect.x / w, sprite->rect.y / h};
    s.uv1 = {(sprite->rect.x + sprite->rect.z) / w, (sprite->rect.y + sprite->rect.w) / h};
    return s;
}

// Shrinks [min, max] to the sprite's aspect ratio, centred.
void FitAspect(const Sprite* sprite, Vec2& min, Vec2& max) {
    if (!sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0) return;
    const Vec2 size = max - min;
    if (size.x <= 0 || size.y <= 0) return;
    const float aspect = sprite->rect.z / sprite->rect.w;
    Vec2 fitted = size;
    // Only the side that is too long is cut: a square sprite in a 200 by 100 rectangle becomes 100
    // by 100, with 50 left free on each side.
    if (size.x / size.y > aspect)
        fitted.x = size.y * aspect;
    else
        fitted.y = size.x / aspect;
    const Vec2 centre = (min + max) * 0.5f;
    min = centre - fitted * 0.5f;
    max = centre + fitted * 0.5f;
}
}  // namespace

void UiImage::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// Gives one canvas unit to each sprite pixel; without a sprite the size stays as it is.
void UiImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !sprite) return;
    rect->SetSize({sprite->rect.z, sprite->rect.w});
}

void UiImage::Emit(UiPainter& painter) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Vec2 min = rect->RectMin();
    Vec2 max = min + rect->Size();
    // A plain texture takes precedence over the sprite, and type, fill and aspect are then
    // ignored.
    if (texture) {
        painter.Rect(texture, min, max, {0, 0}, {1, 1}, color);
        return;
    }
    const SpriteUv s = UvOf(sprite);
    // Sliced images keep the full rectangle, since their stretched middle absorbs the difference
    // in shape.
    if (preserveAspect && type != Type::Sliced) FitAspect(sprite, min, max);
    switch (type) {
        case Type::Simple:
            EmitSimple(painter, min, max, s.uv0, s.uv1, color);
            break;
        case Type::Sliced:
            EmitSliced(painter, min, max, s.uv0, s.uv1, color);
            break;
        case Type::Filled:
            EmitFilled(painter, min, max, s.uv0, s.uv1, color);
            break;
    }
}

void UiImage::EmitSimple(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c) {
    painter.Rect(sprite ? sprite->texture : nullptr, min, max, uv0, uv1, c);
}

void UiImage::EmitSliced(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c) {
    // Without borders or a measurable texture there is nothing to slice, so the image is stretched
    // whole.
    if (!sprite || !sprite->texture || !sprite->IsSliced() || sprite->texture->Width() <= 0 ||
        sprite->texture->Height() <= 0) {
        EmitSimple(painter, min, max, uv0, uv1, c);
        return;
    }
    const float tw = static_cast<float>(sprite->texture->Width());
    const float th = static_cast<float>(sprite->texture->Height());
    // One sprite pixel is one canvas unit; a rectangle smaller than its borders squeezes
    // them proportionally rather than overlapping them.
    float left = sprite->border.x, bottom = sprite->border.y, right = sprite->border.z,
          top = sprite->border.w;
    const Vec2 size = max - min;
    if (left + right > size.x && left + right > 0) {
        // Borders of 30 and 20 in a width of 40 get k = 0.8 and become 24 and 16, leaving no
        // middle column.
        const float k = std::max(size.x, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.y && bottom + top > 0) {
        const float k = std::max(size.y, 0.0f) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {max.y, max.y - top, min.y + bottom, min.y};  // top row first
    // The UV cuts use the original borders, not the squeezed ones, so a squeezed corner shows its
    // whole artwork at a smaller size.
    const float us[4] = {uv0.x, uv0.x + sprite->border.x / tw, uv1.x - sprite->border.z / tw, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + sprite->border.w / th, uv1.y - sprite->border.y / th, uv1.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Patches without area, such as the middle of a squeezed image, are skipped.
            if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
            painter.Rect(sprite->texture, {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, {us[col], vs[row]},
                         {us[col + 1], vs[row + 1]}, c);
        }
    }
}

void UiImage::EmitFilled(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c) {
    // Clamped here as well, so the cuts below can rely on 0 to 1 whatever the field holds.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == Right) {
                // Position and UV shrink by the same share, so the art is uncovered rather than
                // squashed. At 0.25, a span of 0 to 100 starts at 75 and UVs of 0 to 1 start at
                // 0.75.
                min.x = max.x - (max.x - min.x) * amount;
                uv0.x = uv1.x - (uv1.x - uv0.x) * amount;
            } else {
                max.x = min.x + (max.x - min.x) * amount;
                uv1.x = uv0.x + (uv1.x - uv0.x) * amount;
            }
            EmitSimple(painter, min, max, uv0, uv1, c);
            break;
        case FillMethod::Vertical:
            // uv rows run downwards: uv0.y is the top edge, uv1.y the bottom one.
            if (fillOrigin == Top) {
                min.y = max.y - (max.y - min.y) * amount;
                uv1.y = uv0.y + (uv1.y - uv0.y) * amount;
            } else {
                max.y = min.y + (max.y - min.y) * amount;
                uv0.y = uv1.y - (uv1.y - uv0.y) * amount;
            }
            EmitSimple(painter, min, max, uv0, uv1, c);
            break;
        case FillMethod::Radial360:
            // A full circle is just the whole rectangle, so one quad replaces the fan.
            if (amount >= 1.0f)
                EmitSimple(painter, min, max, uv0, uv1, c);
            else
                EmitRadial(painter, min, max, uv0, uv1, c, amount);
            break;
    }
}

// Draws a fan of triangles around the centre. Its rim points are the start of the sweep, each
// corner passed and the end, so the straight edges between them follow the rectangle's outline.
void UiImage::EmitRadial(UiPainter& painter, Vec2 min, Vec2 max, Vec2 uv0, Vec2 uv1, const Color& c,
                         float amount) {
    // The sweep is measured in the rectangle's normalised square, as the artwork expects:
    // a quarter fill reaches the next edge midpoint whatever the rectangle's aspect.
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    // Angles grow anticlockwise because y is up, so a clockwise fill subtracts.
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;

    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    const auto boundary = [&](float degrees, Vec2& local, Vec2& uv) {
        Vec2 d{std::cos(degrees * kDeg), std::sin(degrees * kDeg)};
        // Dividing by the larger component pushes the direction out to the square's edge: at 45
        // degrees, (0.707, 0.707) becomes the corner (1, 1).
        d /= std::max(std::abs(d.x), std::abs(d.y));
        local = centre + d * half;
        // Maps -1..1 onto the UV range; d.y = 1 is the upper edge and so gives uv0.y.
        uv = {uv0.x + (uv1.x - uv0.x) * (d.x + 1) * 0.5f, uv1.y + (uv0.y - uv1.y) * (d.y + 1) * 0.5f};
    };

    // Six is the most needed: the start, four corners and the end. Half a fill clockwise from the
    // bottom has points at -90, -135, -225 and -270 degrees, making three triangles.
    Vec2 points[6], uvs[6];
    int n = 0;
    boundary(start, points[n], uvs[n]);
    ++n;
    // The square's corners lie 45 degrees past each edge midpoint.
    for (float off = 45.0f; off < sweep && n < 5; off += 90.0f, ++n)
        boundary(start + dir * off, points[n], uvs[n]);
    boundary(start + dir * sweep, points[n], uvs[n]);
    ++n;

    const Vec2 centreUv = (uv0 + uv1) * 0.5f;
    Texture* texture = sprite ? sprite->texture : nullptr;
    for (int i = 0; i + 1 < n; ++i) {
        Vec2 a = points[i], b = points[i + 1], ua = uvs[i], ub = uvs[i + 1];
        // Keep the winding of the quads (clockwise with y up).
        const Vec2 e1 = a - centre, e2 = b - centre;
        // A positive cross product means a to b runs anticlockwise, as in an anticlockwise fill.
        // The UVs are swapped along with the points to keep them paired.
        if (e1.x * e2.y - e1.y * e2.x > 0) {
            std::swap(a, b);
            std::swap(ua, ub);
        }
        const Vec2 tri[3] = {centre, a, b};
        const Vec2 triUv[3] = {centreUv, ua, ub};
        painter.Triangle(texture, tri, triUv, c);
    }
}
}  // namespace Engine
