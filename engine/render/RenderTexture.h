// A render target: a colour texture (usable wherever a Texture is, a UI raw image included)
// and an optional depth buffer. Headless it is only a CPU image; with the GL renderer the
// pixels live on the GPU and ReadPixels brings them back. Rows are stored top row first, the
// same as every other Image.
#pragma once
#include "engine/core/Types.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Engine {
class RenderTexture {
  public:
    RenderTexture(int width, int height, int depthBits = 24);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    int DepthBits() const { return depthBits; }
    // Changes the size; the contents are lost.
    void Resize(int w, int h);

    Texture& ColorTexture() { return texture; }
    const Texture& ColorTexture() const { return texture; }

    // Copies the current pixels into `out` (and into the colour texture's CPU image).
    bool ReadPixels(Image& out);
    // Fills the CPU image with one colour and forgets the GPU copy's contents: what the
    // headless renderer does for a camera that draws into this texture.
    void ClearCpu(const Color& color);
    // The CPU image, sized on first use (headless writes land here).
    Image& CpuImage();
    // True once the GPU holds newer pixels than the CPU image.
    bool GpuIsNewer() const { return gpuNewer; }
    void MarkGpuNewer(bool value) { gpuNewer = value; }

    GpuSlot gpu;  // the GL renderer's framebuffer and depth buffer

  private:
    int width;
    int height;
    int depthBits;
    Texture texture;
    bool gpuNewer = false;
};
}  // namespace Engine
