// The GL side of a RenderTexture: its framebuffer and depth buffer (the colour texture sits
// in the RenderTexture's colour Texture). Internal to the GL renderer.
#pragma once
#include <epoxy/gl.h>

#include "engine/render/GpuSlot.h"

namespace Engine {
struct GlTarget : GpuResource {
    GLuint framebuffer = 0;
    GLuint depth = 0;
    GLuint colorName = 0;  // the attached texture, to notice when it was replaced
    int width = 0;
    int height = 0;
    ~GlTarget() override;
    // Reads the framebuffer; rows come out top row first, as targets are drawn upside down.
    bool Read(Image& out) override;
};
}  // namespace Engine
