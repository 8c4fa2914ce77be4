// What the UI canvas hands to the renderer each frame: textured, coloured triangles in
// drawable pixels (origin top-left, y down), already in drawing order, batched by texture.
#pragma once
#include <algorithm>
#include <cstddef>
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

    // The first index of the last plain, wholly opaque quad that covers a drawable of this
    // size: nothing drawn before it (the world's cameras included) can show. NoCover when
    // there is none.
    static constexpr std::size_t NoCover = static_cast<std::size_t>(-1);
    std::size_t LastCover(int width, int height) const {
        std::size_t found = NoCover;
        for (const UiDrawCommand& c : commands) {
            if (c.texture) continue;
            const std::size_t end =
                std::min<std::size_t>(c.firstIndex + std::size_t{c.indexCount}, indices.size());
            for (std::size_t i = c.firstIndex; i + 6 <= end; i += 6)
                if (CoversAt(i, width, height)) found = i;
        }
        return found;
    }

  private:
    // Two triangles laid down by AddQuad: an upright rectangle with four opaque corners.
    bool CoversAt(std::size_t i, int width, int height) const {
        const std::uint32_t a = indices[i];
        const std::uint32_t pattern[6] = {a, a + 1, a + 2, a, a + 2, a + 3};
        for (int k = 0; k < 6; ++k)
            if (indices[i + k] != pattern[k]) return false;
        if (std::size_t{a} + 4 > vertices.size()) return false;
        const UiVertex* v = &vertices[a];
        for (int k = 0; k < 4; ++k)
            if (v[k].a != 255) return false;
        // Top-left, top-right, bottom-right, bottom-left.
        const bool upright = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x;
        return upright && v[0].x <= 0 && v[0].y <= 0 && v[2].x >= static_cast<float>(width) &&
               v[2].y >= static_cast<float>(height);
    }
};
}  // namespace Engine
