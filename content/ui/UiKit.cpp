// The painted sprites and synthesised sounds of the loop's screens.
#include "content/ui/UiKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Art.h"
#include "content/Paint.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Content::Ui {
namespace {
using Engine::Color;
using Engine::Image;
using Engine::Vec2;
using Paint::Coverage;

// Paints the screens' pictures in code and registers them, with one synthesised sound, in the
// resources. Register walks the sprite table, skips the paths already held and asks Paint for the
// rest; Paint sends a few names to painters of their own and the other table names to PaintIcon,
// and AddSprite wraps the result in a texture and a sprite. Shapes are mostly described by
// distance functions that are negative inside, which Coverage turns into alpha with a soft edge.
// Pixel y grows downwards throughout.
constexpr float Pi = 3.14159265358979f;
// Side of the square icons in pixels. The shapes in PaintIcon are written for this size with their
// centre at (64, 64), so changing it alone would not scale them.
constexpr int Icon = 128;

// The name is both the end of the resource path and the key the painters compare with. A new entry
// therefore needs its own branch in Paint or PaintIcon; without one it is registered as a fully
// transparent picture.
struct Entry {
    const char* name;
    // The border has to contain the rounded corner, or stretching would distort it: Button's
    // radius of 44 plus its 2 pixel inset gives 46.
    float border;  // nine-slice border in pixels; 0 draws the picture whole
};

// Buttons and panels are nine-sliced so one small picture serves every size.
constexpr Entry kSprites[] = {
    {"Button", 46},  {"Panel", 44},  {"Shadow", 56},   {"ShadowRound", 0}, {"Vignette", 0}, {"Restart", 0},
    {"Next", 0},     {"Home", 0},    {"Store", 0},     {"Settings", 0},    {"Video", 0},    {"Share", 0},
    {"Facebook", 0}, {"Twitter", 0}, {"Instagram", 0}, {"Rate", 0},        {"Ring", 0},     {"Rays", 0},
    {"Close", 0},    {"Wheel", 0},   {"Unlock", 0},    {"Play", 0},        {"Pause", 0},    {"Gem", 0},
    {"Heart", 0},    {"Dot", 0},
};

// Transparent white rather than transparent black, so that linear filtering at the edge of a white
// shape does not mix in a dark fringe.
Image Blank(int w, int h) {
    Image img;
    Paint::Fill(img, w, h, [](float, float) { return Color(1, 1, 1, 0); });
    return img;
}

// Stamps one colour wherever `distance` says the point is inside. Calls add up on the same image,
// so later shapes cover earlier ones.
template <typename Distance>
void Shape(Image& img, const Color& color, Distance&& distance, float softness = 1.5f) {
    Paint::Stamp(img, color, [&](float x, float y) { return Coverage(distance(Vec2(x, y)), softness); });
}

// Angle of `p` around `c` in degrees, counter-clockwise from the right with y up.
float AngleOf(Vec2 p, Vec2 c) {
    // The y difference is reversed because image y points down. atan2 gives -180 to 180, and the
    // negative half is moved up by 360: a point straight below the centre gives -90 and so 270.
    float a = std::atan2(c.y - p.y, p.x - c.x) * 180.0f / Pi;
    return a < 0 ? a + 360.0f : a;
}

// Distance to a band centred on the circle's line. With radius 36 and thickness 14 the band runs
// from 29 to 43, and a point 40 from the centre gives 4 - 7 = -3, which is inside.
float Ring(Vec2 p, Vec2 c, float radius, float thickness) {
    return std::fabs(Paint::CircleDistance(p, c, radius)) - thickness * 0.5f;
}

float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 t[3] = {a, b, c};
    return Paint::PolygonDistance(p, t, 3);
}

Image RoundedFace(int size, float radius, bool lip) {
    Image img = Blank(size, size);
    const Vec2 c(size * 0.5f);
    // The 2 pixel inset keeps the soft edge within the picture instead of cutting it at the
    // border.
    const Vec2 half(size * 0.5f - 2.0f);
    Paint::Fill(img, size, size, [&](float x, float y) {
        const float d = Paint::RoundedBoxDistance({x, y}, c, half, radius);
        // A lighter top and a darker lip under the face read as a raised, pressable button.
        float shade = 1.0f;
        // The last 14 rows form the lip at 0.72. Above them the shade falls slowly from 1 at the
        // top to about 0.89 at row 114 of 128.
        if (lip) shade = y > size - 14.0f ? 0.72f : 1.0f - 0.12f * (y / size);
        return Color(shade, shade, shade, Coverage(d, 1.5f));
    });
    return img;
}

