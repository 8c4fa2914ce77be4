// The meshes of the world pieces, built from flat polygons (flat shading: every face one
// plane of colour) with vertex colours for the parts a single material cannot tell apart.
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>

#include "content/Art.h"
#include "engine/render/Mesh.h"

namespace Content::Art {
namespace {
using Engine::Color;
using Engine::Mesh;
using Engine::Vec2;
using Engine::Vec3;

constexpr float Pi = 3.14159265358979f;

// One planar polygon with its own normal (taken from the corners, turned to face away from
// `inside`), colour and uvs.
void Face(Mesh& m, std::initializer_list<Vec3> corners, std::initializer_list<Vec2> uv, const Color& color,
          const Vec3& inside) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const Vec3* c = corners.begin();
    Vec3 n = glm::cross(c[1] - c[0], c[2] - c[0]);
    if (glm::length(n) < 1e-9f) n = Vec3(0, 1, 0);
    n = glm::normalize(n);
    Vec3 centre(0);
    for (const Vec3& p : corners) centre += p;
    centre /= static_cast<float>(corners.size());
    if (glm::dot(n, centre - inside) < 0) n = -n;
    auto u = uv.begin();
    for (const Vec3& p : corners) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(u != uv.end() ? *u++ : Vec2(0));
        m.colors.push_back(color);
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        m.indices.push_back(base);
        m.indices.push_back(base + i);
        m.indices.push_back(base + i + 1);
    }
}

Mesh Done(Mesh m, const char* name) {
    m.name = name;
    m.OrientToNormals();
    m.MarkChanged();
    return m;
}

// A prism along y from `y0` to `y1` over a regular polygon of `sides` (radius r), with an
// optional top colour; side uvs wrap once around, v over the height in units of `vScale`.
void Column(Mesh& m, int sides, float r, float y0, float y1, const Color& side, const Color& top,
            float vScale, float phase = 0) {
    const Vec3 inside(0, (y0 + y1) * 0.5f, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = phase + 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = phase + 2 * Pi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 p0(r * std::cos(a0), y0, r * std::sin(a0)), p1(r * std::cos(a1), y0, r * std::sin(a1));
        const Vec3 q0(p0.x, y1, p0.z), q1(p1.x, y1, p1.z);
        const float u0 = static_cast<float>(i) / static_cast<float>(sides),
                    u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        const float v = (y1 - y0) / vScale;
        Face(m, {p0, p1, q1, q0}, {{u0, 0}, {u1, 0}, {u1, v}, {u0, v}}, side, inside);
    }
    for (int i = 1; i + 1 < sides; ++i) {
        auto at = [&](int k, float y) {
            const float a = phase + 2 * Pi * static_cast<float>(k) / static_cast<float>(sides);
            return Vec3(r * std::cos(a), y, r * std::sin(a));
        };
        Face(m, {at(0, y1), at(i, y1), at(i + 1, y1)}, {}, top, inside);
        Face(m, {at(0, y0), at(i, y0), at(i + 1, y0)}, {}, top, inside);
    }
}

// An axis-aligned box with one colour.
void Box(Mesh& m, Vec3 lo, Vec3 hi, const Color& color) {
    const Vec3 in = (lo + hi) * 0.5f;
    const Vec3 a(lo.x, lo.y, lo.z), b(hi.x, lo.y, lo.z), c(hi.x, hi.y, lo.z), d(lo.x, hi.y, lo.z);
    const Vec3 e(lo.x, lo.y, hi.z), f(hi.x, lo.y, hi.z), g(hi.x, hi.y, hi.z), h(lo.x, hi.y, hi.z);
    const std::initializer_list<Vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Face(m, {a, b, c, d}, uv, color, in);
    Face(m, {f, e, h, g}, uv, color, in);
    Face(m, {e, a, d, h}, uv, color, in);
    Face(m, {b, f, g, c}, uv, color, in);
    Face(m, {d, c, g, h}, uv, color, in);
    Face(m, {e, f, b, a}, uv, color, in);
}

// A box of `size` centred on the origin, turned by `degrees` about z and moved to `at`.
void TurnedBox(Mesh& m, Vec3 at, Vec3 size, float degrees, const Color& color) {
    Mesh box;
    Box(box, -size * 0.5f, size * 0.5f, color);
    Engine::Mat4 t = glm::translate(Engine::Mat4(1.0f), at);
    t = glm::rotate(t, degrees * Pi / 180.0f, Vec3(0, 0, 1));
    m.Append(box, t);
}
}  // namespace

