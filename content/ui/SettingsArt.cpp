// Painting the settings icons and the application icons.
#include "content/ui/SettingsArt.h"

#include <cmath>
#include <memory>

#include "content/Art.h"
#include "content/Paint.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/render/Image.h"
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

// Paints the icons as white shapes and tinted tiles, and synthesises the shutter sound. The
// kEntries table ties each resource path to its painter: RegisterSettingsArt goes through it to
// fill in what a registry lacks, and AppIconPaths filters it for the application icons. A new
// picture therefore needs a painter without arguments and one line in the table. Shapes are signed
// distances, negative inside, with y running downwards.
constexpr int kIcon = 128;

// Takes the full stroke width and moves the edge out by half of it, so a width of 9 reaches 4.5 to
// each side of the line and rounds its ends.
float Segment(Vec2 p, Vec2 a, Vec2 b, float width) {
    return Paint::SegmentDistance(p, a, b) - width * 0.5f;
}

Image Speaker() {
    Image img = Blank(kIcon, kIcon);
    const Color white = Color::White();
    Shape(img, white, [](Vec2 p) { return Paint::RoundedBoxDistance(p, {34, 64}, {12, 18}, 3); });
    const Vec2 cone[4] = {{40, 46}, {70, 22}, {70, 106}, {40, 82}};
    Shape(img, white, [&](Vec2 p) { return Paint::PolygonDistance(p, cone, 4); });
    // Two sound waves.
    for (const float r : {22.0f, 40.0f})
        Shape(img, white, [r](Vec2 p) {
            const float ring = std::fabs(Paint::CircleDistance(p, {72, 64}, r)) - 4.5f;
            // Reports everything left of x = 80 as far outside, which leaves just the right-hand
            // arc of each ring and keeps the waves clear of the cone, which ends at 70.
            return p.x < 80 ? 1e3f : ring;
        });
    return img;
}

Image MusicNote() {
    Image img = Blank(kIcon, kIcon);
    const Color white = Color::White();
    Shape(img, white, [](Vec2 p) { return Paint::CircleDistance(p, {44, 94}, 16); });
    Shape(img, white, [](Vec2 p) { return Paint::CircleDistance(p, {92, 84}, 16); });
    Shape(img, white, [](Vec2 p) { return Segment(p, {57, 94}, {57, 28}, 9); });
    Shape(img, white, [](Vec2 p) { return Segment(p, {105, 84}, {105, 18}, 9); });
    // Spans both stems, from the left one's outer edge near 53 to the right one's near 109, and
    // slopes like the note heads, the right one being higher.
    const Vec2 beam[4] = {{53, 24}, {109, 12}, {109, 30}, {53, 42}};
    Shape(img, white, [&](Vec2 p) { return Paint::PolygonDistance(p, beam, 4); });
    return img;
}

Image Phone() {
    Image img = Blank(kIcon, kIcon);
    const Color white = Color::White();
    Shape(img, white, [](Vec2 p) {
        const float outer = Paint::RoundedBoxDistance(p, {64, 64}, {24, 42}, 8);
        const float inner = Paint::RoundedBoxDistance(p, {64, 60}, {16, 30}, 3);
        // Cuts the screen out of the body: at the screen's centre the inner distance is -16, so
        // the result is +16 and the pixel stays empty. The screen sits 4 higher than the body,
        // leaving 8 above it and 16 below.
        return std::max(outer, -inner);
    });
    // Shaking marks on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        Shape(img, white, [side](Vec2 p) {
            // Multiplying by side mirrors the mark: the right one runs from x = 100 to 108, the
            // left one from 28 to 20. The second stroke leads back in lower down.
            return Segment(p, {64 + side * 36, 44}, {64 + side * 44, 54}, 6);
        });
        Shape(img, white, [side](Vec2 p) {
            return Segment(p, {64 + side * 44, 74}, {64 + side * 36, 84}, 6);
        });
    }
    return img;
}

Image Bolt() {
    Image img = Blank(kIcon, kIcon);
    // The two triangles overlap around the middle, at y = 64 between x = 58 and 70, so together
    // they read as one zigzag. Moving one alone can break the join.
    const Vec2 top[3] = {{74, 10}, {34, 72}, {70, 64}};
    const Vec2 bottom[3] = {{58, 118}, {94, 56}, {58, 64}};
    Shape(img, Color::White(), [&](Vec2 p) { return Paint::PolygonDistance(p, top, 3) - 2; });
    Shape(img, Color::White(), [&](Vec2 p) { return Paint::PolygonDistance(p, bottom, 3) - 2; });
    return img;
}

// The switch's track at the size it is drawn: the switch wears it itself, and a button shows
// its sprite at the sprite's own size whenever the pointer leaves or lets go of it.
Image Track() {
    Image img = Blank(kTrackWidth, kTrackHeight);
    Shape(img, Color::White(), [](Vec2 p) {
        // The corner radius equals half the box's height, which makes the ends full half circles.
        // The inset of 1 leaves room for the soft edge inside the picture.
        return Paint::RoundedBoxDistance(p, {kTrackWidth * 0.5f, kTrackHeight * 0.5f},
                                         {kTrackWidth * 0.5f - 1, kTrackHeight * 0.5f - 1},
                                         kTrackHeight * 0.5f - 1);
    });
    return img;
}

