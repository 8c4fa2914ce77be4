// Painted store icons and synthesised store sounds; see StoreArt.h.
#include "content/ui/StoreArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Art.h"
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
using Paint::RingDistance;
using Paint::Shape;

// Paints the store's icons as white shapes on clear 128-pixel squares and synthesises its sounds,
// then registers both under fixed paths. EnsureStoreArt hands the current resources to
// RegisterStoreArt, which walks the names, skips what is already held and paints or renders the
// rest. The icons are built from signed distances, negative inside a shape: the minimum of two
// joins them, and the maximum with a negated one cuts that one out.
constexpr int kSize = 128;
// Each name needs a branch in PaintStoreIcon, or an empty image is registered for it. The kit
// lists "Check" too, so "UI/Check" keeps the picture of whichever registration runs first.
const char* const kNames[] = {"Youtube", "Flag", "Target", "Check", "Lock", "Ribbon"};

// A name that matches none of the branches gets the unlock fanfare, so a new sound needs its own
// branch above it.
Engine::AudioClip Sound(const std::string& name) {
    using namespace Engine::Synth;
    std::vector<Note> notes;
    if (name == "error") {
        // Two low buzzes: that cannot be bought.
        notes = Melody({"D3", "A2"}, 0.11f, 0, Wave::Square, 0.22f, {0.003f, 0.04f, 0.6f, 0.05f});
        return Render(notes, 0.3f, 22050, "error");
    }
    if (name == "cancel") {
        notes.push_back(Chirp(520, 300, 0.16f, Wave::Triangle, 0.25f));
        return Render(notes, 0.25f, 22050, "cancel");
    }
    if (name == "select") {
        notes = Melody({"E5", "B5"}, 0.06f, 0, Wave::Triangle, 0.3f, {0.003f, 0.05f, 0.5f, 0.08f});
        return Render(notes, 0.25f, 22050, "select");
    }
    // The unlock fanfare.
    notes = Melody({"C5", "E5", "G5", "C6", "-", "G5", "C6"}, 0.1f, 0, Wave::Square, 0.2f,
                   {0.004f, 0.06f, 0.6f, 0.15f});
    notes.push_back(Chirp(1046, 2093, 0.6f, Wave::Sine, 0.12f, 0.4f));
    return Render(notes, 1.2f, 22050, "unlock");
}
}  // namespace

std::vector<std::string> StoreSpritePaths() {
    std::vector<std::string> out;
    for (const char* name : kNames) out.push_back(std::string("UI/") + name);
    return out;
}

Image PaintStoreIcon(const std::string& name) {
    Image img = Blank(kSize, kSize);
    const Color white = Color::White();
    const Vec2 c(64, 64);
    if (name == "Youtube") {
        // A rounded screen with the play triangle cut out of it.
        Shape(img, white, [&](Vec2 p) {
            const Vec2 t[3] = {{54, 44}, {54, 84}, {86, 64}};
            return std::max(Paint::RoundedBoxDistance(p, c, {52, 38}, 18), -Paint::PolygonDistance(p, t, 3));
        });
    } else if (name == "Flag") {
        // The pole spans x 25 to 35 and the cloth starts at x 34, so the two overlap and no gap
        // shows between them.
        Shape(img, white, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {30, 68}, {5, 50}, 3); });
        Shape(img, white, [&](Vec2 p) {
            const Vec2 t[4] = {{34, 22}, {104, 30}, {92, 52}, {34, 70}};
            return Paint::PolygonDistance(p, t, 4);
        });
    } else if (name == "Target") {
        Shape(img, white, [&](Vec2 p) { return RingDistance(p, c, 46, 11); });
        Shape(img, white, [&](Vec2 p) { return RingDistance(p, c, 24, 10); });
        Shape(img, white, [&](Vec2 p) { return Paint::CircleDistance(p, c, 8); });
    } else if (name == "Check") {
        Shape(img, white, [&](Vec2 p) {
            return std::min(Paint::SegmentDistance(p, {30, 66}, {54, 90}),
                            Paint::SegmentDistance(p, {54, 90}, {100, 38})) -
                   10.0f;
        });
    } else if (name == "Lock") {
        Shape(img, white, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 80}, {38, 30}, 8); });
        Shape(img, white, [&](Vec2 p) {
            const float shackle = RingDistance(p, {64, 50}, 24, 11);
            // Below y 52 the distance is held at 6 or more, which is outside the shape and cuts
            // off the ring's lower part. The body's top edge is at y 80 - 30 = 50, so the body
            // covers the cut.
            return p.y > 52 ? std::max(shackle, 6.0f) : shackle;
        });
    } else if (name == "Ribbon") {
        // A banner as tall as the texture, with a notch cut into each end; it is stretched
        // over a wide, low badge.
        Shape(img, white, [&](Vec2 p) {
            // The triangles' bases lie beyond the box, which spans x 2 to 126, so the notches are
            // open at the ends. Their tips reach in to x 20 and 108.
            const Vec2 left[3] = {{-4, 0}, {20, 64}, {-4, 128}};
            const Vec2 right[3] = {{132, 0}, {132, 128}, {108, 64}};
            return std::max({Paint::RoundedBoxDistance(p, c, {62, 58}, 2),
                             -Paint::PolygonDistance(p, left, 3), -Paint::PolygonDistance(p, right, 3)});
        });
    } else {
        return {};
    }
    return img;
}

bool RegisterStoreArt(Engine::Resources& res) {
    bool added = false;
    for (const char* name : kNames) {
        const std::string path = std::string("UI/") + name;
        // Asked before painting, so a repeated call costs only the lookups.
        if (res.Has<Engine::Sprite>(path)) continue;
        AddSprite(res, path, PaintStoreIcon(name));
        added = true;
    }
    // The tabs' face: a texture the tab's own image stretches, so that pressing the tab (which
    // gives a button's image its sprite's own size) leaves it as it is.
    if (!res.Has<Engine::Texture>("UI/Tab")) {
        auto tab = std::make_shared<Engine::Texture>();
        tab->name = "UI/Tab";
        tab->image = Art::PaintRoundedRect(236, 56, 27);
        tab->linearFilter = true;
        // Only a texture is added under this path, with no sprite, which is why the test above
        // asks for a texture.
        res.Add<Engine::Texture>("UI/Tab", tab);
        added = true;
    }
    for (const char* name : {"error", "cancel", "select", "unlock"}) {
        const std::string path = std::string("Sounds/") + name;
        if (res.Has<Engine::AudioClip>(path)) continue;
        res.Add<Engine::AudioClip>(path, std::make_shared<Engine::AudioClip>(Sound(name)));
        added = true;
    }
    return added;
}

void EnsureStoreArt() {
    // With no current resources nothing is registered, and the caller is not told.
    if (Engine::Resources* res = Engine::Resources::Current()) RegisterStoreArt(*res);
}
}  // namespace Content::Ui
