// The layout box of a UI element: anchors inside the parent's rectangle, a pivot, an
// anchored position and a size delta, resolved into the local position the Transform draws
// with. Canvas units throughout, y up.
#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Types.h"

namespace Engine {
class RectTransform : public Transform {
  public:
    RectTransform() : Transform(true) {}

    // The layout box `t` is, or null for a plain transform (or none).
    static RectTransform* Of(Transform* t) {
        return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && t->IsRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 p);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 s);
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 a);
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 p);

    // The rectangle's size once the anchors have stretched it over the parent.
    Vec2 Size() const;
    // Changes sizeDelta so that Size() becomes `size` with the current anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // Lower-left corner in the element's own space, where the pivot is the origin.
    Vec2 RectMin() const { return -pivot * Size(); }

    // Corners in the order bottom-left, top-left, top-right, bottom-right. World space of a
    // UI tree is canvas space: canvases sit at the origin.
    void GetLocalCorners(Vec3 (&out)[4]) const;
    void GetWorldCorners(Vec3 (&out)[4]) const;
    // The local-to-canvas matrix with the layout applied, scale and rotation included.
    const Mat4& LayoutMatrix() const;
    // Hit test of a canvas-space point against the (possibly scaled or rotated) rectangle.
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    void OnTransformChanged() override;

  private:
    Vec2 AnchorReference() const;
    void Relayout(bool notify) const;
    void EnsureLayout() const;

    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    // The local position last written from the layout: anything else there was set by
    // someone moving the transform directly, and becomes the new anchored position.
    mutable Vec2 writtenLocal{0};
    mutable unsigned layoutVersion = ~0u;
    mutable Vec2 size{0};
    mutable unsigned sizeVersion = ~0u;  // none worked out yet, as with layoutVersion
    mutable bool relayouting = false;
};
}  // namespace Engine
