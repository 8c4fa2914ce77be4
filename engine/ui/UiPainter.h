// Turns quads given in a graphic's local coordinates into drawable-pixel quads on the
// frame's UI list, applying the element's matrix, the canvas scale and the group alpha.
#pragma once
#include "engine/core/Types.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/ClipRect.h"

namespace Engine {
class Font;
class UiSystem;

class UiPainter {
  public:
    explicit UiPainter(UiDrawList& list) : list(&list) {}

    // The canvas: its centre in drawable pixels and its pixels per canvas unit.
    void SetCanvas(Vec2 originPixels, float scale);
    // The element being drawn: local-to-canvas matrix and the alpha of its group chain.
    void SetElement(const Mat4& localToCanvas, float groupAlpha);
    // Cuts what follows to a rectangle in drawable pixels; off when `on` is false.
    void SetClip(bool on, const ClipRect& pixels = {});
    void SetFont(Font* f) { font = f; }
    // Where the default font comes from when a text first asks for it, so frames without
    // text never load one.
    void SetFontSource(UiSystem* source) { fontSource = source; }

    Font* GetFont();
    // Drawable pixels per local unit along the element's y axis; text picks its glyph
    // size from it.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    float GroupAlpha() const { return alpha; }
    UiDrawList& List() { return *list; }

    // Corners top-left, top-right, bottom-right, bottom-left, local units; uv likewise.
    void Quad(Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], const Color& color);
    // An axis-aligned local rectangle with a uv rectangle (u0,v0 at its top-left).
    void Rect(Texture* texture, Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, const Color& color);
    // A triangle as a quad with a repeated corner.
    void Triangle(Texture* texture, const Vec2 (&corners)[3], const Vec2 (&uv)[3], const Color& color);

    Vec2 ToPixels(Vec2 local) const;
    // The local point moved onto the nearest pixel corner; unchanged when the element is
    // rotated, where no such point keeps the shape.
    Vec2 SnapToPixel(Vec2 local) const;

  private:
    UiDrawList* list;
    Font* font = nullptr;
    UiSystem* fontSource = nullptr;
    Vec2 origin{0};
    float canvasScale = 1.0f;
    Mat4 matrix{1};
    float alpha = 1.0f;
    float pixelsPerUnit = 1.0f;
    bool clipping = false;
    ClipRect clip;
};
}  // namespace Engine
