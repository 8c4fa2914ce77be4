// Every icon of the UI, one small painting each, found by name through one table.
#include "content/ui/UiIcons.h"

#include <algorithm>
#include <cmath>

#include "content/Art.h"
#include "content/Paint.h"

namespace Content::Ui {
namespace {
using Engine::Color;
using Engine::Image;
using Engine::Vec2;
using Paint::Coverage;
using Paint::RingDistance;
using Paint::Shape;

// Paints an icon by name: PaintIcon clears a 128-pixel square, looks the name up in kIcons and
// lets the matching function draw into it. A later shape lands on top of an earlier one, so the
// order of the calls is part of the picture. Shapes are signed distances in pixels with y growing
// downward: the minimum of several joins them, the maximum with a negated one cuts it out, and
// subtracting a number grows the outline by that much.
constexpr float Pi = 3.14159265358979f;
constexpr int Size = 128;
const Vec2 kCentre(64, 64);
const Color kWhite = Color::White();

// Angle of `p` around `c` in degrees, counter-clockwise from the right with y up.
float AngleOf(Vec2 p, Vec2 c) {
    // The y difference is c.y - p.y because pixel rows count downward. Straight below the centre
    // atan2 gives -90, which the next line turns into 270, so the result runs from 0 up to 360.
    float a = std::atan2(c.y - p.y, p.x - c.x) * 180.0f / Pi;
    return a < 0 ? a + 360.0f : a;
}

float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 t[3] = {a, b, c};
    return Paint::PolygonDistance(p, t, 3);
}

// A gold five-pointed star; concave, so the union of ten triangles from the centre.
void GoldStar(Image& img, float inner, float outer) {
    // Even corners are the outer tips and odd ones the inner corners. The first angle is -90
    // degrees, which points up in pixel space, so with outer 58 the first tip is at (64, 6).
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = -Pi / 2 + static_cast<float>(i) * Pi / 5;
        star[i] = kCentre + Vec2(std::cos(a), std::sin(a)) * r;
    }
    Shape(img, Color(1.0f, 0.85f, 0.25f), [&](Vec2 p) {
        float d = 1e9f;
        // Each outer tip makes one triangle with the inner corner before it and one with the
        // corner after it. For i = 0 the corner before is (0 + 9) % 10 = 9.
        for (int i = 0; i < 10; i += 2)
            d = std::min({d, Triangle(p, kCentre, star[(i + 9) % 10], star[i]),
                          Triangle(p, kCentre, star[i], star[(i + 1) % 10])});
        return d;
    });
}

void Disc(Image& img, const Color& color, float radius) {
    Shape(img, color, [&](Vec2 p) { return Paint::CircleDistance(p, kCentre, radius); });
}

void Restart(Image& img) {
    // An open ring with an arrowhead at its top end: go round again.
    Shape(img, kWhite, [&](Vec2 p) {
        const float a = AngleOf(p, kCentre);
        const float ring = RingDistance(p, kCentre, 36, 14);
        // Between 30 and 90 degrees the distance is forced to at least 8, outside the shape, which
        // opens the ring at the upper right. The arrowhead sits at the 90-degree end and points
        // right into that gap.
        return (a > 30.0f && a < 90.0f) ? std::max(ring, 8.0f) : ring;
    });
    Shape(img, kWhite, [&](Vec2 p) { return Triangle(p, {90, 28}, {60, 8}, {60, 48}); });
}

void Next(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) { return Triangle(p, {30, 26}, {30, 102}, {78, 64}) - 3.0f; });
    Shape(img, kWhite, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {92, 64}, {8, 38}, 4); });
}

void Home(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) { return Triangle(p, {64, 18}, {12, 62}, {116, 62}) - 2.0f; });
    Shape(img, kWhite, [&](Vec2 p) {
        const float body = Paint::RoundedBoxDistance(p, {64, 84}, {34, 28}, 4);
        // The door reaches down to y 114 and the body ends at y 112, so the cut goes through the
        // bottom edge and leaves no sill.
        const float door = Paint::RoundedBoxDistance(p, {64, 98}, {10, 16}, 3);
        return std::max(body, -door);
    });
}

void Store(Image& img) {
    // A shopping bag with its handle.
    Shape(img, kWhite, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 80}, {38, 32}, 8); });
    Shape(img, kWhite, [&](Vec2 p) {
        const float handle = RingDistance(p, {64, 48}, 20, 9);
        // The ring is cut off below y 50, and the bag, whose top is at y 48, covers the cut.
        return p.y > 50 ? std::max(handle, 6.0f) : handle;
    });
}

