// Canvas scale and pixel mapping; see Canvas.h.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
void Canvas::Awake() {
    // Layout built before the first frame sees the design size; Fit corrects it per frame.
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    rect->SetSizeDelta(scaler ? scaler->referenceResolution : DesignResolution);
}

RectTransform* Canvas::GetRectTransform() const {
    return gameObject ? RectTransform::Of(gameObject->GetTransform()) : nullptr;
}

float Canvas::ScaleFactor(Vec2 drawableSize) const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor(drawableSize) : 1.0f;
}

Vec2 Canvas::CanvasToPixels(Vec2 p, Vec2 drawableSize) const {
    const float s = ScaleFactor(drawableSize);
    return {drawableSize.x * 0.5f + p.x * s, drawableSize.y * 0.5f - p.y * s};
}

Vec2 Canvas::PixelsToCanvas(Vec2 px, Vec2 drawableSize) const {
    const float s = ScaleFactor(drawableSize);
    return {(px.x - drawableSize.x * 0.5f) / s, (drawableSize.y * 0.5f - px.y) / s};
}

void Canvas::Fit(Vec2 drawableSize) const {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const Vec2 want = scaler && scaler->IsEnabled() ? scaler->referenceResolution : drawableSize;
    // Written only on a change: a resize reflows every child of the canvas.
    if (rect->SizeDelta() != want) rect->SetSizeDelta(want);
}
}  // namespace Engine
