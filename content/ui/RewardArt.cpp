// Painters and synthesised sounds of the wheel, the calendar and the presents.
#include "content/ui/RewardArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "content/Paint.h"
#include "content/ui/UiKit.h"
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
using Paint::Shape;
// Paints the reward pictures pixel by pixel and synthesises the sounds, so none of them is loaded
// from disk. RegisterRewardArt walks a list of names, skips what the registry already holds, and
// gets the rest from PaintReward or Sound. The painters describe shapes by signed distance,
// negative inside, and lay later shapes over earlier ones. Picture coordinates run downwards from
// the top left corner.
constexpr float Pi = 3.14159265f;

// One eighth of the disc, pointing up from the picture's centre, with a lighter rim; the
// slices tint it with their own colour.
Image Slice() {
    const int n = 512;
    Image img = Blank(n, n);
    const Vec2 c(n * 0.5f);
    Paint::Fill(img, n, n, [&](float x, float y) {
        const Vec2 d(x - c.x, c.y - y);
        const float r = std::sqrt(d.x * d.x + d.y * d.y);
        // The arguments are swapped so that zero lies straight up instead of to the right, and the
        // absolute value lets one limit serve both sides of the wedge.
        const float a = std::fabs(std::atan2(d.x, d.y)) * 180.0f / Pi;  // from straight up
        // Inside the wedge by its angle (a hairline gap between slices) and its radius.
        const float edge = std::min((22.0f - a) * r * Pi / 180.0f, 250.0f - r);
        const float cover = Paint::Coverage(-edge, 1.5f);
        // Brightness climbs from 0.86 at the centre to 1.0 at radius 232 and stays there, so the
        // rim begins without a visible step. It is grey so that the tint gives the colour.
        const float shade = r > 232.0f ? 1.0f : 0.86f + 0.14f * (r / 232.0f);
        return Color(shade, shade, shade, cover);
    });
    return img;
}

Image Pointer() {
    Image img = Blank(128, 128);
    const Vec2 tip[3] = {{64, 120}, {22, 18}, {106, 18}};
    // Sampling at p minus 5 moves the shadow 5 pixels down. The white triangle is then grown by 2
    // and the red one shrunk by 8, which leaves a white border 10 wide.
    Shape(img, Color(0, 0, 0, 0.35f), [&](Vec2 p) { return Paint::PolygonDistance(p - Vec2(0, 5), tip, 3); });
    Shape(img, Color::White(), [&](Vec2 p) { return Paint::PolygonDistance(p, tip, 3) - 2.0f; });
    Shape(img, Color(1.0f, 0.3f, 0.38f), [&](Vec2 p) { return Paint::PolygonDistance(p, tip, 3) + 8.0f; });
    return img;
}

Image Hub() {
    Image img = Blank(128, 128);
    const Vec2 c(64, 64);
    Shape(img, Color::White(), [&](Vec2 p) { return Paint::CircleDistance(p, c, 60); });
    Shape(img, Color(1.0f, 0.62f, 0.18f), [&](Vec2 p) { return Paint::CircleDistance(p, c, 46); });
    return img;
}

// A ring of the disc's rim with its studs.
Image Rim() {
    const int n = 512;
    Image img = Blank(n, n);
    const Vec2 c(n * 0.5f);
    // The absolute value turns the circle into a band 10 to each side of radius 244. It ends at
    // 254, inside the picture's half width of 256.
    Shape(img, Color(0.10f, 0.12f, 0.22f),
          [&](Vec2 p) { return std::fabs(Paint::CircleDistance(p, c, 244)) - 10; });
    for (int i = 0; i < 16; ++i) {
        // Sixteen studs are 22.5 degrees apart, so one falls on the middle of each slice and one
        // on each border between slices.
        const float a = static_cast<float>(i) * Pi / 8.0f;
        const Vec2 at = c + Vec2(std::cos(a), std::sin(a)) * 244.0f;
        Shape(img, Color(1.0f, 0.92f, 0.6f), [&](Vec2 p) { return Paint::CircleDistance(p, at, 6); });
    }
    return img;
}

// A four-pointed twinkle.
Image Sparkle(bool round) {
    Image img = Blank(64, 64);
    const Vec2 c(32, 32);
    Paint::Fill(img, 64, 64, [&](float x, float y) {
        const float dx = std::fabs(x - c.x) / 30.0f, dy = std::fabs(y - c.y) / 30.0f;
        // The square roots pull the sides inwards: the star reaches 30 pixels along an axis but is
        // already zero at 7.5 by 7.5 on the diagonal. The round form fades evenly in all
        // directions.
        const float star =
            round ? 1.0f - std::sqrt(dx * dx + dy * dy) : 1.0f - (std::sqrt(dx) + std::sqrt(dy));
        return Color(1, 1, 0.85f, std::clamp(star * 2.0f, 0.0f, 1.0f));
    });
    return img;
}