void Settings(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) {
        const float a = std::atan2(p.y - kCentre.y, p.x - kCentre.x);
        // The cosine peaks eight times in a turn, once per tooth. Tripling and clamping it
        // flattens the peaks and valleys, so the outline lies at radius 49 on a tooth and 31
        // between teeth.
        const float teeth = std::clamp(std::cos(8.0f * a) * 3.0f, -1.0f, 1.0f);
        const float d = glm::length(p - kCentre) - (40.0f + 9.0f * teeth);
        return std::max(d, -Paint::CircleDistance(p, kCentre, 16));
    });
}

void Video(Image& img) {
    // A film camera: body and lens.
    Shape(img, kWhite, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {54, 64}, {36, 26}, 8); });
    Shape(img, kWhite, [&](Vec2 p) { return Triangle(p, {88, 64}, {118, 40}, {118, 88}); });
}

void Share(Image& img) {
    const Vec2 a(40, 64), b(88, 34), d(88, 94);
    Shape(img, kWhite, [&](Vec2 p) {
        return std::min(Paint::SegmentDistance(p, a, b), Paint::SegmentDistance(p, a, d)) - 5.0f;
    });
    for (Vec2 dot : {a, b, d}) Shape(img, kWhite, [&](Vec2 p) { return Paint::CircleDistance(p, dot, 15); });
}

void Facebook(Image& img) {
    Disc(img, Color(0.23f, 0.35f, 0.62f), 62);
    Shape(img, kWhite, [&](Vec2 p) {
        const float stem = Paint::RoundedBoxDistance(p, {70, 82}, {8, 34}, 2);
        const float top = Paint::RoundedBoxDistance(p, {80, 40}, {18, 8}, 8);
        const float bar = Paint::RoundedBoxDistance(p, {70, 66}, {20, 6}, 2);
        return std::min({stem, top, bar});
    });
}

void Twitter(Image& img) {
    Disc(img, Color(0.11f, 0.63f, 0.95f), 62);
    Shape(img, kWhite, [&](Vec2 p) {
        const float body = Paint::CircleDistance(p, {58, 70}, 24);
        const float head = Paint::CircleDistance(p, {80, 52}, 13);
        const float beak = Triangle(p, {90, 46}, {104, 48}, {90, 56});
        const float tail = Triangle(p, {40, 74}, {22, 58}, {34, 90});
        const float wing = Triangle(p, {40, 56}, {30, 40}, {62, 56});
        return std::min({body, head, beak, tail, wing});
    });
}

void Instagram(Image& img) {
    Disc(img, kWhite, 62);
    // Recolour the disc with the badge's warm-to-violet gradient.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Only the colour is replaced. The disc's alpha is kept, so its edge stays smooth and
            // the corners stay clear. The white camera has to be drawn after this loop, or it
            // would be recoloured too.
            const Color px = Paint::GetPixel(img, x, y);
            const float t = std::clamp((x + (Size - y)) / (2.0f * Size), 0.0f, 1.0f);
            const Color g = Paint::Mix(Color(0.99f, 0.75f, 0.25f), Color(0.63f, 0.2f, 0.75f), 1.0f - t);
            Paint::SetPixel(img, x, y, Color(g.r, g.g, g.b, px.a));
        }
    Shape(img, kWhite, [&](Vec2 p) {
        return std::fabs(Paint::RoundedBoxDistance(p, kCentre, {32, 32}, 12)) - 4.0f;
    });
    Shape(img, kWhite, [&](Vec2 p) { return RingDistance(p, kCentre, 14, 7); });
    Shape(img, kWhite, [&](Vec2 p) { return Paint::CircleDistance(p, {84, 44}, 5); });
}

void Close(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) {
        return std::min(Paint::SegmentDistance(p, {36, 36}, {92, 92}),
                        Paint::SegmentDistance(p, {92, 36}, {36, 92})) -
               8.0f;
    });
}

void Wheel(Image& img) {
    const Color slices[4] = {
        {1.0f, 0.62f, 0.18f, 1}, {0.22f, 0.92f, 1.0f, 1}, {1.0f, 0.3f, 0.38f, 1}, {0.45f, 0.9f, 0.4f, 1}};
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            const float cover = Coverage(Paint::CircleDistance(p, kCentre, 56), 1.5f);
            if (cover <= 0) continue;
            // Eight slices of 45 degrees share four colours: 200 degrees falls in slice 4, and 4 %
            // 4 = 0 is the first colour again. The remainder also keeps an angle rounded up to 360
            // inside the array.
            const int slice = static_cast<int>(AngleOf(p, kCentre) / 45.0f) % 4;
            // The pixel is set directly, so the slices have to come before the rim, hub and
            // pointer. The rim then covers the slices' soft edge at radius 56.
            Paint::SetPixel(img, x, y, Color(slices[slice].r, slices[slice].g, slices[slice].b, cover));
        }
    Shape(img, kWhite, [&](Vec2 p) { return RingDistance(p, kCentre, 57, 8); });
    Disc(img, kWhite, 11);
    Shape(img, kWhite, [&](Vec2 p) { return Triangle(p, {64, 22}, {54, 2}, {74, 2}); });
}

