// Small painting kit for the generated art: per-pixel fills, anti-aliased shapes by signed
// distance, colour mixing and HSV, all on Engine::Image.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Types.h"
#include "engine/render/Image.h"

namespace Content::Paint {
Engine::Color Hsv(float h, float s, float v, float a = 1.0f);
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t);
// Source-over of `top` on `under`.
Engine::Color Over(const Engine::Color& under, const Engine::Color& top);
Engine::Color Scaled(const Engine::Color& c, float k);

// Coverage of a shape whose signed distance (pixels, negative inside) is `d`, anti-aliased
// over about one pixel.
float Coverage(float d, float softness = 1.0f);

// Signed distances in pixels.
float RoundedBoxDistance(Engine::Vec2 p, Engine::Vec2 centre, Engine::Vec2 half, float radius);
float CircleDistance(Engine::Vec2 p, Engine::Vec2 centre, float radius);
float SegmentDistance(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b);
// Convex polygon given counter-clockwise or clockwise; positive outside.
float PolygonDistance(Engine::Vec2 p, const Engine::Vec2* corners, int count);

// Fills every pixel from `shade(x + 0.5, y + 0.5)` (pixel centres, y down).
void Fill(Engine::Image& image, int width, int height,
          const std::function<Engine::Color(float, float)>& shade);
// Blends a shape of the given coverage function over the image.
void Stamp(Engine::Image& image, const Engine::Color& color,
           const std::function<float(float, float)>& coverage);

// A clear picture of that size: white at zero alpha, so tinting and filtering keep edges white.
Engine::Image Blank(int width, int height);
// Blends the shape whose signed distance at a pixel is `distance(p)` in `color`, anti-aliased
// over `softness` pixels.
template <typename Distance>
void Shape(Engine::Image& image, const Engine::Color& color, Distance&& distance, float softness = 1.5f) {
    Stamp(image, color, [&](float x, float y) { return Coverage(distance(Engine::Vec2(x, y)), softness); });
}
// Signed distance to a ring of that radius and line thickness around `centre`.
float RingDistance(Engine::Vec2 p, Engine::Vec2 centre, float radius, float thickness);

void SetPixel(Engine::Image& image, int x, int y, const Engine::Color& c);
Engine::Color GetPixel(const Engine::Image& image, int x, int y);
}  // namespace Content::Paint
