// The painted faces, the sprite table and the synthesised sounds of the UI.
#include "content/ui/UiKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/Art.h"
#include "content/ArtCache.h"
#include "content/Paint.h"
#include "content/ui/UiIcons.h"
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
using Paint::Blank;
using Paint::Coverage;
using Paint::RingDistance;
using Paint::Shape;

// The name is both the end of the resource path and the key the painters compare with. A new entry
// therefore needs its own branch in Paint or PaintIcon; without one it is registered as a fully
// transparent picture.
struct Entry {
    const char* name;
    // The border has to contain the rounded corner, or stretching would distort it: Button's
    // radius of 44 plus its 2 pixel inset gives 46.
    float border;  // nine-slice border in pixels; 0 draws the picture whole
};

// Buttons, panels and bars are nine-sliced so one small picture serves every size.
constexpr Entry kSprites[] = {
    {"Button", 46}, {"Panel", 44},   {"Shadow", 56},    {"ShadowRound", 0}, {"Rounded", 40},
    {"Pill", 31},   {"Vignette", 0}, {"Ring", 0},       {"Rays", 0},        {"MissionBar", 0},
    {"Restart", 0}, {"Next", 0},     {"Home", 0},       {"Store", 0},       {"Settings", 0},
    {"Video", 0},   {"Share", 0},    {"Facebook", 0},   {"Twitter", 0},     {"Instagram", 0},
    {"Rate", 0},    {"Close", 0},    {"Wheel", 0},      {"Unlock", 0},      {"Play", 0},
    {"Pause", 0},   {"Gem", 0},      {"Heart", 0},      {"Dot", 0},         {"Star", 0},
    {"Hand", 0},    {"Energy", 0},   {"Multiplier", 0}, {"Magnet", 0},      {"SlowMo", 0},
    {"Check", 0},   {"Circle", 0},
};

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

// The countdown ring, drawn as a radial fill over this picture.
Image CountdownRing() {
    const int n = 256;
    Image img = Blank(n, n);
    Shape(img, Color::White(), [&](Vec2 p) { return RingDistance(p, Vec2(n * 0.5f), 112, 24); });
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

void AddSprite(Engine::Resources& res, const std::string& path, Engine::Image image, float border) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = path;
    texture->image = std::move(image);
    texture->linearFilter = true;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = path;
    sprite->texture = texture.get();
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->border = Engine::Vec4(border);
    res.Add<Engine::Texture>(path, texture);
    res.Add<Engine::Sprite>(path, sprite);
}

std::vector<std::string> SpritePaths() {
    std::vector<std::string> out;
    for (const Entry& e : kSprites) out.push_back(std::string("UI/") + e.name);
    return out;
}

Image Paint(const std::string& name) {
    if (name == "Button") return RoundedFace(128, 44, true);
    if (name == "Panel") return PanelFace(128, 40);
    if (name == "Shadow") return SoftShadow(128);
    if (name == "ShadowRound") return SoftDisc(128);
    if (name == "Rounded") return Art::PaintRoundedRect(96, 96, 36);
    if (name == "Pill") return Art::PaintRoundedRect(64, 64, 31);
    // The mission bar's picture has the bar's own proportions, so that a horizontal fill cuts
    // a clean pill.
    if (name == "MissionBar")
        return Art::PaintRoundedRect(kMissionBarWidth, kMissionBarHeight, kMissionBarHeight / 2);
    if (name == "Vignette") return Vignette();
    if (name == "Ring") return CountdownRing();
    if (name == "Rays") return Rays();
    for (const Entry& e : kSprites)
        if (name == e.name) return PaintIcon(name);
    return {};
}

bool Register(Engine::Resources& res) {
    bool added = false;
    for (const Entry& e : kSprites) {
        const std::string path = std::string("UI/") + e.name;
        if (res.Has<Engine::Sprite>(path)) continue;
        // Kept between launches when the art is registered with a cache (Art::Register).
        const std::string name = e.name;
        AddSprite(res, path, ArtCache::Picture("UiKit/" + name, [&name] { return Paint(name); }), e.border);
        added = true;
    }
    if (!res.Has<Engine::AudioClip>("Sounds/revive")) {
        res.Add<Engine::AudioClip>("Sounds/revive", std::make_shared<Engine::AudioClip>(ReviveSound()));
        added = true;
    }
    return added;
}
}  // namespace Content::Ui
