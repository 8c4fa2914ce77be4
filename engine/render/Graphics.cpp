// Blit routing: the active renderer does the pass; without one the CPU copies.
#include "engine/render/Graphics.h"

#include "engine/core/Runtime.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
Renderer* Graphics::ActiveRenderer() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    if (auto* world = runtime->Find<RenderWorld>(); world && world->renderer) return world->renderer;
    if (auto* r = runtime->Find<Renderer>()) return r;
    if (auto* r = runtime->Find<GlRenderer>()) return r;
    if (auto* r = runtime->Find<NullRenderer>()) return r;
    return nullptr;
}

void Graphics::Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    // The renderer handles null arguments itself; the CPU path below needs both textures and
    // ignores the material and pass.
    if (Renderer* r = ActiveRenderer()) {
        r->Blit(src, dst, material, pass);
        return;
    }
    if (src && dst) CopyCpu(*src, *dst);
}

void Graphics::CopyCpu(RenderTexture& src, RenderTexture& dst) {
    // Copying onto itself would assign a vector from its own range, which is undefined.
    if (&src == &dst) return;
    if (src.GpuIsNewer()) {
        Image scratch;
        src.ReadPixels(scratch);
    }
    // The copy reads the CPU image, not scratch, which only serves the ReadPixels call.
    const Image& pixels = src.CpuImage();
    Image& out = dst.CpuImage();
    if (pixels.width == out.width && pixels.height == out.height) {
        out.pixels.assign(pixels.pixels.begin(), pixels.pixels.end());
    } else {
        for (int y = 0; y < out.height; ++y) {
            // Integer division rounds down and stays inside the source: from 4 rows to 8, row 5
            // reads 5 * 4 / 8 = 2 and row 7 reads 3.
            const int sy = y * pixels.height / out.height;
            for (int x = 0; x < out.width; ++x) {
                const int sx = x * pixels.width / out.width;
                const std::uint8_t* s = pixels.At(sx, sy);
                std::uint8_t* d = out.At(x, y);
                d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = s[3];
            }
        }
    }
    // The CPU image now holds the current picture, and the new version number tells a GPU copy
    // made from an older one that it is stale.
    dst.MarkGpuNewer(false);
    ++dst.ColorTexture().version;
}
}  // namespace Engine
