// A full-screen effect on a camera's finished picture. The renderer calls each registered
// effect in order, from the picture so far (src) to a target of the same size (dst). An
// effect that is also a Behaviour is skipped while it is not active and enabled.
#pragma once

namespace Engine {
class RenderTexture;

struct ImageEffect {
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& src, RenderTexture& dst) = 0;
};
}  // namespace Engine