Mesh PlateSlab() {
    // The top carries the skin, tiled every 6 units along the piece so its squares stay square;
    // a bevel catches the light along both edges; sides and underside are shaded darker.
    Mesh m;
    const float w = 3.0f, len = 15.63f, top = 0.2f, bevel = 0.35f, bottom = -1.2f;
    const Vec3 in(0, -0.5f, len * 0.5f);
    const float v = len / 6.0f;
    const Color side(0.72f, 0.72f, 0.76f), under(0.45f, 0.45f, 0.5f), edge(0.9f, 0.9f, 0.92f);
    const float uIn = bevel / (2 * w), uOut = 1 - uIn;
    Face(m, {{-w + bevel, top, 0}, {w - bevel, top, 0}, {w - bevel, top, len}, {-w + bevel, top, len}},
         {{uIn, 0}, {uOut, 0}, {uOut, v}, {uIn, v}}, Color::White(), in);
    Face(m, {{-w, top - bevel, 0}, {-w + bevel, top, 0}, {-w + bevel, top, len}, {-w, top - bevel, len}},
         {{0, 0}, {uIn, 0}, {uIn, v}, {0, v}}, edge, in);
    Face(m, {{w - bevel, top, 0}, {w, top - bevel, 0}, {w, top - bevel, len}, {w - bevel, top, len}},
         {{uOut, 0}, {1, 0}, {1, v}, {uOut, v}}, edge, in);
    Face(m, {{-w, bottom, 0}, {-w, top - bevel, 0}, {-w, top - bevel, len}, {-w, bottom, len}}, {}, side, in);
    Face(m, {{w, bottom, 0}, {w, top - bevel, 0}, {w, top - bevel, len}, {w, bottom, len}}, {}, side, in);
    Face(m, {{-w, bottom, 0}, {w, bottom, 0}, {w, bottom, len}, {-w, bottom, len}}, {}, under, in);
    for (float z : {0.0f, len}) {
        Face(m,
             {{-w, bottom, z},
              {w, bottom, z},
              {w, top - bevel, z},
              {w - bevel, top, z},
              {-w + bevel, top, z},
              {-w, top - bevel, z}},
             {}, side, in);
    }
    return Done(m, "Plate");
}

Mesh Springboard() {
    // A wedge across the plate rising to its far edge at z = 0, with stripes of warning colour.
    Mesh m;
    const float w = 3.0f, len = 4.0f, h = 0.9f, base = 0.2f;
    const Vec3 in(0, base + 0.2f, -len * 0.3f);
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        const float z0 = -len + len * static_cast<float>(i) / stripes,
                    z1 = -len + len * static_cast<float>(i + 1) / stripes;
        const float y0 = base + h * (z0 + len) / len, y1 = base + h * (z1 + len) / len;
        const Color c = i % 2 ? Color(1.0f, 0.85f, 0.2f) : Color(1.0f, 0.45f, 0.15f);
        Face(m, {{-w, y0, z0}, {w, y0, z0}, {w, y1, z1}, {-w, y1, z1}}, {}, c, in);
    }
    const Color side(0.35f, 0.3f, 0.35f);
    Face(m, {{-w, base, -len}, {-w, base + h, 0}, {-w, base, 0}}, {}, side, in);
    Face(m, {{w, base, -len}, {w, base + h, 0}, {w, base, 0}}, {}, side, in);
    Face(m, {{-w, base, 0}, {w, base, 0}, {w, base + h, 0}, {-w, base + h, 0}}, {}, side, in);
    return Done(m, "Springboard");
}

Mesh BoostArrow() {
    // Two chevrons pointing down the track, flat on the surface; drawn unlit so they glow.
    Mesh m;
    const Vec3 in(0, -1, 0);
    for (int k = 0; k < 2; ++k) {
        const float z = -1.2f + 1.6f * static_cast<float>(k);
        const float y = 0.0f;
        const Vec3 tip(0, y, z + 1.1f), l0(-1.6f, y, z), l1(-1.6f, y, z + 0.55f), r0(1.6f, y, z),
            r1(1.6f, y, z + 0.55f);
        const Vec3 notch(0, y, z + 0.55f);
        const Color c = Color(0.3f, 1.0f, 0.95f);
        Face(m, {l0, notch, tip, l1}, {}, c, in);
        Face(m, {notch, r0, r1, tip}, {}, c, in);
    }
    return Done(m, "Boost");
}