Image PanelFace(int size, float radius) {
    Image img = Blank(size, size);
    const Vec2 c(size * 0.5f);
    const Vec2 half(size * 0.5f - 2.0f);
    Paint::Fill(img, size, size, [&](float x, float y) {
        const float d = Paint::RoundedBoxDistance({x, y}, c, half, radius);
        // A thin bright rim around a slightly clearer inside.
        const float inside = d < -5.0f ? 0.82f : 1.0f;
        // The rim is whatever lies within 5 pixels of the edge. Only alpha changes there; the
        // colour stays white everywhere.
        return Color(1, 1, 1, Coverage(d, 1.5f) * inside);
    });
    return img;
}

Image SoftShadow(int size) {
    Image img = Blank(size, size);
    const Vec2 c(size * 0.5f);
    Paint::Fill(img, size, size, [&](float x, float y) {
        // The box stops 18 pixels short of the picture's edge to leave room for the wide soft
        // border, which would otherwise end in a hard line.
        const float d = Paint::RoundedBoxDistance({x, y}, c, Vec2(size * 0.5f - 18.0f), 30.0f);
        return Color(0, 0, 0, Coverage(d, 22.0f));
    });
    return img;
}

// The round counterpart of SoftShadow, which MakeButton puts under buttons with the "UI/Dot" face.
// It has the same inset and softness, but no slice border, as a disc cannot be stretched in parts.
Image SoftDisc(int size) {
    Image img = Blank(size, size);
    const Vec2 c(size * 0.5f);
    Paint::Fill(img, size, size, [&](float x, float y) {
        return Color(0, 0, 0, Coverage(Paint::CircleDistance({x, y}, c, size * 0.5f - 18.0f), 22.0f));
    });
    return img;
}

// Darkens the top and the bottom of the screen behind the menu's title and buttons.
Image Vignette() {
    Image img = Blank(8, 256);
    Paint::Fill(img, 8, 256, [](float, float y) {
        // 0 at mid-height and 1 at the top and bottom edges. Squaring it keeps the middle clear: a
        // quarter of the way down t is 0.5 and alpha about 0.14, against 0.55 at the edge.
        const float t = std::fabs(y / 256.0f - 0.5f) * 2.0f;
        return Color(0, 0, 0, 0.55f * t * t);
    });
    return img;
}

