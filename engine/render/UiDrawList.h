// What the UI canvas hands to the renderer each frame: textured, coloured triangles in
// drawable pixels (origin top-left, y down), already in drawing order, batched by texture.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture.h"

namespace Engine {
struct UiVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

struct UiDrawCommand {
    Texture* texture = nullptr;  // nullptr draws plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }

    // Corners in order top-left, top-right, bottom-right, bottom-left; uv likewise.
    void AddQuad(Texture* texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], const Color& c) {
        if (commands.empty() || commands.back().texture != texture) {
            commands.push_back({texture, static_cast<std::uint32_t>(indices.size()), 0});
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const auto to8 = [](float f) {
            return static_cast<std::uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f);
        };
        for (int i = 0; i < 4; ++i)
            vertices.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, to8(c.r), to8(c.g), to8(c.b), to8(c.a)});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        commands.back().indexCount += 6;
    }
};
}  // namespace Engine