Image Knob() {
    Image img = Blank(kIcon, kIcon);
    // The shadow is larger and lies 6 lower, so it shows mostly below: it reaches y = 124, while
    // the white disc ends at 116.
    Shape(img, Color(0, 0, 0, 0.25f), [](Vec2 p) { return Paint::CircleDistance(p, {64, 68}, 56); });
    Shape(img, Color::White(), [](Vec2 p) { return Paint::CircleDistance(p, {64, 62}, 54); });
    return img;
}

// An application's icon: a rounded tile in its own colour with a simple emblem.
Image AppIcon(int kind) {
    Image img = Blank(kIcon, kIcon);
    const Color tiles[3] = {Paint::Hsv(0.58f, 0.65f, 0.95f), Paint::Hsv(0.95f, 0.6f, 0.95f),
                            Paint::Hsv(0.3f, 0.6f, 0.85f)};
    // The colour wraps after three kinds but the emblem does not: any kind other than 0 and 1 gets
    // the star. The kind must not be negative, as it indexes the array.
    const Color tile = tiles[kind % 3];
    Paint::Fill(img, kIcon, kIcon, [&](float x, float y) {
        const float d = Paint::RoundedBoxDistance({x, y}, {64, 64}, {60, 60}, 26);
        // Darkens the tile from full colour at the top to about three quarters at the bottom;
        // halfway down the factor is 0.875.
        const float shade = 1.0f - 0.25f * (y / kIcon);
        return Color(tile.r * shade, tile.g * shade, tile.b * shade, Paint::Coverage(d, 1.5f));
    });
    const Color white = Color::White();
    if (kind == 0) {
        // A hopping ball over a cloud.
        Shape(img, white, [](Vec2 p) { return Paint::CircleDistance(p, {64, 44}, 18); });
        Shape(img, Color(1, 1, 1, 0.85f), [](Vec2 p) {
            // The smallest distance merges the three circles into one shape. Painted one by one,
            // their overlaps would show, because the colour is not opaque.
            return std::min({Paint::CircleDistance(p, {46, 88}, 16), Paint::CircleDistance(p, {66, 82}, 20),
                             Paint::CircleDistance(p, {86, 90}, 14)});
        });
    } else if (kind == 1) {
        // A stack of blocks.
        for (int row = 0; row < 3; ++row)
            Shape(img, white, [row](Vec2 p) {
                // Rows go upwards in steps of 24 and lean left and right in turn: centres at 56,
                // 96, then 72, 72, then 56, 48. Each block is 18 high, so 6 stay free between
                // them.
                return Paint::RoundedBoxDistance(p, {64.0f + (row % 2 ? 8.0f : -8.0f), 96.0f - row * 24.0f},
                                                 {30, 9}, 4);
            });
    } else {
        // A star.
        Shape(img, white, [](Vec2 p) {
            const Vec2 d = p - Vec2(64, 66);
            const float a = std::atan2(d.y, d.x);
            // The radius swings between 10 and 38 five times round. Up is minus a quarter turn
            // here, so adding 1.5708 gives cos 0 = 1 and puts one tip at the top.
            const float r = 24.0f + 14.0f * std::cos(5.0f * (a + 1.5708f));
            return std::sqrt(d.x * d.x + d.y * d.y) - r;
        });
    }
    return img;
}

// A plain function pointer takes no extra argument, hence the small App0 to App2 wrappers that fix
// the kind for AppIcon.
struct Entry {
    const char* path;
    Image (*paint)();
};

Image App0() {
    return AppIcon(0);
}
Image App1() {
    return AppIcon(1);
}
Image App2() {
    return AppIcon(2);
}

const Entry kEntries[] = {
    {"UI/Sound", Speaker},   {"UI/Music", MusicNote}, {"UI/Vibration", Phone},
    {"UI/Flash", Bolt},      {"UI/Knob", Knob},       {"UI/SwitchTrack", Track},
    {"Apps/CloudHop", App0}, {"Apps/TowerTap", App1}, {"Apps/StarDrift", App2},
};

// A camera shutter: a click of noise, a short whirr and a second click.
Engine::AudioClip Shutter() {
    using namespace Engine::Synth;
    std::vector<Note> notes;
    notes.push_back(NoiseBurst(0.03f, 0.5f, 0, 0));
    notes.push_back(Chirp(900, 500, 0.06f, Wave::Square, 0.12f, 0.02f));
    notes.push_back(NoiseBurst(0.04f, 0.45f, 0, 0.08f));
    return Render(notes, 0.2f, 22050, "shutter");
}

}  // namespace

// Matches the prefix at position 0 only and keeps the table's order. It reads the table, not a
// registry, so it works before anything is registered.
std::vector<std::string> AppIconPaths() {
    std::vector<std::string> out;
    for (const Entry& e : kEntries)
        if (std::string(e.path).rfind("Apps/", 0) == 0) out.emplace_back(e.path);
    return out;
}

// Returns true only if this call added something; a second call on the same registry paints
// nothing and returns false.
bool RegisterSettingsArt(Engine::Resources& res) {
    bool added = false;
    for (const Entry& e : kEntries) {
        if (res.Has<Engine::Sprite>(e.path)) continue;
        AddSprite(res, e.path, e.paint());
        added = true;
    }
    if (!res.Has<Engine::AudioClip>("Sounds/shutter")) {
        res.Add<Engine::AudioClip>("Sounds/shutter", std::make_shared<Engine::AudioClip>(Shutter()));
        added = true;
    }
    return added;
}
}  // namespace Content::Ui