// Draws the icon by stamping shapes in order on a transparent square. Within one shape, min joins
// parts, max with a negated distance cuts one out of another, and max with a positive constant
// erases a region. A name without a branch gives the blank square.
Image PaintIcon(const std::string& name) {
    Image img = Blank(Icon, Icon);
    const Vec2 c(64, 64);
    const Color white = Color::White();
    if (name == "Restart") {
        // An open ring with an arrowhead at its top end: go round again.
        Shape(img, white, [&](Vec2 p) {
            const float a = AngleOf(p, c);
            const float ring = Ring(p, c, 36, 14);
            // Between 30 and 90 degrees the distance is forced to at least 8, clearly outside,
            // which opens a gap at the upper right. The gap ends at the ring's top, (64, 28),
            // where the arrowhead starts.
            return (a > 30.0f && a < 90.0f) ? std::max(ring, 8.0f) : ring;
        });
        Shape(img, white, [&](Vec2 p) { return Triangle(p, {90, 28}, {60, 8}, {60, 48}); });
    } else if (name == "Next") {
        // Subtracting 3 pushes the outline out by 3 pixels and rounds the triangle's corners.
        Shape(img, white, [&](Vec2 p) { return Triangle(p, {30, 26}, {30, 102}, {78, 64}) - 3.0f; });
        Shape(img, white, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {92, 64}, {8, 38}, 4); });
    } else if (name == "Home") {
        Shape(img, white, [&](Vec2 p) { return Triangle(p, {64, 18}, {12, 62}, {116, 62}) - 2.0f; });
        Shape(img, white, [&](Vec2 p) {
            const float body = Paint::RoundedBoxDistance(p, {64, 84}, {34, 28}, 4);
            const float door = Paint::RoundedBoxDistance(p, {64, 98}, {10, 16}, 3);
            // Cuts the door out of the body: at (64, 98) the body gives -14 and the door -10, so
            // the result is max(-14, 10) = 10, which is outside.
            return std::max(body, -door);
        });
    } else if (name == "Store") {
        // A shopping bag with its handle.
        Shape(img, white, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 80}, {38, 32}, 8); });
        Shape(img, white, [&](Vec2 p) {
            const float handle = Ring(p, {64, 48}, 20, 9);
            // Drops the ring below y 50. The bag's top edge is at 80 - 32 = 48, so the cut ends
            // are hidden inside it.
            return p.y > 50 ? std::max(handle, 6.0f) : handle;
        });
    } else if (name == "Settings") {
        Shape(img, white, [&](Vec2 p) {
            const float a = std::atan2(p.y - c.y, p.x - c.x);
            // The cosine makes eight teeth per turn; scaling by 3 and clamping flattens their tops
            // and steepens their sides. The outer radius then swings between 31 and 49.
            const float teeth = std::clamp(std::cos(8.0f * a) * 3.0f, -1.0f, 1.0f);
            const float d = glm::length(p - c) - (40.0f + 9.0f * teeth);
            return std::max(d, -Paint::CircleDistance(p, c, 16));
        });
    } else if (name == "Video") {
        // A film camera: body and lens.
        Shape(img, white, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {54, 64}, {36, 26}, 8); });
        Shape(img, white, [&](Vec2 p) { return Triangle(p, {88, 64}, {118, 40}, {118, 88}); });
    } else if (name == "Share") {
        const Vec2 a(40, 64), b(88, 34), d(88, 94);
        Shape(img, white, [&](Vec2 p) {
            // The distance to a line less 5 gives strokes 10 pixels wide with round ends.
            return std::min(Paint::SegmentDistance(p, a, b), Paint::SegmentDistance(p, a, d)) - 5.0f;
        });
        for (Vec2 dot : {a, b, d})
            Shape(img, white, [&](Vec2 p) { return Paint::CircleDistance(p, dot, 15); });
    } else if (name == "Facebook") {
        Shape(img, Color(0.23f, 0.35f, 0.62f), [&](Vec2 p) { return Paint::CircleDistance(p, c, 62); });
        Shape(img, white, [&](Vec2 p) {
            const float stem = Paint::RoundedBoxDistance(p, {70, 82}, {8, 34}, 2);
            const float top = Paint::RoundedBoxDistance(p, {80, 40}, {18, 8}, 8);
            const float bar = Paint::RoundedBoxDistance(p, {70, 66}, {20, 6}, 2);
            return std::min({stem, top, bar});
        });
    } else if (name == "Twitter") {
        Shape(img, Color(0.11f, 0.63f, 0.95f), [&](Vec2 p) { return Paint::CircleDistance(p, c, 62); });
        Shape(img, white, [&](Vec2 p) {
            const float body = Paint::CircleDistance(p, {58, 70}, 24);
            const float head = Paint::CircleDistance(p, {80, 52}, 13);
            const float beak = Triangle(p, {90, 46}, {104, 48}, {90, 56});
            const float tail = Triangle(p, {40, 74}, {22, 58}, {34, 90});
            const float wing = Triangle(p, {40, 56}, {30, 40}, {62, 56});
            return std::min({body, head, beak, tail, wing});
        });
    } else if (name == "Instagram") {
        Paint::Stamp(img, white, [&](float x, float y) {
            return Coverage(Paint::CircleDistance({x, y}, c, 62), 1.5f);
        });
        // Recolour the disc with the badge's warm-to-violet gradient.
        for (int y = 0; y < Icon; ++y)
            for (int x = 0; x < Icon; ++x) {
                Color px = Paint::GetPixel(img, x, y);
                // Runs from about 0 at the bottom left to about 1 at the top right. Only the
                // colour is replaced; the stamped alpha is kept so that the disc's rim stays soft.
                const float t = std::clamp((x + (Icon - y)) / (2.0f * Icon), 0.0f, 1.0f);
                const Color g = Paint::Mix(Color(0.99f, 0.75f, 0.25f), Color(0.63f, 0.2f, 0.75f), 1.0f - t);
                Paint::SetPixel(img, x, y, Color(g.r, g.g, g.b, px.a));
            }
        // The white camera must be stamped after the gradient, which would recolour it too. The
        // absolute value turns the solid box into an outline 8 pixels wide.
        Shape(img, white, [&](Vec2 p) {
            return std::fabs(Paint::RoundedBoxDistance(p, c, {32, 32}, 12)) - 4.0f;
        });
        Shape(img, white, [&](Vec2 p) { return Ring(p, c, 14, 7); });
        Shape(img, white, [&](Vec2 p) { return Paint::CircleDistance(p, {84, 44}, 5); });
    } else if (name == "Rate") {
        Vec2 star[10];
        for (int i = 0; i < 10; ++i) {
            const float r = i % 2 ? 25.0f : 58.0f;
            // Ten points 36 degrees apart, starting straight up because y points down, with tips
            // at 58 and notches at 25.
            const float a = -Pi / 2 + static_cast<float>(i) * Pi / 5;
            star[i] = c + Vec2(std::cos(a), std::sin(a)) * r;
        }
        Shape(img, Color(1.0f, 0.85f, 0.25f), [&](Vec2 p) {
            float d = 1e9f;
            for (int i = 0; i < 10; i += 2) {
                // The star is the union of triangles from the centre, two for each tip at an even
                // index. Adding 9 steps back by one without going negative: tip 0 takes its
                // neighbours from points 9 and 1.
                d = std::min({d, Triangle(p, c, star[(i + 9) % 10], star[i]),
                              Triangle(p, c, star[i], star[(i + 1) % 10])});
            }
            return d;
        });
    } else if (name == "Close") {
        Shape(img, white, [&](Vec2 p) {
            return std::min(Paint::SegmentDistance(p, {36, 36}, {92, 92}),
                            Paint::SegmentDistance(p, {92, 36}, {36, 92})) -
                   8.0f;
        });
    } else if (name == "Wheel") {
        const Color slices[4] = {
            {1.0f, 0.62f, 0.18f, 1}, {0.22f, 0.92f, 1.0f, 1}, {1.0f, 0.3f, 0.38f, 1}, {0.45f, 0.9f, 0.4f, 1}};
        for (int y = 0; y < Icon; ++y)
            for (int x = 0; x < Icon; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const float cover = Coverage(Paint::CircleDistance(p, c, 56), 1.5f);
                if (cover <= 0) continue;
                // 45 degrees a slice makes eight slices, and the remainder repeats the four
                // colours, so opposite slices match: 20 degrees gives 0, and 200 gives 4 and so 0
                // again.
                const int slice = static_cast<int>(AngleOf(p, c) / 45.0f) % 4;
                Paint::SetPixel(img, x, y, Color(slices[slice].r, slices[slice].g, slices[slice].b, cover));
            }
        Shape(img, white, [&](Vec2 p) { return Ring(p, c, 57, 8); });
        Shape(img, white, [&](Vec2 p) { return Paint::CircleDistance(p, c, 11); });
        Shape(img, white, [&](Vec2 p) { return Triangle(p, {64, 22}, {54, 2}, {74, 2}); });
    } else if (name == "Unlock") {
        // An open padlock: the shackle lifted off its right side.
        Shape(img, white, [&](Vec2 p) {
            const float shackle = Ring(p, {54, 44}, 22, 11);
            // Removes the ring's lower right quarter. The right leg ends at y 44, 12 pixels above
            // the body's top at 56, while the left one runs into it.
            return p.y > 44 && p.x > 54 ? std::max(shackle, 6.0f) : shackle;
        });
        Shape(img, white, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 84}, {38, 28}, 8); });
    } else if (name == "Play") {
        Shape(img, white, [&](Vec2 p) { return Triangle(p, {44, 30}, {44, 98}, {100, 64}) - 4.0f; });
    } else if (name == "Pause") {
        Shape(img, white, [&](Vec2 p) {
            return std::min(Paint::RoundedBoxDistance(p, {44, 64}, {12, 38}, 6),
                            Paint::RoundedBoxDistance(p, {84, 64}, {12, 38}, 6));
        });
    } else if (name == "Gem") {
        const Vec2 outline[5] = {{64, 118}, {12, 52}, {32, 22}, {96, 22}, {116, 52}};
        Shape(img, Art::Palette::Gem, [&](Vec2 p) { return Paint::PolygonDistance(p, outline, 5); });
    } else if (name == "Heart") {
        Shape(img, Art::Palette::Heart, [&](Vec2 p) {
            const float x = (p.x - 64) / 50.0f, y = (70 - p.y) / 50.0f + 0.25f;
            // A heart curve's equation, negative inside, rather than a true distance. The factor
            // 60 brings its small values to a pixel-like scale for Coverage: at (64, 70) x is 0
            // and y 0.25, which gives about -5.
            return (std::pow(x * x + y * y - 0.5f, 3.0f) - x * x * y * y * y * 0.9f) * 60.0f;
        });
    } else if (name == "Dot") {
        Shape(img, white, [&](Vec2 p) { return Paint::CircleDistance(p, c, 60); });
    }
    return img;
}