void Unlock(Image& img) {
    // An open padlock: the shackle lifted off its right side.
    Shape(img, kWhite, [&](Vec2 p) {
        const float shackle = RingDistance(p, {54, 44}, 22, 11);
        // Only the lower right quarter of the ring is removed. The left leg runs on into the body,
        // whose top is at y 56, while the right end stops at y 44 and hangs free.
        return p.y > 44 && p.x > 54 ? std::max(shackle, 6.0f) : shackle;
    });
    Shape(img, kWhite, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 84}, {38, 28}, 8); });
}

void Play(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) { return Triangle(p, {44, 30}, {44, 98}, {100, 64}) - 4.0f; });
}

void Pause(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) {
        return std::min(Paint::RoundedBoxDistance(p, {44, 64}, {12, 38}, 6),
                        Paint::RoundedBoxDistance(p, {84, 64}, {12, 38}, 6));
    });
}

void Gem(Image& img) {
    // A cut diamond in cyan with lighter facets.
    const Vec2 outline[5] = {{64, 118}, {12, 52}, {32, 22}, {96, 22}, {116, 52}};
    Shape(img, Color(0.05f, 0.45f, 0.60f), [&](Vec2 p) { return Paint::PolygonDistance(p, outline, 5); });
    const Vec2 inner[5] = {{64, 108}, {22, 52}, {37, 29}, {91, 29}, {106, 52}};
    Shape(img, Art::Palette::Gem, [&](Vec2 p) { return Paint::PolygonDistance(p, inner, 5); });
    const Vec2 table[4] = {{40, 52}, {50, 30}, {78, 30}, {88, 52}};
    Shape(img, Color(0.75f, 1.0f, 1.0f), [&](Vec2 p) { return Paint::PolygonDistance(p, table, 4); });
    Shape(img, Color(0.45f, 0.97f, 1.0f), [&](Vec2 p) { return Triangle(p, {64, 104}, {40, 56}, {88, 56}); });
}

void Heart(Image& img) {
    // A square standing on its corner with a disc on each upper side: every part is a true
    // distance, so the edge stays as sharp as the other icons' at any size.
    const Vec2 square[4] = {{64, 36.4f}, {24.4f, 76}, {64, 115.6f}, {103.6f, 76}};
    Shape(img, Art::Palette::Heart, [&](Vec2 p) {
        return std::min({Paint::PolygonDistance(p, square, 4), Paint::CircleDistance(p, {44.2f, 56.2f}, 28),
                         Paint::CircleDistance(p, {83.8f, 56.2f}, 28)});
    });
}

void Hand(Image& img) {
    // The tutorial's finger: a rounded pointer with a swipe arrow on either side.
    Shape(img, kWhite, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 70}, {15, 34}, 15); });
    Shape(img, kWhite, [&](Vec2 p) { return Paint::RoundedBoxDistance(p, {64, 100}, {26, 20}, 14); });
    for (float side : {-1.0f, 1.0f})
        Shape(img, Color(1, 1, 1, 0.85f), [&](Vec2 p) {
            // side mirrors the arrow about x 64: -1 puts the tip at x 4 and the base at 24, +1
            // puts them at 124 and 104.
            return Triangle(p, {64 + side * 60, 52}, {64 + side * 40, 36}, {64 + side * 40, 68});
        });
}

void Energy(Image& img) {
    Shape(img, Color(0.2f, 0.85f, 0.35f), [&](Vec2 p) {
        return Paint::RoundedBoxDistance(p, kCentre, {24, 44}, 10);
    });
    const Vec2 bolt[6] = {{70, 28}, {48, 70}, {62, 70}, {56, 100}, {80, 56}, {66, 56}};
    Shape(img, Color(1.0f, 0.95f, 0.3f), [&](Vec2 p) {
        // The zigzag is concave, so it is joined from three parts: corners 0 to 2, corners 2 to 5,
        // and a middle piece over corners 0, 1, 4 and 5 that overlaps both.
        const Vec2 b[4] = {bolt[2], bolt[3], bolt[4], bolt[5]};
        const Vec2 m[4] = {bolt[0], bolt[1], bolt[4], bolt[5]};
        return std::min({Triangle(p, bolt[0], bolt[1], bolt[2]), Paint::PolygonDistance(p, b, 4),
                         Paint::PolygonDistance(p, m, 4)});
    });
}

