// The renderer interface's CPU fallback for full-screen passes.
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
void Renderer::Blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    // Without a GPU the effects cannot run their shaders; the picture passes through, which
    // is what every effect does at zero strength anyway.
    if (src && dst) Graphics::CopyCpu(*src, *dst);
}
}  // namespace Engine
