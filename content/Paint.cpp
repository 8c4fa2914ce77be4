// The painting kit: colours, distances and fills.
#include "content/Paint.h"

#include <algorithm>
#include <cmath>

namespace Content::Paint {
namespace {
// Clamping comes first because casting a float outside 0 to 255 to a byte is undefined. The added
// 0.5 turns the cast's truncation into rounding to nearest: 0.5 becomes 127.5, then 128.
std::uint8_t To8(float f) {
    return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

// Hue is counted in turns, not degrees, and wraps both ways, so 1.25 and 0.25 give the same colour
// and -0.25 acts as 0.75. Hue 0.5 gives hp = 3 and x = c, so green and blue are equal: cyan.
Engine::Color Hsv(float h, float s, float v, float a) {
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // The remainder matters when a tiny negative hue rounds up to exactly 1: hp is then 6 and
    // belongs to the red sector, not the default.
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, a};
}

Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return Engine::Lerp(a, b, t);
}

// Colours are kept unmultiplied by alpha, so the weighted sum is divided by the resulting alpha.
// Half-clear over half-clear gives alpha 0.75, with the top weighing two thirds and the lower
// colour one third.
Engine::Color Over(const Engine::Color& under, const Engine::Color& top) {
    const float a = top.a + under.a * (1.0f - top.a);
    // Two fully clear colours would otherwise divide zero by zero.
    if (a <= 0) return {0, 0, 0, 0};
    auto ch = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {ch(top.r, under.r), ch(top.g, under.g), ch(top.b, under.b), a};
}

// Alpha is left alone. A factor above 1 may push channels past 1; they are only clamped when
// written to a pixel.
Engine::Color Scaled(const Engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// With softness 1 the edge itself is half covered, half a pixel inside is full and half a pixel
// outside is nothing.
float Coverage(float d, float softness) {
    return std::clamp(0.5f - d / std::max(softness, 1e-3f), 0.0f, 1.0f);
}

// `half` is the outer half size, corners included. For half (10, 5), radius 2 and a point 12 to
// the right of the centre, q is (4, -3) and the distance 4 - 2 = 2.
float RoundedBoxDistance(Engine::Vec2 p, Engine::Vec2 centre, Engine::Vec2 half, float radius) {
    const Engine::Vec2 q = glm::abs(p - centre) - half + Engine::Vec2(radius);
    return glm::length(glm::max(q, Engine::Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float CircleDistance(Engine::Vec2 p, Engine::Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// The line straddles the radius: radius 10 with thickness 4 covers 8 to 12.
float RingDistance(Engine::Vec2 p, Engine::Vec2 centre, float radius, float thickness) {
    return std::fabs(CircleDistance(p, centre, radius)) - thickness * 0.5f;
}

Engine::Image Blank(int width, int height) {
    Engine::Image image;
    Fill(image, width, height, [](float, float) { return Engine::Color(1, 1, 1, 0); });
    return image;
}

float SegmentDistance(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b) {
    const Engine::Vec2 pa = p - a, ba = b - a;
    // Clamping h keeps the nearest point between the ends. The floor on the divisor lets a segment
    // of no length act as a point.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

float PolygonDistance(Engine::Vec2 p, const Engine::Vec2* v, int n) {
    // Inside when on the same side of every edge; the distance is the largest edge distance
    // inside and the nearest edge outside, good enough for anti-aliasing.
    float area = 0;
    // Twice the signed area; only its sign is used, so that either winding order gives the same
    // result.
    for (int i = 0; i < n; ++i) {
        const Engine::Vec2 a = v[i], b = v[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float sign = area >= 0 ? 1.0f : -1.0f;
    float inside = -1e9f;
    float outside = 1e9f;
    bool out = false;
    for (int i = 0; i < n; ++i) {
        const Engine::Vec2 a = v[i], b = v[(i + 1) % n];
        const Engine::Vec2 e = b - a;
        const float len = std::max(glm::length(e), 1e-6f);
        // Positive when p lies outside this edge.
        const float side = -sign * (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / len;
        inside = std::max(inside, side);
        // Past a corner the distance to an edge's endless line is too short, so the finite segment
        // is measured instead.
        if (side > 0) {
            out = true;
            outside = std::min(outside, SegmentDistance(p, a, b));
        }
    }
    return out ? std::max(outside, inside) : inside;
}

void Fill(Engine::Image& image, int width, int height,
          const std::function<Engine::Color(float, float)>& shade) {
    image.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(image, x, y, shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

void Stamp(Engine::Image& image, const Engine::Color& color,
           const std::function<float(float, float)>& coverage) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float c = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (c <= 0) continue;
            Engine::Color top = color;
            // Coverage thins the colour's own alpha, so 0.8 at half coverage blends as 0.4.
            top.a *= std::min(c, 1.0f);
            // Each stamp reads back what earlier ones wrote, so the order of calls decides which
            // shape lies on top.
            SetPixel(image, x, y, Over(GetPixel(image, x, y), top));
        }
}

void SetPixel(Engine::Image& image, int x, int y, const Engine::Color& c) {
    std::uint8_t* p = image.At(x, y);
    p[0] = To8(c.r);
    p[1] = To8(c.g);
    p[2] = To8(c.b);
    p[3] = To8(c.a);
}

Engine::Color GetPixel(const Engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}
}  // namespace Content::Paint