void Multiplier(Image& img) {
    // A gem marked "x2".
    const Vec2 outline[5] = {{64, 112}, {16, 56}, {34, 26}, {94, 26}, {112, 56}};
    Shape(img, Art::Palette::Gem, [&](Vec2 p) { return Paint::PolygonDistance(p, outline, 5); });
    Shape(img, Color(0.05f, 0.2f, 0.35f), [&](Vec2 p) {
        const float x = std::min(Paint::SegmentDistance(p, {33, 47}, {53, 67}),
                                 Paint::SegmentDistance(p, {53, 47}, {33, 67}));
        // The 2: top bar, right drop, middle bar, left drop, bottom bar.
        const float two = std::min(
            {Paint::SegmentDistance(p, {66, 40}, {88, 40}), Paint::SegmentDistance(p, {88, 40}, {88, 56}),
             Paint::SegmentDistance(p, {88, 56}, {66, 56}), Paint::SegmentDistance(p, {66, 56}, {66, 74}),
             Paint::SegmentDistance(p, {66, 74}, {90, 74})});
        return std::min(x, two) - 4.5f;
    });
}

void Magnet(Image& img) {
    const Color red(0.9f, 0.15f, 0.2f);
    Shape(img, red, [&](Vec2 p) {
        const float ring = std::fabs(Paint::CircleDistance(p, {64, 60}, 32)) - 13.0f;
        // The second term is positive above y 60, so only the lower half of the ring remains. The
        // ring spans radius 19 to 45, which puts its ends at x 19 to 45 and 83 to 109, exactly as
        // wide as the two arms. These reach down to y 62 and overlap it.
        return std::max(ring, -(p.y - 60.0f) * 1.0f);
    });
    Shape(img, red, [&](Vec2 p) {
        return std::min(Paint::RoundedBoxDistance(p, {32, 38}, {13, 24}, 2),
                        Paint::RoundedBoxDistance(p, {96, 38}, {13, 24}, 2));
    });
    Shape(img, Color(0.92f, 0.92f, 0.95f), [&](Vec2 p) {
        return std::min(Paint::RoundedBoxDistance(p, {32, 20}, {13, 7}, 2),
                        Paint::RoundedBoxDistance(p, {96, 20}, {13, 7}, 2));
    });
}

void SlowMo(Image& img) {
    Disc(img, Color(0.35f, 0.55f, 1.0f), 50);
    Disc(img, kWhite, 40);
    Shape(img, Color(0.1f, 0.15f, 0.3f), [&](Vec2 p) {
        return std::min(Paint::SegmentDistance(p, kCentre, {64, 34}),
                        Paint::SegmentDistance(p, kCentre, {86, 72})) -
               5.0f;
    });
}

void Check(Image& img) {
    Shape(img, kWhite, [&](Vec2 p) {
        return std::min(Paint::SegmentDistance(p, {30, 66}, {54, 90}),
                        Paint::SegmentDistance(p, {54, 90}, {100, 40})) -
               10.0f;
    });
}

// The menu's rating star and the best-score banner's star are drawn at slightly different sizes.
void Rate(Image& img) {
    GoldStar(img, 25, 58);
}
void Star(Image& img) {
    GoldStar(img, 24, 56);
}
void Circle(Image& img) {
    Disc(img, kWhite, 62);
}
void Dot(Image& img) {
    Disc(img, kWhite, 60);
}

// A name that the kit lists in kSprites but that is absent here paints as a clear square, so a new
// icon of the kit needs an entry in both tables, spelt alike.
constexpr struct {
    const char* name;
    void (*paint)(Image&);
} kIcons[] = {
    {"Restart", Restart},
    {"Next", Next},
    {"Home", Home},
    {"Store", Store},
    {"Settings", Settings},
    {"Video", Video},
    {"Share", Share},
    {"Facebook", Facebook},
    {"Twitter", Twitter},
    {"Instagram", Instagram},
    {"Rate", Rate},
    {"Close", Close},
    {"Wheel", Wheel},
    {"Unlock", Unlock},
    {"Play", Play},
    {"Pause", Pause},
    {"Gem", Gem},
    {"Heart", Heart},
    {"Dot", Dot},
    {"Star", Star},
    {"Hand", Hand},
    {"Energy", Energy},
    {"Multiplier", Multiplier},
    {"Magnet", Magnet},
    {"SlowMo", SlowMo},
    {"Check", Check},
    {"Circle", Circle},
};
}  // namespace

Image PaintIcon(const std::string& name) {
    Image img;
    // Clear pixels are white with zero alpha, so a linear filter that samples across a soft edge
    // mixes in white and not a dark fringe.
    Paint::Fill(img, Size, Size, [](float, float) { return Color(1, 1, 1, 0); });
    for (const auto& icon : kIcons)
        if (name == icon.name) icon.paint(img);
    return img;
}
}  // namespace Content::Ui
