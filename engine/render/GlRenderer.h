// The OpenGL renderer (3.3 core through libepoxy; shaders in the GLES 3.0 subset). It draws
// the RenderWorld's cameras - render-texture cameras first, then screen cameras by depth -
// each with sky, opaque meshes, transparent meshes back to front, sprites, trails and
// particles, then its image effects, and the UI list last. Meshes are batched and instanced
// so per-object colours and matrices travel as vertex attributes.
#pragma once
#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace Engine {
class GlRenderer : public Renderer {
  public:
    // Makes a GL context on a window the app created (with SDL_WINDOW_OPENGL); nullptr and a
    // log line when GL 3.3 core cannot be had.
    static std::unique_ptr<GlRenderer> Create(SDL_Window* window);
    // Makes its own hidden window of that size (works with SDL_VIDEODRIVER=offscreen).
    static std::unique_ptr<GlRenderer> CreateOffscreen(int width, int height);
    // Sets the SDL GL attributes (3.3 core, double buffer, 24-bit depth, RGBA8); call it before
    // creating the window that Create will draw into.
    static void PrepareWindowAttributes();
    ~GlRenderer() override;

    void Render(Scene& scene, const UiDrawList& ui) override;
    int Width() const override;
    int Height() const override;
    // Reads the frame drawn by the last Render (call it before Present).
    bool ReadPixels(Image& out) override;
    bool IsHeadless() const override { return false; }
    void RenderCamera(Camera& camera) override;
    void Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) override;

    // Swaps the window's buffers.
    void Present();
    // Waits until the GPU has finished everything drawn so far (benchmarks time whole frames).
    void Finish();
    // Draw calls issued by the last Render, for benchmarks and tests.
    int LastDrawCalls() const;

  private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};
}  // namespace Engine
