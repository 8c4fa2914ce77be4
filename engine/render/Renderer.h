// The renderer interface: GlRenderer draws with OpenGL into the window; NullRenderer draws
// nothing but still answers sizes and keeps render textures as CPU images.
#pragma once
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Scene;

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws every enabled camera of the scene (render-texture cameras first, then by depth),
    // the full-screen effects, and the UI list last.
    virtual void Render(Scene& scene, const UiDrawList& ui) = 0;
    // Size of the drawable in pixels (the window's, or the headless size).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The last rendered frame; false when there is none (headless).
    virtual bool ReadPixels(Image& out) = 0;
    virtual bool IsHeadless() const = 0;

    // Draws one camera now, into its target texture (or the screen when it has none), with its
    // image effects: what Camera::Render asks for outside the frame.
    virtual void RenderCamera(Camera& camera) {}
    // One full-screen pass; see Graphics::Blit. The default copies CPU images.
    virtual void Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass);
};
}  // namespace Engine
