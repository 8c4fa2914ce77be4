// Scales a canvas from its reference resolution to the drawable, keeping the whole design
// visible: the tighter axis fits and the other is letter-boxed around the centred canvas.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class CanvasScaler : public Behaviour {
  public:
    Vec2 referenceResolution{1080.0f, 1920.0f};

    void Awake() override;
    float ScaleFactor(Vec2 drawableSize) const;
    // Gives the canvas rectangle the reference size (done on Awake and before every draw).
    void Apply() const;
};
}  // namespace Engine