// The countdown ring, drawn as a radial fill over this picture.
Image CountdownRing() {
    const int n = 256;
    Image img = Blank(n, n);
    // The band runs from radius 100 to 124, leaving 4 pixels to the picture's edge for the soft
    // rim.
    Shape(img, Color::White(), [&](Vec2 p) { return Ring(p, Vec2(n * 0.5f), 112, 24); });
    return img;
}

// A burst of soft rays that turns behind the video button.
Image Rays() {
    const int n = 256;
    Image img = Blank(n, n);
    const Vec2 c(n * 0.5f);
    Paint::Fill(img, n, n, [&](float x, float y) {
        const Vec2 p(x, y);
        const float r = glm::length(p - c) / (n * 0.5f);
        const float a = std::atan2(y - c.y, x - c.x);
        // Twelve rays per turn, full where the cosine is above 0.8 and gone where it is below 0.3,
        // with a soft slope between.
        const float ray = std::clamp(std::cos(12.0f * a) * 2.0f - 0.6f, 0.0f, 1.0f);
        const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
        // The last factor fades the rays in over the inner quarter of the radius, so they do not
        // meet in a bright knot. `fade` reaches 0 at the edge, and the corners, where r exceeds 1,
        // stay clear.
        return Color(1, 1, 1, ray * fade * std::clamp(r * 4.0f, 0.0f, 1.0f));
    });
    return img;
}