// A shaded ball with a stripe: a ball prize.
Image Ball() {
    Image img = Blank(128, 128);
    const Vec2 c(64, 64);
    Paint::Fill(img, 128, 128, [&](float x, float y) {
        const Vec2 p(x, y);
        const float cover = Paint::Coverage(Paint::CircleDistance(p, c, 54), 1.5f);
        const Vec2 light(46, 44);
        const float l = std::clamp(
            1.0f - std::sqrt((p.x - light.x) * (p.x - light.x) + (p.y - light.y) * (p.y - light.y)) / 110.0f,
            0.0f, 1.0f);
        const bool stripe = std::fabs((y - 64) + (x - 64) * 0.35f) < 10.0f;
        const Color base = stripe ? Color(1, 1, 1) : Color(1.0f, 0.36f, 0.45f);
        // Ranges from 0.55 away from the light to 1.15 right at it, which is why each channel is
        // capped at 1 below.
        const float k = 0.55f + 0.6f * l;
        return Color(std::min(1.0f, base.r * k), std::min(1.0f, base.g * k), std::min(1.0f, base.b * k),
                     cover);
    });
    return img;
}

// A plate seen from above at a slant: a plate prize.
Image Plate() {
    Image img = Blank(128, 128);
    // The three faces share corners, such as 60, 80 where they all meet, so a moved corner has to
    // be changed in each array. The top is painted last and covers the seams.
    const Vec2 top[4] = {{20, 56}, {70, 30}, {112, 52}, {60, 80}};
    const Vec2 side[4] = {{20, 56}, {60, 80}, {60, 96}, {20, 72}};
    const Vec2 front[4] = {{60, 80}, {112, 52}, {112, 68}, {60, 96}};
    Shape(img, Color(0.20f, 0.55f, 0.70f), [&](Vec2 p) { return Paint::PolygonDistance(p, side, 4); });
    Shape(img, Color(0.14f, 0.42f, 0.56f), [&](Vec2 p) { return Paint::PolygonDistance(p, front, 4); });
    Shape(img, Color(0.45f, 0.88f, 1.0f), [&](Vec2 p) { return Paint::PolygonDistance(p, top, 4); });
    Shape(img, Color(1, 1, 1, 0.7f), [&](Vec2 p) {
        return Paint::SegmentDistance(p, {45, 43}, {86, 66}) - 3.0f;
    });
    return img;
}

// A name that matches no branch leaves the notes empty and keeps the default length, so the list
// in RegisterRewardArt and these branches must agree.
Engine::AudioClip Sound(const std::string& name) {
    using namespace Engine::Synth;
    std::vector<Note> notes;
    float length = 0.3f;
    if (name == "tick") {
        notes.push_back(NoiseBurst(0.02f, 0.35f, 3000));
        notes.push_back(Thump(900, 0.02f, 0.25f));
        length = 0.06f;
    } else if (name == "wheel.spin") {
        notes.push_back(Chirp(220, 880, 0.35f, Wave::Triangle, 0.35f));
        length = 0.45f;
    } else if (name == "wheel.stop") {
        notes = Melody({"G5", "C6", "E6", "G6"}, 0.08f, 0, Wave::Square, 0.2f, {0.004f, 0.05f, 0.6f, 0.15f});
        length = 0.6f;
    } else if (name == "present.1" || name == "present.2" || name == "present.3") {
        const char* pitch = name == "present.1" ? "E5" : name == "present.2" ? "G5" : "C6";
        notes = Melody({pitch}, 0.08f, 0, Wave::Sine, 0.3f, {0.003f, 0.04f, 0.5f, 0.06f});
        length = 0.15f;
    } else if (name == "present.tap") {
        notes.push_back(Thump(180, 0.08f, 0.5f));
        notes.push_back(NoiseBurst(0.05f, 0.2f, 800));
        length = 0.15f;
    }
    return Render(notes, length, 22050, name);
}
}  // namespace

// A new picture needs a branch here and an entry in RegisterRewardArt's list; with the entry
// alone, an empty image would be registered.
Image PaintReward(const std::string& name) {
    if (name == "Slice") return Slice();
    if (name == "Pointer") return Pointer();
    if (name == "Hub") return Hub();
    if (name == "Rim") return Rim();
    if (name == "Sparkle") return Sparkle(false);
    if (name == "Glint") return Sparkle(true);
    if (name == "Ball") return Ball();
    if (name == "Plate") return Plate();
    return {};
}

// Asks before painting, so a repeated call does no drawing, and art already stored under one of
// these paths is kept.
void RegisterRewardArt(Engine::Resources& res) {
    for (const char* name : {"Slice", "Pointer", "Hub", "Rim", "Sparkle", "Glint", "Ball", "Plate"}) {
        const std::string path = std::string("UI/") + name;
        if (!res.Has<Engine::Sprite>(path)) AddSprite(res, path, PaintReward(name));
    }
    for (const char* name :
         {"tick", "wheel.spin", "wheel.stop", "present.1", "present.2", "present.3", "present.tap"}) {
        const std::string path = std::string("Sounds/") + name;
        if (!res.Has<Engine::AudioClip>(path))
            res.Add<Engine::AudioClip>(path, std::make_shared<Engine::AudioClip>(Sound(name)));
    }
}
}  // namespace Content::Ui
