// The root of a UI tree: a screen-space overlay drawn after the 3D scene. Canvases are found
// on root objects and drawn in order of sortingOrder (hierarchy order breaks ties).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class RectTransform;

class Canvas : public Behaviour {
  public:
    static constexpr Vec2 DesignResolution{1080.0f, 1920.0f};

    int sortingOrder = 0;

    void Awake() override;
    RectTransform* GetRectTransform() const;
    // Drawable pixels per canvas unit: the scaler's factor, or 1 without a CanvasScaler.
    float ScaleFactor(Vec2 drawableSize) const;
    Vec2 CanvasToPixels(Vec2 canvasPoint, Vec2 drawableSize) const;
    Vec2 PixelsToCanvas(Vec2 pixels, Vec2 drawableSize) const;
    // Sizes the canvas rectangle: the scaler's reference size, or the drawable without one.
    void Fit(Vec2 drawableSize) const;
};
}  // namespace Engine
