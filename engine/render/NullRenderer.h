// The headless renderer: draws nothing, answers a settable size (540 x 960 by default) and
// clears each camera's target texture to the camera's background colour, so capture logic
// sees frames arrive.
#pragma once
#include "engine/render/Renderer.h"

namespace Engine {
class NullRenderer : public Renderer {
  public:
    NullRenderer(int width = 540, int height = 960) : width(width), height(height) {}
    ~NullRenderer() override;

    void Render(Scene& scene, const UiDrawList& ui) override;
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetSize(int w, int h) {
        width = w;
        height = h;
    }
    bool ReadPixels(Image& out) override { return false; }
    bool IsHeadless() const override { return true; }
    void RenderCamera(Camera& camera) override;

  private:
    int width;
    int height;
};
}  // namespace Engine
