// A CPU image: RGBA8 pixels, top row first. Screenshots, render-texture read-backs and
// generated art all pass through it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    }
    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Writes a PNG; false (and a log line) when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);
// Reads a PNG as RGBA; false (and a log line) when it cannot be read.
bool LoadPng(const std::string& path, Image& out);
}  // namespace Engine