Mesh TrampolinePad() {
    // A round pad: dark legs ring, a springy coloured mat and a white rim, radius 1.5.
    Mesh m;
    Column(m, 20, 1.5f, -0.35f, 0.0f, Color(0.95f, 0.95f, 0.98f), Color(0.95f, 0.95f, 0.98f), 1.0f);
    Column(m, 20, 1.25f, 0.0f, 0.06f, Color(1.0f, 0.3f, 0.55f), Color(1.0f, 0.3f, 0.55f), 1.0f);
    Column(m, 12, 0.55f, 0.06f, 0.09f, Color(1.0f, 0.85f, 0.3f), Color(1.0f, 0.85f, 0.3f), 1.0f);
    Column(m, 8, 1.1f, -1.1f, -0.35f, Color(0.3f, 0.3f, 0.36f), Color(0.3f, 0.3f, 0.36f), 1.0f, Pi / 8);
    return Done(m, "Trampoline");
}

Mesh Gem() {
    // A brilliant cut: an eight-sided crown over a pointed pavilion, 1 unit tall, centred.
    Mesh m;
    const int n = 8;
    const float r = 0.5f, table = 0.28f, crownY = 0.18f, topY = 0.38f, tipY = -0.62f;
    const Vec3 in(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * Pi * static_cast<float>(i) / n, a1 = 2 * Pi * static_cast<float>(i + 1) / n;
        const Vec3 g0(r * std::cos(a0), crownY, r * std::sin(a0)),
            g1(r * std::cos(a1), crownY, r * std::sin(a1));
        const Vec3 t0(table * std::cos(a0), topY, table * std::sin(a0)),
            t1(table * std::cos(a1), topY, table * std::sin(a1));
        const float shade = 0.8f + 0.2f * static_cast<float>(i % 2);
        Face(m, {g0, g1, t1, t0}, {}, Color(shade, 1.0f, 1.0f), in);
        Face(m, {g0, g1, Vec3(0, tipY, 0)}, {}, Color(0.55f * shade, 0.85f * shade, 1.0f), in);
    }
    for (int i = 1; i + 1 < n; ++i) {
        auto at = [&](int k) {
            const float a = 2 * Pi * static_cast<float>(k) / n;
            return Vec3(table * std::cos(a), topY, table * std::sin(a));
        };
        Face(m, {at(0), at(i), at(i + 1)}, {}, Color(0.9f, 1.0f, 1.0f), Vec3(0, 0, 0));
    }
    return Done(m, "Gem");
}

Mesh Hurdle() {
    // A bright block with a dark band, 1 x 1.4 x 1, standing on y = 0.
    Mesh m;
    Box(m, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.55f, 0.5f}, Color(1.0f, 0.25f, 0.3f));
    Box(m, {-0.52f, 0.55f, -0.52f}, {0.52f, 0.85f, 0.52f}, Color(0.15f, 0.15f, 0.2f));
    Box(m, {-0.5f, 0.85f, -0.5f}, {0.5f, 1.4f, 0.5f}, Color(1.0f, 0.25f, 0.3f));
    return Done(m, "Hurdle");
}

Mesh BallMesh() {
    Mesh m;
    m.Append(Mesh::Sphere(28), glm::scale(Engine::Mat4(1.0f), Vec3(1.2f)));
    return Done(m, "Ball");
}

Mesh GlowQuad() {
    // A 1 x 1 quad in x-y, lifted off its plane toward -z: lying on a plate (turned 90 degrees
    // about x) it floats just above the surface, however long the plate stretches it.
    Mesh m;
    const float z = -0.23f;
    Face(m, {{-0.5f, -0.5f, z}, {0.5f, -0.5f, z}, {0.5f, 0.5f, z}, {-0.5f, 0.5f, z}},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Color::White(), Vec3(0, 0, 1));
    return Done(m, "GlowQuad");
}

Mesh ShadowQuad() {
    // A disc of diameter 1 in x-z, facing up, dark in the middle and fading out to its rim
    // through its vertex colours' alpha: a soft shadow with no texture.
    Mesh m;
    constexpr int sides = 24;
    const float rings[] = {0.0f, 0.25f, 0.38f, 0.5f};
    const float alphas[] = {1.0f, 1.0f, 0.75f, 0.0f};
    for (int r = 0; r < 4; ++r) {
        for (int s = 0; s < (r == 0 ? 1 : sides); ++s) {
            const float a = 2 * Pi * static_cast<float>(s) / sides;
            m.positions.push_back(Vec3(std::cos(a) * rings[r], 0, std::sin(a) * rings[r]));
            m.normals.push_back(Vec3(0, 1, 0));
            m.uvs.push_back(Engine::Vec2(0.5f));
            m.colors.push_back(Color(1, 1, 1, alphas[r]));
        }
    }
    auto ring = [](int r, int s) {
        return static_cast<std::uint32_t>(r == 0 ? 0 : 1 + (r - 1) * sides + s % sides);
    };
    for (int s = 0; s < sides; ++s)
        for (std::uint32_t k : {ring(0, 0), ring(1, s + 1), ring(1, s)}) m.indices.push_back(k);
    for (int r = 1; r < 3; ++r)
        for (int s = 0; s < sides; ++s)
            for (std::uint32_t k : {ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r, s),
                                    ring(r + 1, s + 1), ring(r + 1, s)})
                m.indices.push_back(k);
    return Done(m, "ShadowQuad");
}

