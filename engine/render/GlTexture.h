// The GL copy of a Texture (internal to the GL renderer).
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/render/GpuSlot.h"

namespace Engine {
struct GlTexture : GpuResource {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool renderTarget = false;  // storage made for a framebuffer: no mipmaps
    // The mip levels below the image, kept on the CPU for a texture that reports its changed
    // rows, so a few new rows can be carried down without redoing the whole chain.
    std::vector<std::vector<std::uint8_t>> levels;
    ~GlTexture() override {
        if (name && !owner.expired()) glDeleteTextures(1, &name);
    }
};
}  // namespace Engine
