// PNG writing and reading for screenshots, read-backs and reference images.
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {
bool SavePng(const Image& image, const std::string& path) {
    // The writer reads width * height * 4 bytes straight from the pointer, so a shorter buffer
    // would be overrun. The cast makes the product size_t, which an int could overflow.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log("render: cannot write '" + path + "': the image is empty or malformed");
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        Log("render: cannot write '" + path + "'");
        return false;
    }
    return true;
}

bool LoadPng(const std::string& path, Image& out) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder deliver RGBA whatever the file holds; channels receives the
    // file's own count and is not used. On failure out is left untouched.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log("render: cannot read '" + path + "': " + stbi_failure_reason());
        return false;
    }
    out.Resize(w, h);
    // The copy length comes from out, so Resize has to run first.
    std::copy(data, data + out.pixels.size(), out.pixels.begin());
    stbi_image_free(data);
    return true;
}
}  // namespace Engine
