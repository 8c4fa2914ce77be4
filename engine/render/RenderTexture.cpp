// Render targets: a CPU image always, a GPU framebuffer when the GL renderer draws into one.
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {
std::uint8_t To8(float f) {
    return static_cast<std::uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f);
}
}  // namespace

RenderTexture::RenderTexture(int w, int h, int depth)
    : width(std::max(w, 1)), height(std::max(h, 1)), depthBits(depth) {
    texture.name = "RenderTexture";
    texture.linearFilter = true;
}

void RenderTexture::Resize(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w == width && h == height) return;
    width = w;
    height = h;
    gpu.Reset();
    texture.gpu.Reset();
    texture.image = {};
    ++texture.version;
    gpuNewer = false;
}

Image& RenderTexture::CpuImage() {
    Image& image = texture.image;
    if (image.width != width || image.height != height) image.Resize(width, height);
    return image;
}

bool RenderTexture::ReadPixels(Image& out) {
    if (gpuNewer && gpu.resource && gpu.resource->Read(CpuImage())) gpuNewer = false;
    out = CpuImage();
    return true;
}

void RenderTexture::ClearCpu(const Color& color) {
    Image& image = CpuImage();
    const std::uint8_t px[4] = {To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    // One pixel, then the filled part copied onto the rest, doubling each time: a few large
    // copies instead of one small copy per pixel (the replay recorder clears every few frames).
    std::uint8_t* data = image.pixels.data();
    const std::size_t size = image.pixels.size() - image.pixels.size() % 4;
    if (size > 0) {
        std::memcpy(data, px, 4);
        for (std::size_t filled = 4; filled < size; filled *= 2)
            std::memcpy(data + filled, data, std::min(filled, size - filled));
    }
    // The CPU pixels are now the truth; the GL renderer uploads them if it ever samples this.
    gpuNewer = false;
    ++texture.version;
}
}  // namespace Engine
