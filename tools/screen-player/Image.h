// One captured frame: 0x00RRGGBB pixels, row by row from the top, and when it was taken.
#pragma once
#include <cstdint>
#include <vector>

namespace ScreenPlayer {
struct Image {
    int width = 0, height = 0;
    double time = 0;  // seconds on the player's clock
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

inline int Red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xff);
}
inline int Green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xff);
}
inline int Blue(std::uint32_t p) {
    return static_cast<int>(p & 0xff);
}
}  // namespace ScreenPlayer
