// The generated pictures (ball and plate skins, building facades, presents, glows) and the
// registration of every generated asset under its resource path, the UI kit's included.
#include "content/Art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/ArtCache.h"
#include "content/Paint.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Content::Art {
namespace {
using Engine::Color;
using Engine::Image;
using Engine::Vec2;
using Engine::Vec3;
using Paint::Coverage;
using Paint::Hsv;
using Paint::Mix;

constexpr float Pi = 3.14159265358979f;
// Stands outside the catalogue numbers 0 to 12 and closes both skin lists. BallShade tests for it
// by name; PlateShade treats it like any other index.
constexpr int RandomIndex = 2001;

float Fract(float x) {
    // Floor rounds down, so negative input wraps upward too: -0.25 gives 0.75, not -0.25.
    return x - std::floor(x);
}
float Hash(int a, int b) {
    // The arithmetic is unsigned so that overflow wraps in a defined way. The same pair gives the
    // same number on every run, which keeps the lit windows of a facade fixed.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // 24 bits fit a float exactly, so the result runs from 0 to 1 with both ends possible.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// The point of the unit sphere a skin's (u, v) lands on, as Mesh::Sphere maps it.
Vec3 SpherePoint(float u, float v) {
    // v = 1 is the top of the sphere and v = 0 the bottom. For example, u = 0.25, v = 0.5 makes
    // both angles a quarter turn and lands on (0, 0, 1).
    const float theta = Pi * (1.0f - v);
    const float phi = 2.0f * Pi * u;
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

// Each catalogue index gets its own pair of colours and one of seven patterns.
Color BallShade(int index, float u, float v) {
    // This must come before the switch: 2001 % 7 is 6, which would paint the random choice as
    // plain spiral stripes.
    if (index == RandomIndex) {
        // The random choice: a rainbow of wedges with a white band.
        const Vec3 p = SpherePoint(u, v);
        // The band covers |y| below 6 / 64, about 0.09 of the radius on each side of the equator.
        const float band = Coverage(std::fabs(p.y) * 64.0f - 6.0f);
        return Mix(Hsv(std::floor(u * 8.0f) / 8.0f, 0.75f, 1.0f), Color::White(), band);
    }
    // Steps of the golden ratio keep successive hues far apart: index 0 gives 0.07, index 1 about
    // 0.69 and index 2 about 0.31.
    const float hue = Fract(0.07f + static_cast<float>(index) * 0.618034f);
    const Color a = Hsv(hue, 0.80f, 1.0f);
    // Odd skins pair their hue with near white, even ones with the opposite hue. The sum can pass
    // 1, so Hsv has to take hues beyond one turn.
    const Color b = index % 2 ? Color(0.97f, 0.97f, 0.97f) : Hsv(hue + 0.5f, 0.65f, 0.95f);
    const Color dark = Hsv(hue, 0.85f, 0.35f);
    const Vec3 p = SpherePoint(u, v);
    const float px = 64.0f;  // pixels per unit of sphere distance, for anti-aliasing
    // Skins seven apart share a pattern but not colours: 0 and 7 are both halves with a belt, yet
    // 7 has another hue and, being odd, a near-white lower half.
    switch (index % 7) {
        case 0: {  // two halves and a belt
            const float belt = Coverage((std::fabs(p.y) - 0.12f) * px);
            return Mix(p.y > 0 ? a : b, dark, belt);
        }
        case 1: {  // beach ball: six segments, white caps
            const Color seg = Hsv(hue + std::floor(u * 6.0f) / 6.0f, 0.75f, 1.0f);
            // The value goes negative, which means covered, where |y| exceeds 0.93, so only the
            // areas round the two poles turn white.
            const float cap = Coverage((0.93f - std::fabs(p.y)) * px);
            return Mix(seg, Color::White(), cap);
        }
        case 2: {  // polka dots on a fibonacci lattice
            // Any start above 2 works, since two points of the unit sphere are at most 2 apart;
            // the first dot then replaces it.
            float nearest = 10;
            for (int i = 0; i < 18; ++i) {
                // Equal steps in y cut the sphere into bands of equal area, so the dots spread
                // evenly. The half step keeps them off the poles: the first is at y = 0.944, the
                // last at -0.944.
                const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 18.0f;
                const float r = std::sqrt(1.0f - y * y);
                // The golden angle in radians turns each dot away from the ones before it, so no
                // columns form.
                const float t = 2.399963f * static_cast<float>(i);
                nearest = std::min(nearest, glm::length(p - Vec3(r * std::cos(t), y, r * std::sin(t))));
            }
            // Distance is measured in space rather than in (u, v), so dots near the poles stay
            // round although the texture is stretched there.
            return Mix(a, b, Coverage((nearest - 0.26f) * px));
        }
        case 3: {  // checker
            // Eight columns is an even number, so the colours still alternate where u = 1 meets u
            // = 0. At u = 0.3, v = 0.6 the sum is 2 + 2, even, which picks b.
            const bool odd =
                (static_cast<int>(std::floor(u * 8.0f)) + static_cast<int>(std::floor(v * 4.0f))) % 2;
            return odd ? a : b;
        }
        case 4: {  // zigzag band
            // The centre line of the band swings between y = -0.12 and y = 0.13, six times round
            // the ball; the band reaches 0.16 above and below it.
            const float zig = std::fabs(Fract(u * 6.0f) - 0.5f) * 0.5f - 0.12f;
            const float band = Coverage((std::fabs(p.y - zig) - 0.16f) * px);
            return Mix(a, dark, band);
        }
        case 5: {  // flag: stripes and a starred corner
            const bool stripe = static_cast<int>(std::floor(v * 9.0f)) % 2;
            Color c = stripe ? a : Color::White();
            // Doubling u puts two flags round the ball. The corner takes 35% of each flag's width
            // and the part above v = 0.55.
            if (Fract(u * 2.0f) < 0.35f && v > 0.55f) {
                c = dark;
                // This makes 24 cells round the ball and 12 from pole to pole, which are square at
                // the equator, where u spans twice the length of v. Each star is a round dot of
                // radius 0.22 of a cell.
                const Vec2 cell(Fract(u * 2.0f * 12.0f), Fract(v * 12.0f));
                const float star = glm::length(cell - Vec2(0.5f)) - 0.22f;
                c = Mix(c, Color::White(), Coverage(star * 20.0f));
            }
            return c;
        }
        default: {  // spiral stripes
            // The factor of u must be whole, or the stripes would break at the seam: from u = 0 to
            // 1 the sum grows by 3, which Fract drops.
            const float s = Fract(u * 3.0f + v * 2.0f);
            return s < 0.5f ? a : b;
        }
    }
}

Color PlateShade(int index, float x, float y, int size) {
    // Skins are light so the elements colour tints them; the pattern is in greys. The sides
    // of the plate (u near 0 and 1) keep a border line so plates read as lanes.
    const float u = x / static_cast<float>(size), v = y / static_cast<float>(size);
    // Distance to the nearer side, so one test serves both borders.
    const float edge = std::min(u, 1.0f - u);
    const Color base(0.96f, 0.96f, 0.96f);
    const Color ink(0.74f, 0.74f, 0.76f);
    // The two tests depend on their order: grey up to 0.05, then white up to 0.075. On a 128-pixel
    // plate that is 6.4 pixels of grey and 3.2 of white, and the pattern starts only after them.
    if (edge < 0.05f) return Color(0.55f, 0.55f, 0.58f);
    if (edge < 0.075f) return Color(1.0f, 1.0f, 1.0f);
    const float px = static_cast<float>(size);
    float d = 1;  // distance to the pattern in texture units; the pattern is where d < 0
    // The index matters only through this remainder: 11 paints the same bars as 0, and RandomIndex
    // leaves 10, the diamonds.
    switch (index % 11) {
        case 0:
            // The general recipe for these cases: find the distance to the middle of a repeating
            // cell, scale it by the cell's size (a quarter here) to get texture units, then
            // subtract half the line's width. These bars are 0.02 wide, about 2.6 pixels of 128.
            d = std::fabs(Fract(v * 4.0f) - 0.5f) * 0.25f - 0.01f;
            break;  // cross bars
        case 1:
            // The smaller of two distances joins two shapes, here upright and level lines into a
            // grid.
            d = std::min(std::fabs(Fract(u * 4.0f) - 0.5f), std::fabs(Fract(v * 4.0f) - 0.5f)) * 0.25f -
                0.008f;
            break;
        case 2:
            // The sum is constant along a diagonal. Whole factors make the stripes meet when the
            // texture repeats.
            d = std::fabs(Fract(u * 3.0f + v * 3.0f) - 0.5f) * 0.33f - 0.05f;
            break;  // diagonal stripes
        case 3:
            // The second term delays the bars by the distance from the middle, bending them into a
            // V. It reaches exactly 1 at both sides, a whole period, so the pattern lines up
            // across the edge.
            d = std::fabs(Fract(v * 3.0f + std::fabs(u - 0.5f) * 2.0f) - 0.5f) * 0.33f - 0.05f;
            break;  // chevrons
        case 4:
            d = glm::length(Vec2(Fract(u * 4.0f), Fract(v * 4.0f)) - Vec2(0.5f)) * 0.25f - 0.05f;
            break;  // dots
        case 5: {   // bricks
            const float row = std::floor(v * 8.0f);
            // Odd rows are shifted by half a brick.
            const float bu = Fract(u * 4.0f + (static_cast<int>(row) % 2 ? 0.5f : 0.0f));
            // This pair of lines measures to the joint at the start of the cell, the next pair to
            // the one at its end, so each joint gets half its width from the bricks on either
            // side.
            d = std::min(std::fabs(Fract(v * 8.0f) - 0.0f), std::fabs(bu - 0.0f)) * 0.12f - 0.006f;
            d = std::min(d, std::min(1.0f - Fract(v * 8.0f), 1.0f - bu) * 0.12f - 0.006f);
            break;
        }
        case 6:
            // The sine shifts the lines by at most 0.12 of their spacing of a quarter, or 0.03 of
            // the plate, with two full waves across it.
            d = std::fabs(Fract(v * 4.0f + 0.12f * std::sin(u * 2.0f * Pi * 2.0f)) - 0.5f) * 0.25f - 0.03f;
            break;  // waves
        case 7:
            // One texture unit is far more than a pixel, so the squares come out fully on or off,
            // with no soft edge.
            d = ((static_cast<int>(std::floor(u * 4.0f)) + static_cast<int>(std::floor(v * 4.0f))) % 2)
                    ? -1.0f
                    : 1.0f;
            break;
        case 8:
            // The inner subtraction gives the distance to a circle of radius 0.3 of a cell; taking
            // its size leaves a thin ring on both sides of that circle.
            d = std::fabs(glm::length(Vec2(Fract(u * 2.0f), Fract(v * 2.0f)) - Vec2(0.5f)) - 0.3f) * 0.5f -
                0.02f;
            break;  // rings
        case 9: {   // plus signs
            // The absolute value folds the cell onto one quarter, so one corner describes the
            // whole sign.
            const Vec2 c = glm::abs(Vec2(Fract(u * 4.0f), Fract(v * 4.0f)) - Vec2(0.5f));
            // Each max is a bar, the overlap of a limit in x and one in y; the min joins the level
            // bar and the upright one.
            d = (std::min(std::max(c.x - 0.25f, c.y - 0.06f), std::max(c.x - 0.06f, c.y - 0.25f))) * 0.25f;
            break;
        }
        default: {  // diamonds
            const Vec2 c = glm::abs(Vec2(Fract(u * 3.0f), Fract(v * 3.0f)) - Vec2(0.5f));
            d = (c.x + c.y - 0.3f) * 0.33f;
            break;
        }
    }
    // d is in texture units until here; multiplying by the size makes it pixels, so edges are
    // about as soft at any size.
    return Mix(base, ink, Coverage(d * px));
}

Image PaintFacade(int style, int variant) {
    // Windows in a grid: dark glass with a few lit panes, a lighter frame.
    const int w = 64, h = 128;
    Image img;
    const float cols = style == 0 ? 8.0f : 6.0f;
    const float rows = variant == 2 ? 20.0f : 14.0f;
    Paint::Fill(img, w, h, [&](float x, float y) {
        const float u = x / w, v = y / h;
        // The cell numbers, not the pixel position, feed the hash below, so a whole pane is lit or
        // dark together.
        const int cx = static_cast<int>(std::floor(u * cols)), cy = static_cast<int>(std::floor(v * rows));
        const Vec2 cell(Fract(u * cols), Fract(v * rows));
        const bool pane = cell.x > 0.18f && cell.x < 0.82f && cell.y > 0.2f && cell.y < 0.8f;
        // Pastel fronts, a different hue per style and variant, so the skyline is not grey.
        const Color frame =
            Hsv(0.55f + 0.23f * static_cast<float>(style) + 0.09f * static_cast<float>(variant), 0.28f, 0.9f);
        if (!pane) return frame;
        // About 28% of panes exceed 0.72. The offsets are larger than the grid (31 against at most
        // 8 columns, 17 against the 14 rows of variants 0 and 1), so no two facades read the same
        // stretch of hash values.
        const bool lit = Hash(cx + style * 31, cy + variant * 17) > 0.72f;
        return lit ? Color(1.0f, 0.92f, 0.62f) : Hsv(0.6f, 0.35f, 0.35f + 0.1f * static_cast<float>(variant));
    });
    return img;
}

// A sprite over a whole texture.
std::shared_ptr<Engine::Sprite> WholeSprite(const std::string& name, Engine::Texture* texture,
                                            Engine::Vec4 border = Engine::Vec4(0)) {
    auto s = std::make_shared<Engine::Sprite>();
    s->name = name;
    // The sprite holds a plain pointer and does not keep the texture alive. That is why the
    // callers also add the texture to the resources.
    s->texture = texture;
    s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->border = border;
    return s;
}

// A picture kept between launches under the painter's name and inputs.
Image Kept(const std::string& key, const std::function<Image()>& paint) {
    // The key must include each argument that changes the picture, as "PaintGlow/64/0" and
    // "PaintGlow/32/1" do, or two pictures would claim one entry. Both registration functions call
    // this between ArtCache::Begin and End.
    return ArtCache::Picture(key, paint);
}

std::shared_ptr<Engine::Texture> MakeTexture(const std::string& name, Image image, bool repeat = false) {
    auto t = std::make_shared<Engine::Texture>();
    t->name = name;
    t->image = std::move(image);
    // Skins, facades and the checker ask for repeat because they tile; icons and glows leave it
    // off, so that filtering at one edge does not pick up the opposite one.
    t->repeat = repeat;
    t->linearFilter = true;
    return t;
}

Image PaintPresent(int index) {
    // A gift box per present step: the ribbon's colour moves round the wheel of hues.
    const int n = 128;
    Image img;
    // Clear pixels are white, not black, so filtering across an edge mixes in no dark fringe.
    Paint::Fill(img, n, n, [](float, float) { return Color(1, 1, 1, 0); });
    const Color box = Hsv(0.08f + 0.16f * static_cast<float>(index), 0.7f, 0.95f);
    // Half a turn from the box's hue at every index, so the ribbon stands out from its box.
    const Color ribbon = Hsv(0.58f + 0.16f * static_cast<float>(index), 0.6f, 1.0f);
    Paint::Stamp(img, box, [&](float x, float y) {
        return Coverage(Paint::RoundedBoxDistance({x, y}, {64, 80}, {44, 36}, 6));
    });
    // The lid must be stamped after the box: it spans y 32 to 56 and covers the box's top edge at
    // 44. It is also wider, 100 pixels against 88. The ribbon follows so that it lies over both.
    Paint::Stamp(img, Paint::Scaled(box, 1.1f), [&](float x, float y) {
        return Coverage(Paint::RoundedBoxDistance({x, y}, {64, 44}, {50, 12}, 5));
    });
    Paint::Stamp(img, ribbon, [&](float x, float y) {
        return Coverage(std::min(Paint::RoundedBoxDistance({x, y}, {64, 74}, {8, 48}, 2),
                                 Paint::RoundedBoxDistance({x, y}, {64, 44}, {50, 5}, 2)));
    });
    Paint::Stamp(img, ribbon, [&](float x, float y) {
        // The absolute value turns each disc of radius 12 into an outline, and taking off 5 makes
        // it 10 pixels thick: the two loops of the bow.
        return Coverage(std::min(std::fabs(Paint::CircleDistance({x, y}, {48, 22}, 12)) - 5.0f,
                                 std::fabs(Paint::CircleDistance({x, y}, {80, 22}, 12)) - 5.0f));
    });
    return img;
}

Image PaintGlow(int size, bool round) {
    Image img;
    Paint::Fill(img, size, size, [&](float x, float y) {
        const Vec2 q = (Vec2(x, y) / static_cast<float>(size)) * 2.0f - Vec2(1.0f);
        // The round glow measures from the centre in a circle, the other by the larger of the two
        // offsets, which gives square contours that reach zero along the whole edge.
        const float d = round ? glm::length(q) : std::max(std::fabs(q.x), std::fabs(q.y));
        // The corners of a round glow lie up to 1.41 from the centre; the clamp holds them at
        // zero.
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        // The smoothstep curve is level at both ends, so neither the centre nor the rim shows a
        // crease: 0.25 becomes about 0.16 and 0.5 stays 0.5.
        return Color(1, 1, 1, a * a * (3.0f - 2.0f * a));
    });
    return img;
}

Image PaintStreak() {
    // A speed streak: bright along a thin vertical line, fading toward its ends.
    Image img;
    Paint::Fill(img, 16, 128, [](float x, float y) {
        // 1 on the middle column line x = 8 and 0 at the sides. It is squared below, so halfway
        // out, at x = 4, a quarter of the strength is left.
        const float across = 1.0f - std::fabs(x / 8.0f - 1.0f);
        const float along = std::sin(Pi * y / 128.0f);
        return Color(1, 1, 1, std::clamp(across * across * along, 0.0f, 1.0f));
    });
    return img;
}

Image PaintChecker() {
    Image img;
    Paint::Fill(img, 64, 64, [](float x, float y) {
        // Four squares each way, an even number, keep the colours alternating when the texture
        // repeats.
        const bool odd = (static_cast<int>(x / 16) + static_cast<int>(y / 16)) % 2;
        return odd ? Color(0.08f, 0.08f, 0.1f) : Color(1, 1, 1);
    });
    return img;
}

Image PaintChevron() {
    // Two stacked chevrons pointing to the top of the picture, soft-edged.
    Image img;
    Paint::Fill(img, 64, 64, [](float, float) { return Color(1, 1, 1, 0); });
    // y0 is the tip and the arms end 18 pixels lower, since y grows downward. The strokes run from
    // 14 to 32 and from 36 to 54, before their thickness of 5 on each side.
    for (float y0 : {14.0f, 36.0f}) {
        Paint::Stamp(img, Color::White(), [&](float x, float y) {
            const float d = std::min(Paint::SegmentDistance({x, y}, {8, y0 + 18}, {32, y0}),
                                     Paint::SegmentDistance({x, y}, {32, y0}, {56, y0 + 18}));
            return Coverage(d - 5.0f, 1.5f);
        });
    }
    return img;
}

// A skin wrapped on a shaded disc of `radius` pixels centred on (`centre`, `centre`), painted
// over whatever `img` already holds.
void StampBall(Image& img, int index, float centre, float radius) {
    const int n = img.width;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Offsets are in ball radii, with y turned so that up is positive, as BallShade
            // expects.
            const Vec2 q((px - centre) / radius, (centre - py) / radius);
            const float r2 = glm::dot(q, q);
            // Pixels inside the disc are fully covered; only those just beyond the rim fade. With
            // radius 58, r = 1.01 is about 0.6 of a pixel outside.
            const float cover = r2 > 1.0f ? Coverage((std::sqrt(r2) - 1.0f) * radius) : 1.0f;
            if (cover <= 0) continue;
            // Rim pixels can have r2 above 1, and without the max the root would be NaN.
            const float z = std::sqrt(std::max(0.0f, 1.0f - r2));
            const Vec3 n3(q.x, q.y, -z);
            // Turned a little so the pattern shows off its side.
            const float u = Fract(std::atan2(n3.z, n3.x) / (2.0f * Pi) + 0.1f);
            // Undoes the mapping of SpherePoint: y = 1 gives v = 1 and y = 0 gives 0.5. The clamp
            // is for rim pixels, where y may slightly exceed 1 and asin would return NaN.
            const float v = 0.5f + std::asin(std::clamp(n3.y, -1.0f, 1.0f)) / Pi;
            Color c = BallShade(index, u, v);
            const float light =
                0.55f +
                0.45f * std::max(0.0f, glm::dot(glm::normalize(Vec3(-0.4f, 0.6f, -0.7f)), Vec3(q.x, q.y, z)));
            c = Paint::Scaled(c, light);
            // The highlight sits up and to the left and ends 1 / 2.2, about 0.45 of a radius, from
            // its centre; cubing gathers it into a small spot.
            const float spec =
                std::pow(std::max(0.0f, 1.0f - glm::length(q - Vec2(-0.35f, 0.4f)) * 2.2f), 3.0f);
            c = Mix(c, Color::White(), spec * 0.8f);
            // Alpha is set last, after the colour mixing, so that it carries the rim's coverage
            // alone.
            c.a = cover;
            const Color under = Paint::GetPixel(img, x, y);
            // On an empty pixel the colour is written as it is, keeping its partial alpha; on a
            // painted one, as in the app icon, it is blended over what is there.
            Paint::SetPixel(img, x, y, under.a > 0 ? Paint::Over(under, c) : c);
        }
}

Image PaintBallIcon(int index) {
    // The store's picture of a skin.
    Image img;
    Paint::Fill(img, 128, 128, [](float, float) { return Color(1, 1, 1, 0); });
    // Radius 58 in a half width of 64 leaves 6 clear pixels for the soft rim.
    StampBall(img, index, 64.0f, 58.0f);
    return img;
}
}  // namespace

std::vector<int> BallSkinIndices() {
    std::vector<int> v;
    // Index 0 has to stay in this list: RegisterLater takes the presence of "Balls/0" as the sign
    // that it has already run.
    for (int i = 0; i <= 12; ++i) v.push_back(i);
    v.push_back(RandomIndex);
    return v;
}

std::vector<int> PlateSkinIndices() {
    std::vector<int> v;
    for (int i = 0; i <= 11; ++i) v.push_back(i);
    v.push_back(RandomIndex);
    return v;
}

Image PaintBall(int index) {
    Image img;
    const int w = 128, h = 64;
    // Picture rows run downward while v runs upward, hence 1 - y / h: the first row is the top of
    // the ball.
    Paint::Fill(img, w, h, [&](float x, float y) { return BallShade(index, x / w, 1.0f - y / h); });
    return img;
}

Image PaintPlate(int index) {
    Image img;
    const int n = 128;
    Paint::Fill(img, n, n, [&](float x, float y) { return PlateShade(index, x, y, n); });
    return img;
}

Image PaintAppIcon(int size) {
    // A rolling ball on a patch of the sky, in a rounded square.
    Image img;
    const float n = static_cast<float>(size);
    Paint::Fill(img, size, size, [&](float x, float y) {
        // The square stops 2 pixels short of the picture's edge, which leaves room for its soft
        // border.
        const float d = Paint::RoundedBoxDistance({x, y}, Vec2(n * 0.5f), Vec2(n * 0.5f - 2.0f), n * 0.22f);
        const Color sky = Mix(Color(0.42f, 0.66f, 0.96f), Color(0.16f, 0.24f, 0.52f), y / n);
        return Color(sky.r, sky.g, sky.b, Coverage(d, 1.5f));
    });
    // Skin 6 is the spiral one (6 % 7 = 6). The sky has to be painted first, since StampBall
    // blends with what it finds; at size 100 the ball has radius 34 round (50, 50).
    StampBall(img, 6, n * 0.5f, n * 0.34f);
    return img;
}

Image PaintRoundedRect(int width, int height, int radius) {
    Image img;
    // One pixel less on each side keeps the soft edge inside the picture: a width of 64 gives a
    // half width of 31.
    const Vec2 half(static_cast<float>(width) * 0.5f - 1.0f, static_cast<float>(height) * 0.5f - 1.0f);
    const Vec2 centre(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    Paint::Fill(img, width, height, [&](float x, float y) {
        return Color(
            1, 1, 1,
            Coverage(Paint::RoundedBoxDistance({x, y}, centre, half, static_cast<float>(radius)), 1.5f));
    });
    return img;
}

bool Register(Engine::Resources& res) {
    // Both results are stored before they are combined. Written as one || expression, the second
    // registration would be skipped whenever the first returned true.
    const bool first = RegisterFirstScreen(res);
    const bool later = RegisterLater(res);
    return first || later;
}

bool RegisterLater(Engine::Resources& res) {
    // Returning before ArtCache::Begin makes a repeated call harmless: nothing is painted again
    // and no cache file is opened without its End.
    if (res.Has<Engine::Texture>("Balls/0")) return false;
    ArtCache::Begin(res.CacheFolder(), ArtCache::LaterFile);
    for (int i : BallSkinIndices()) {
        const std::string path = "Balls/" + std::to_string(i);
        auto skin =
            MakeTexture(path, Kept("PaintBall/" + std::to_string(i), [i] { return PaintBall(i); }), true);
        res.Add<Engine::Texture>(path, skin);
        auto icon = MakeTexture(path + ".icon",
                                Kept("PaintBallIcon/" + std::to_string(i), [i] { return PaintBallIcon(i); }));
        // One path serves two kinds of asset: asked for as a texture, "Balls/3" is the skin to
        // wrap on the mesh; asked for as a sprite, it is the shaded icon.
        res.Add<Engine::Sprite>(path, WholeSprite(path, icon.get()));
        res.Add<Engine::Texture>(path + ".icon", icon);
    }
    for (int i : PlateSkinIndices()) {
        const std::string path = "Plates/" + std::to_string(i);
        auto skin =
            MakeTexture(path, Kept("PaintPlate/" + std::to_string(i), [i] { return PaintPlate(i); }), true);
        // Unlike the balls, a plate's sprite shows the very texture used for its skin.
        res.Add<Engine::Sprite>(path, WholeSprite(path, skin.get()));
        res.Add<Engine::Texture>(path, skin);
    }
    for (int i = 0; i <= 6; ++i) {  // the reward popups draw "present.1" to "present.6"
        const std::string path = "present." + std::to_string(i);
        auto tex =
            MakeTexture(path, Kept("PaintPresent/" + std::to_string(i), [i] { return PaintPresent(i); }));
        res.Add<Engine::Sprite>(path, WholeSprite(path, tex.get()));
        res.Add<Engine::Texture>(path, tex);
    }
    RegisterMusic(res);
    ArtCache::End();
    return true;
}

bool RegisterFirstScreen(Engine::Resources& res) {
    // "Meshes/Plate" marks this half as done, so it must remain in the mesh table below.
    if (res.Has<Engine::Mesh>("Meshes/Plate")) return false;
    ArtCache::Begin(res.CacheFolder(), ArtCache::FirstFile);
    const char* styles[3] = {"Cylinder", "Prism", "Cube"};
    for (int s = 0; s < 3; ++s)
        for (int v = 0; v < 3; ++v) {
            const std::string path = std::string("Buildings/") + styles[s] + "/" + std::to_string(v);
            res.Add<Engine::Texture>(
                path, MakeTexture(path,
                                  Kept("PaintFacade/" + std::to_string(s) + "/" + std::to_string(v),
                                       [s, v] { return PaintFacade(s, v); }),
                                  true));
        }

    // The UI's faces and icons come from its kit, which also serves scenes built without the
    // rest of the art.
    Ui::Register(res);
    res.Add<Engine::Texture>(
        "FX/Glow", MakeTexture("FX/Glow", Kept("PaintGlow/64/0", [] { return PaintGlow(64, false); })));
    res.Add<Engine::Texture>(
        "FX/Checker", MakeTexture("FX/Checker", Kept("PaintChecker", [] { return PaintChecker(); }), true));
    auto chevron = MakeTexture("FX/Chevron", Kept("PaintChevron", [] { return PaintChevron(); }));
    auto chevronSprite = WholeSprite("FX/Chevron", chevron.get());
    // Equal to the picture's width in pixels, which makes the sprite one unit wide; the 32-pixel
    // spark gets 32 for the same reason.
    chevronSprite->pixelsPerUnit = 64;
    res.Add<Engine::Sprite>("FX/Chevron", chevronSprite);
    res.Add<Engine::Texture>("FX/Chevron", chevron);
    res.Add<Engine::Texture>(
        "FX/Spark", MakeTexture("FX/Spark", Kept("PaintGlow/32/1", [] { return PaintGlow(32, true); })));
    auto streak = MakeTexture("FX/Streak", Kept("PaintStreak", [] { return PaintStreak(); }));
    res.Add<Engine::Sprite>("FX/Streak", WholeSprite("FX/Streak", streak.get()));
    res.Add<Engine::Texture>("FX/Streak", streak);
    // The spark was handed straight to the resources above, so it is fetched back for its sprite;
    // this has to follow that Add.
    auto spark = res.Get<Engine::Texture>("FX/Spark");
    auto sparkSprite = WholeSprite("FX/Spark", spark);
    sparkSprite->pixelsPerUnit = 32;
    res.Add<Engine::Sprite>("FX/Spark", sparkSprite);

    // Pairs each path with the function that builds its mesh, so a new mesh needs only a new row.
    const struct {
        const char* path;
        Engine::Mesh (*make)();
    } meshes[] = {{"Meshes/Plate", PlateSlab},
                  {"Meshes/Springboard", Springboard},
                  {"Meshes/Boost", BoostArrow},
                  {"Meshes/Trampoline", TrampolinePad},
                  {"Meshes/Gem", Gem},
                  {"Meshes/Hurdle", Hurdle},
                  {"Meshes/BuildingCylinder", BuildingCylinder},
                  {"Meshes/BuildingPrism", BuildingPrism},
                  {"Meshes/BuildingCube", BuildingCube},
                  {"Meshes/Ball", BallMesh},
                  {"Meshes/GlowQuad", GlowQuad},
                  {"Meshes/Shadow", ShadowQuad},
                  {"Meshes/FinishBand", FinishBand},
                  {"Meshes/FinishArch", FinishArch},
                  {"Meshes/PowerCan", PowerCan},
                  {"Meshes/PowerGem", PowerGem},
                  {"Meshes/PowerTimesTwo", PowerTimesTwo},
                  {"Meshes/PowerMagnet", PowerMagnet},
                  {"Meshes/PowerClock", PowerClock}};
    // Each builder runs right here, once, and its result moves into shared ownership.
    for (const auto& m : meshes) res.Add<Engine::Mesh>(m.path, std::make_shared<Engine::Mesh>(m.make()));
    RegisterEffects(res);
    ArtCache::End();
    return true;
}
}  // namespace Content::Art