Mesh FinishBand() {
    // A checkered strip across the plate, just above its surface, 2 units deep.
    Mesh m;
    const float y = 0.23f;
    Face(m, {{-3, y, -1}, {3, y, -1}, {3, y, 1}, {-3, y, 1}}, {{0, 0}, {6, 0}, {6, 2}, {0, 2}},
         Color::White(), Vec3(0, -1, 0));
    return Done(m, "FinishBand");
}

Mesh FinishArch() {
    // Two posts and a bar over the finish strip.
    Mesh m;
    const Color c(1, 1, 1);
    Box(m, {-3.3f, 0.2f, -0.25f}, {-2.8f, 5.0f, 0.25f}, c);
    Box(m, {2.8f, 0.2f, -0.25f}, {3.3f, 5.0f, 0.25f}, c);
    Box(m, {-3.3f, 4.2f, -0.3f}, {3.3f, 5.2f, 0.3f}, c);
    return Done(m, "FinishArch");
}

Mesh BuildingCylinder() {
    Mesh m;
    Column(m, 16, 0.5f, -1.0f, 0.0f, Color::White(), Color(0.7f, 0.72f, 0.78f), 0.25f);
    Column(m, 16, 0.56f, -0.02f, 0.02f, Color(0.8f, 0.82f, 0.86f), Color(0.8f, 0.82f, 0.86f), 1.0f);
    return Done(m, "BuildingCylinder");
}

Mesh BuildingPrism() {
    Mesh m;
    Column(m, 6, 0.55f, -1.0f, 0.0f, Color::White(), Color(0.7f, 0.72f, 0.78f), 0.25f);
    Column(m, 6, 0.3f, 0.0f, 0.08f, Color(0.75f, 0.78f, 0.84f), Color(0.75f, 0.78f, 0.84f), 1.0f);
    return Done(m, "BuildingPrism");
}

Mesh BuildingCube() {
    Mesh m;
    Column(m, 4, 0.7071f, -1.0f, 0.0f, Color::White(), Color(0.7f, 0.72f, 0.78f), 0.25f, Pi / 4);
    Column(m, 4, 0.45f, 0.0f, 0.06f, Color(0.78f, 0.8f, 0.85f), Color(0.78f, 0.8f, 0.85f), 1.0f, Pi / 4);
    return Done(m, "BuildingCube");
}

// The power-ups, each about 1.5 units tall about its centre, coloured by vertex so one white
// material serves all four; each shows what it does from the camera behind the ball.

Mesh PowerCan() {
    // An energy drink: a green can with silver ends and a yellow bolt on either side.
    Mesh m;
    const Color green(0.15f, 0.78f, 0.3f), silver(0.85f, 0.87f, 0.9f), bolt(1.0f, 0.88f, 0.15f);
    Column(m, 16, 0.42f, -0.62f, 0.62f, green, green, 1.0f);
    Column(m, 16, 0.36f, 0.62f, 0.74f, silver, silver, 1.0f);
    Column(m, 16, 0.36f, -0.74f, -0.62f, silver, silver, 1.0f);
    Column(m, 8, 0.07f, 0.74f, 0.78f, Color(0.6f, 0.62f, 0.66f), Color(0.6f, 0.62f, 0.66f), 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * 0.43f;
        const Vec3 in(0, 0, 0);
        Face(m, {{-0.04f, 0.5f, z}, {0.2f, 0.5f, z}, {0.06f, 0.04f, z}, {-0.2f, 0.04f, z}}, {}, bolt, in);
        Face(m, {{-0.06f, 0.1f, z}, {0.2f, 0.1f, z}, {-0.1f, -0.5f, z}}, {}, bolt, in);
    }
    return Done(m, "PowerCan");
}

Mesh PowerGem() {
    // The gem multiplier's gem: the track's gem, bigger and brighter.
    Mesh gem = Gem();
    for (Color& c : gem.colors)
        c = Color(c.r * Palette::Gem.r, c.g * Palette::Gem.g, c.b * Palette::Gem.b, 1);
    Mesh m;
    m.Append(gem, glm::translate(glm::scale(Engine::Mat4(1.0f), Vec3(1.25f)), Vec3(0, -0.2f, 0)));
    return Done(m, "PowerGem");
}

