// A sprite: a rectangle of a texture, with borders for nine-slice drawing and a pivot.
#pragma once
#include <string>

#include "engine/core/Types.h"
#include "engine/render/Texture.h"

namespace Engine {
struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    Vec4 rect{0};    // x, y, width, height in texture pixels, y from the top row
    Vec4 border{0};  // left, bottom, right, top in pixels; all zero means a plain quad
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;  // world size of a sprite drawn by a SpriteRenderer

    bool IsSliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};
}  // namespace Engine
