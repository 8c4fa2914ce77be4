// A texture: CPU pixels that the GL renderer uploads on first use and again whenever
// `version` changes. The headless renderer never uploads. Texture coordinates put (0, 0) at
// the top-left pixel (image row 0), as sprite rects and UI quads count them.
#pragma once
#include <algorithm>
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

    // A writer that changes a few rows at a time (the glyph atlas) says which: the GL
    // renderer then sends only rows [changedTop, changedBottom) and mends the mip levels
    // beneath them, rather than sending the whole image and rebuilding every level - on
    // software GL that stalls the frame. The renderer empties the range when it uploads.
    bool reportsChangedRows = false;
    int changedTop = 0, changedBottom = 0;
    void MarkRowsChanged(int top, int bottom) {
        if (changedBottom <= changedTop) {
            changedTop = top;
            changedBottom = bottom;
        } else {
            changedTop = std::min(changedTop, top);
            changedBottom = std::max(changedBottom, bottom);
        }
        ++version;
    }

    // The GL renderer's cache of this texture; nothing else touches these. `gpu` owns the GL
    // object (freed with the texture); glHandle/glVersion mirror it for debugging.
    unsigned glHandle = 0;
    unsigned glVersion = 0;
    GpuSlot gpu;

    int Width() const { return image.width; }
    int Height() const { return image.height; }
};
}  // namespace Engine