void AddSprite(Engine::Resources& res, const std::string& path, Image image, float border) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = path;
    texture->image = std::move(image);
    texture->linearFilter = true;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = path;
    // The sprite holds a plain pointer, so the texture is registered too and has to live as long
    // as the sprite is used.
    sprite->texture = texture.get();
    // The size is read from the texture because `image` has already been moved from.
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->border = Engine::Vec4(border);
    res.Add<Engine::Texture>(path, texture);
    res.Add<Engine::Sprite>(path, sprite);
}

// A rising arpeggio with a shimmer: the chance to roll on.
Engine::AudioClip ReviveSound() {
    using namespace Engine::Synth;
    std::vector<Note> notes =
        Melody({"C5", "E5", "G5", "C6"}, 0.09f, 0, Wave::Square, 0.22f, {0.004f, 0.05f, 0.6f, 0.12f});
    // Sweeps up one octave, from about the C6 on which the melody ends.
    notes.push_back(Chirp(1046, 2093, 0.5f, Wave::Sine, 0.18f, 0.3f));
    return Render(notes, 1.0f, 22050, "revive");
}
}  // namespace

std::vector<std::string> SpritePaths() {
    std::vector<std::string> out;
    for (const Entry& e : kSprites) out.push_back(std::string("UI/") + e.name);
    return out;
}

// The names with their own painters must be tested before the table, since they are listed there
// too and PaintIcon would return them blank. The table check is what gives an unknown name an
// empty image rather than a transparent square.
Image Paint(const std::string& name) {
    if (name == "Button") return RoundedFace(128, 44, true);
    if (name == "Panel") return PanelFace(128, 40);
    if (name == "Shadow") return SoftShadow(128);
    if (name == "ShadowRound") return SoftDisc(128);
    if (name == "Vignette") return Vignette();
    if (name == "Ring") return CountdownRing();
    if (name == "Rays") return Rays();
    for (const Entry& e : kSprites)
        if (name == e.name) return PaintIcon(name);
    return {};
}

// Each path is looked up before its picture is painted, so a repeated call on the same registry
// does no painting and returns false. That lets EnsureKit run for every screen that is built.
bool Register(Engine::Resources& res) {
    bool added = false;
    for (const Entry& e : kSprites) {
        const std::string path = std::string("UI/") + e.name;
        // The run's own art may have painted some icons (play, pause, gem, heart) already.
        if (res.Has<Engine::Sprite>(path)) continue;
        AddSprite(res, path, Paint(e.name), e.border);
        added = true;
    }
    if (!res.Has<Engine::AudioClip>("Sounds/revive")) {
        res.Add<Engine::AudioClip>("Sounds/revive", std::make_shared<Engine::AudioClip>(ReviveSound()));
        added = true;
    }
    return added;
}
}  // namespace Content::Ui
