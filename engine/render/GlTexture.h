// The GL copy of a Texture (internal to the GL renderer).
#pragma once
#include <epoxy/gl.h>

#include "engine/render/GpuSlot.h"

namespace Engine {
struct GlTexture : GpuResource {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool renderTarget = false;  // storage made for a framebuffer: no mipmaps
    ~GlTexture() override {
        if (name && !owner.expired()) glDeleteTextures(1, &name);
    }
};
}  // namespace Engine
