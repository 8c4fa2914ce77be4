// Drawing a texture through a material into a render target: what the post effects do with
// their passes. With the GL renderer it runs on the GPU; headless (or with no renderer) it
// copies the source's CPU image, scaled to the destination.
#pragma once

namespace Engine {
class Material;
class Renderer;
class RenderTexture;

class Graphics {
  public:
    // dst nullptr draws into the current camera's target (the screen outside an effect chain).
    // pass -1 runs the material's first pass; a null material copies.
    static void Blit(RenderTexture* src, RenderTexture* dst, Material* material = nullptr, int pass = -1);
    // The renderer of the current Runtime: the one the RenderWorld names, else the one provided
    // as Renderer (or as GlRenderer / NullRenderer). nullptr when none.
    static Renderer* ActiveRenderer();
    // Headless form of Blit: nearest-neighbour copy of src's CPU image into dst's.
    static void CopyCpu(RenderTexture& src, RenderTexture& dst);
};
}  // namespace Engine
