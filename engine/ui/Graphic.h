// Base of everything the canvas draws: a colour, whether it catches the pointer, and the
// geometry it emits in its own rectangle's coordinates.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class RectTransform;
class UiPainter;

class Graphic : public Behaviour {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Turns about x and y are left out when drawn: a flat picture of something round keeps
    // facing the viewer instead of squashing as it turns.
    bool faceCanvas = false;

    RectTransform* GetRectTransform() const;
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Runs for every graphic of a frame before any geometry is emitted, so that work which
    // can move texture coordinates (glyphs entering the atlas) is done first.
    virtual void Prepare(UiPainter& painter) {}
    // Emits quads in local coordinates (the pivot at the origin, y up).
    virtual void Emit(UiPainter& painter) = 0;
};
}  // namespace Engine
