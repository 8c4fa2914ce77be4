// A texture: CPU pixels that the GL renderer uploads on first use and again whenever
// `version` changes. The headless renderer never uploads. Texture coordinates put (0, 0) at
// the top-left pixel (image row 0), as sprite rects and UI quads count them.
#pragma once
#include <string>

#include "engine/render/GpuSlot.h"
#include "engine/render/Image.h"

namespace Engine {
struct Texture {
    std::string name;
    Image image;
    bool linearFilter = true;
    bool repeat = false;
    unsigned version = 1;  // bump after changing image

    // The GL renderer's cache of this texture; nothing else touches these. `gpu` owns the GL
    // object (freed with the texture); glHandle/glVersion mirror it for debugging.
    unsigned glHandle = 0;
    unsigned glVersion = 0;
    GpuSlot gpu;

    int Width() const { return image.width; }
    int Height() const { return image.height; }
};
}  // namespace Engine