Mesh PowerTimesTwo() {
    // "x2" in gold blocks, read from behind the ball (the camera looks down +z, +x to its right).
    Mesh m;
    const Color gold(1.0f, 0.5f, 0.1f);
    const float t = 0.1f, d = 0.12f;
    TurnedBox(m, {-0.2f, 0, 0}, {0.4f, t, d}, 45, gold);
    TurnedBox(m, {-0.2f, 0, 0}, {0.4f, t, d}, -45, gold);
    // The 2 as five segments of a seven-segment digit.
    const float x = 0.22f, w = 0.3f, h = 0.22f;
    TurnedBox(m, {x, h, 0}, {w + t, t, d}, 0, gold);
    TurnedBox(m, {x + w * 0.5f, h * 0.5f, 0}, {t, h, d}, 0, gold);
    TurnedBox(m, {x, 0, 0}, {w + t, t, d}, 0, gold);
    TurnedBox(m, {x - w * 0.5f, -h * 0.5f, 0}, {t, h, d}, 0, gold);
    TurnedBox(m, {x, -h, 0}, {w + t, t, d}, 0, gold);
    return Done(m, "PowerTimesTwo");
}

Mesh PowerMagnet() {
    // A horseshoe magnet standing open side up: a red bend and legs with silver poles.
    Mesh m;
    const Color red(0.9f, 0.12f, 0.15f), silver(0.88f, 0.9f, 0.93f);
    const float cy = -0.15f, ro = 0.6f, ri = 0.28f, d = 0.2f;
    const int steps = 10;
    const Vec3 in(0, cy, 0);
    for (int i = 0; i < steps; ++i) {
        const float a0 = Pi + Pi * static_cast<float>(i) / steps,
                    a1 = Pi + Pi * static_cast<float>(i + 1) / steps;
        const Vec3 o0(ro * std::cos(a0), cy + ro * std::sin(a0), 0),
            o1(ro * std::cos(a1), cy + ro * std::sin(a1), 0);
        const Vec3 i0(ri * std::cos(a0), cy + ri * std::sin(a0), 0),
            i1(ri * std::cos(a1), cy + ri * std::sin(a1), 0);
        const Vec3 f(0, 0, -d), b(0, 0, d);
        Face(m, {o0 + f, o1 + f, i1 + f, i0 + f}, {}, red, o0 * 0.5f + i0 * 0.5f);
        Face(m, {o0 + b, o1 + b, i1 + b, i0 + b}, {}, red, o0 * 0.5f + i0 * 0.5f);
        Face(m, {o0 + f, o1 + f, o1 + b, o0 + b}, {}, red, in);
        Face(m, {i0 + f, i1 + f, i1 + b, i0 + b}, {}, red, in + (i0 - in) * 2.0f);
    }
    const float legTop = 0.35f;
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side < 0 ? -ro : ri, x1 = side < 0 ? -ri : ro;
        Box(m, {x0, cy, -d}, {x1, legTop, d}, red);
        Box(m, {x0, legTop, -d}, {x1, legTop + 0.28f, d}, silver);
    }
    return Done(m, "PowerMagnet");
}

Mesh PowerClock() {
    // Slow motion: a stopwatch facing down the track, white dial in a blue case, dark hands.
    Mesh m;
    const Color blue(0.25f, 0.45f, 1.0f), white(0.97f, 0.97f, 1.0f), dark(0.1f, 0.12f, 0.25f);
    Mesh body;
    Column(body, 24, 0.62f, -0.13f, 0.13f, blue, blue, 1.0f);
    Column(body, 24, 0.5f, -0.16f, 0.16f, white, white, 1.0f);
    // The column stands along y; turned about x its faces look along z.
    m.Append(body, glm::rotate(Engine::Mat4(1.0f), Pi / 2, Vec3(1, 0, 0)));
    Column(m, 8, 0.08f, 0.6f, 0.76f, blue, blue, 1.0f);
    Box(m, {-0.14f, 0.76f, -0.08f}, {0.14f, 0.86f, 0.08f}, blue);
    for (float z : {-0.18f, 0.18f}) {
        TurnedBox(m, {0, 0.19f, z}, {0.07f, 0.38f, 0.03f}, 0, dark);
        TurnedBox(m, {0.12f, -0.07f, z}, {0.06f, 0.3f, 0.03f}, 60, dark);
        TurnedBox(m, {0, 0, z}, {0.12f, 0.12f, 0.035f}, 45, dark);
    }
    return Done(m, "PowerClock");
}
}  // namespace Content::Art
