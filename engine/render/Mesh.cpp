// Mesh helpers and the built-in shapes.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <string>

namespace Engine {
namespace {
// Adds a planar polygon (corners in order around it, either direction) with one normal.
void AddFlatPolygon(Mesh& m, std::initializer_list<Vec3> corners, std::initializer_list<Vec2> uv,
                    const Vec3& normal) {
    // Corners form a fan around the first one, so the polygon has to be convex: four corners at
    // base 8 become triangles (8, 9, 10) and (8, 10, 11). Vertices are not shared with earlier
    // polygons, which keeps the edges hard.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    auto u = uv.begin();
    for (const Vec3& p : corners) {
        m.positions.push_back(p);
        m.normals.push_back(normal);
        // A uv list shorter than the corner list is padded with (0, 0), so the arrays stay equal
        // in length.
        m.uvs.push_back(u != uv.end() ? *u++ : Vec2(0));
    }
    const auto n = static_cast<std::uint32_t>(corners.size());
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        m.indices.push_back(base);
        m.indices.push_back(base + i);
        m.indices.push_back(base + i + 1);
    }
}

// The cross product of two edges gives the plane's direction, but its sign depends on corner
// order, so it is flipped to agree with the hint. The hint only has to lie on the outer side; it
// need not be perpendicular.
Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outwardHint) {
    Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Corners that coincide or lie on one line have no plane, and dividing by a length near zero
    // would give NaN, so the hint itself serves as the normal.
    if (len < 1e-12f) return glm::normalize(outwardHint);
    n /= len;
    return glm::dot(n, outwardHint) < 0 ? -n : n;
}

// Orienting comes after all geometry is in, because it needs complete positions, normals and
// indices. The builders can therefore list corners in whichever direction is convenient, as long
// as their normals point outward.
Mesh Finish(Mesh m, const char* name) {
    m.name = name;
    m.OrientToNormals();
    m.RecalculateBounds();
    return m;
}
}  // namespace

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    bounds = {};
    // The version moves on rather than resetting, so a copy uploaded before the clear is
    // recognised as stale.
    ++version;
}

// Starts from an empty box, so it can shrink as well as grow. The version stays as it was; after
// editing a mesh already in use, call MarkChanged instead.
void Mesh::RecalculateBounds() {
    bounds = {};
    for (const Vec3& p : positions) bounds.Encapsulate(p);
}

// Replaces whatever normals were there. Only vertices sharing an index are smoothed together;
// duplicates at the same position keep separate normals, so a doubled seam or hard edge remains
// visible. The version is not bumped.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    // The t + 2 bound ignores an incomplete triple at the end of the index list.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Front faces wind clockwise seen from outside, so the plain cross product points in.
        const Vec3 n = -glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The sum is left unnormalised on purpose: the cross product's length is twice the
        // triangle's area, so a large face pulls the shared normal harder than a sliver.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or whose faces cancel out, has a sum near zero and gets
        // straight up instead of NaN.
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    }
}

void Mesh::OrientToNormals() {
    // Without one normal per vertex there is nothing to compare against, so the mesh is left as it
    // is.
    if (normals.size() != positions.size()) return;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        const Vec3 geometric = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        const Vec3 wanted = normals[a] + normals[b] + normals[c];
        // A front face's cross product points into the shape, so agreement with the outward
        // normals means the triangle is backwards. Swapping two corners reverses it: (0, 1, 2)
        // becomes (0, 2, 1). A second run changes nothing, and a degenerate triangle gives 0 and
        // is left alone.
        if (glm::dot(geometric, wanted) > 0) std::swap(indices[t + 1], indices[t + 2]);
    }
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version;
}

void Mesh::Append(const Mesh& other, const Mat4& m) {
    // Taken before any vertex is added, since the other mesh's indices count from 0 and must be
    // shifted past the existing ones: with 24 vertices here, its index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Under uneven scaling the plain matrix would tilt normals off their surfaces; the inverse
    // transpose keeps them perpendicular. It does not keep their length, so each is normalised
    // below.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m));
    const bool withColors = !colors.empty() || !other.colors.empty();
    // Existing vertices are padded with defaults first, so the attributes pushed below land at the
    // same position as their vertex. Colours are created only if either mesh has some; otherwise
    // the array stays empty, which already means white.
    if (withColors && colors.size() < positions.size()) colors.resize(positions.size(), Color::White());
    if (normals.size() < positions.size()) normals.resize(positions.size(), Vec3(0, 1, 0));
    if (uvs.size() < positions.size()) uvs.resize(positions.size(), Vec2(0));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(m * Vec4(other.positions[i], 1.0f)));
        const Vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : Vec3(0, 1, 0);
        const float len = glm::length(n);
        normals.push_back(len > 1e-12f ? n / len : Vec3(0, 1, 0));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
        if (withColors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
    }
    // A mirroring transform turns every face inside out; keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
    // Scaling by (-1, 1, 1) has determinant -1, so with base 8 the triangle (0, 1, 2) is stored as
    // (8, 10, 9).
    for (std::size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[t + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[t + (mirrored ? 1 : 2)]);
    }
    MarkChanged();
}

// An empty normal, uv or colour array counts as absent and passes; a partly filled one fails. A
// completely empty mesh is valid.
bool Mesh::IsValid() const {
    const std::size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

// Every face brings its own four corners, giving 24 vertices and 12 triangles, because a corner
// shared by three faces could hold only one normal.
Mesh Mesh::Cube() {
    Mesh m;
    const float h = 0.5f;
    const std::initializer_list<Vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Each face: corners counter-clockwise as seen from its own side in a right-handed sense;
    // Finish fixes the winding for the left-handed world.
    AddFlatPolygon(m, {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}, uv, {0, 0, -1});
    AddFlatPolygon(m, {{h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}}, uv, {0, 0, 1});
    AddFlatPolygon(m, {{-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}}, uv, {-1, 0, 0});
    AddFlatPolygon(m, {{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}}, uv, {1, 0, 0});
    AddFlatPolygon(m, {{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, uv, {0, 1, 0});
    AddFlatPolygon(m, {{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}}, uv, {0, -1, 0});
    return Finish(std::move(m), "Cube");
}

Mesh Mesh::Sphere(int segments) {
    segments = std::max(segments, 3);
    // At least two rings are needed, one touching each pole. Sphere(16) has 8 rings; Sphere(3)
    // would get 1 and is raised to 2, leaving only the two polar rings.
    const int rings = std::max(2, segments / 2);
    const float r = 0.5f;
    auto point = [&](int ring, int seg) {
        const float theta =
            glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);  // from the top
        const float phi = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3(r * std::sin(theta) * std::cos(phi), r * std::cos(theta),
                    r * std::sin(theta) * std::sin(phi));
    };
    auto uvAt = [&](int ring, int seg) {
        return Vec2(static_cast<float>(seg) / static_cast<float>(segments),
                    1.0f - static_cast<float>(ring) / static_cast<float>(rings));
    };
    Mesh m;
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < segments; ++seg) {
            const Vec3 a = point(ring, seg), b = point(ring, seg + 1);
            const Vec3 c = point(ring + 1, seg + 1), d = point(ring + 1, seg);
            // The sphere is centred on the origin, so the middle of a patch, read as a vector,
            // points outward and serves as the hint for FaceNormal.
            const Vec3 centre = (a + b + c + d) * 0.25f;
            // At the top pole a and b are the same point, so the patch is a triangle; a quad would
            // add one of zero area. The last ring does the same where c and d meet at the bottom.
            if (ring == 0) {
                AddFlatPolygon(m, {a, c, d}, {uvAt(ring, seg), uvAt(ring + 1, seg + 1), uvAt(ring + 1, seg)},
                               FaceNormal(a, c, d, centre));
            } else if (ring == rings - 1) {
                AddFlatPolygon(m, {a, b, d}, {uvAt(ring, seg), uvAt(ring, seg + 1), uvAt(ring + 1, seg)},
                               FaceNormal(a, b, d, centre));
            } else {
                // a-b and d-c are parallel chords of two latitude circles, so the four corners lie
                // in one plane and a single normal fits both triangles.
                AddFlatPolygon(
                    m, {a, b, c, d},
                    {uvAt(ring, seg), uvAt(ring, seg + 1), uvAt(ring + 1, seg + 1), uvAt(ring + 1, seg)},
                    FaceNormal(a, b, c, centre));
            }
        }
    }
    return Finish(std::move(m), "Sphere");
}

Mesh Mesh::Cylinder(int segments) {
    segments = std::max(segments, 3);
    // h is half the height here, as the sides run from -h to h.
    const float r = 0.5f, h = 1.0f;
    Mesh m;
    // Sides: smooth, with the seam's column doubled so the texture wraps once.
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 n(std::cos(a), 0, std::sin(a));
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        m.positions.push_back({r * n.x, -h, r * n.z});
        m.positions.push_back({r * n.x, h, r * n.z});
        m.normals.push_back(n);
        m.normals.push_back(n);
        m.uvs.push_back({u, 0});
        m.uvs.push_back({u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::uint32_t>(s * 2);
        // Each column holds its bottom vertex at an even index and its top one after it, so i and
        // i + 1 are this column and i + 2 and i + 3 the next. The extra column makes i + 3 valid
        // for the last segment.
        for (std::uint32_t k : {i, i + 2, i + 3, i, i + 3, i + 1}) m.indices.push_back(k);
    }
    // The caps repeat the rim with vertical normals instead of reusing the side vertices, whose
    // radial normals would shade the edge as if it were rounded.
    for (float y : {h, -h}) {
        const auto centre = static_cast<std::uint32_t>(m.positions.size());
        const Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        m.positions.push_back({0, y, 0});
        m.normals.push_back(n);
        m.uvs.push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            m.positions.push_back({r * std::cos(a), y, r * std::sin(a)});
            m.normals.push_back(n);
            m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) {
            m.indices.push_back(centre);
            m.indices.push_back(centre + 1 + static_cast<std::uint32_t>(s));
            // The rim has segments + 1 vertices after the centre, so for the last s this is the
            // doubled closing vertex and needs no wrap.
            m.indices.push_back(centre + 2 + static_cast<std::uint32_t>(s));
        }
    }
    return Finish(std::move(m), "Cylinder");
}

Mesh Mesh::Prism(int sides) {
    sides = std::max(sides, 3);
    const float r = 0.5f, h = 0.5f;
    // Turned so that one flat side faces -z, towards a default camera.
    auto corner = [&](int k, float y) {
        // The half step puts corners 0 and sides - 1 equally far either side of -z. With 4 sides
        // they sit at 45 and 315 degrees, x = 0.354 and -0.354, both at z = -0.354.
        const float a = glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides);
        return Vec3(r * std::sin(a), y, -r * std::cos(a));
    };
    Mesh m;
    for (int k = 0; k < sides; ++k) {
        const Vec3 a = corner(k, -h), b = corner(k + 1, -h), c = corner(k + 1, h), d = corner(k, h);
        // The middle of a side's bottom edge lies straight out from the axis; with y dropped, it
        // gives that side's horizontal normal.
        const Vec3 mid = (a + b) * 0.5f;
        AddFlatPolygon(m, {a, b, c, d}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                       glm::normalize(Vec3(mid.x, 0, mid.z)));
    }
    for (float y : {h, -h}) {
        const auto centre = static_cast<std::uint32_t>(m.positions.size());
        const Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        m.positions.push_back({0, y, 0});
        m.normals.push_back(n);
        m.uvs.push_back({0.5f, 0.5f});
        for (int k = 0; k < sides; ++k) {
            const Vec3 p = corner(k, y);
            m.positions.push_back(p);
            m.normals.push_back(n);
            m.uvs.push_back({0.5f + p.x, 0.5f + p.z});
        }
        for (int k = 0; k < sides; ++k) {
            m.indices.push_back(centre);
            m.indices.push_back(centre + 1 + static_cast<std::uint32_t>(k));
            // Unlike the cylinder's rim, this one has no doubled corner, so the last triangle
            // wraps to the first: with 6 sides, k = 5 uses corners 5 and 0.
            m.indices.push_back(centre + 1 + static_cast<std::uint32_t>((k + 1) % sides));
        }
    }
    return Finish(std::move(m), "Prism");
}

Mesh Mesh::Ramp() {
    const float h = 0.5f;
    Mesh m;
    const std::initializer_list<Vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    AddFlatPolygon(m, {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, uv, {0, -1, 0});
    AddFlatPolygon(m, {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, uv, {0, 0, 1});
    // The slope climbs equally in y and z, so (0, 1, -1) is perpendicular to it and faces up and
    // towards the low end.
    AddFlatPolygon(m, {{-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}}, uv, glm::normalize(Vec3(0, 1, -1)));
    AddFlatPolygon(m, {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}}, {{0, 0}, {1, 0}, {1, 1}}, {-1, 0, 0});
    AddFlatPolygon(m, {{h, -h, -h}, {h, -h, h}, {h, h, h}}, {{0, 0}, {1, 0}, {1, 1}}, {1, 0, 0});
    return Finish(std::move(m), "Ramp");
}

Mesh Mesh::Quad() {
    Mesh m;
    const float h = 0.5f;
    AddFlatPolygon(m, {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                   {0, 0, -1});
    return Finish(std::move(m), "Quad");
}

Mesh Mesh::Ring(float inner, float outer, int segments) {
    segments = std::max(segments, 3);
    // Radii given in the wrong order are exchanged, so the first vertex of each pair is the inner
    // one.
    if (inner > outer) std::swap(inner, outer);
    Mesh m;
    // The first column is repeated at the end with u = 1; sharing it would squeeze the whole
    // texture backwards into the last segment.
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 dir(std::cos(a), 0, std::sin(a));
        m.positions.push_back(dir * inner);
        m.positions.push_back(dir * outer);
        m.normals.push_back({0, 1, 0});
        m.normals.push_back({0, 1, 0});
        m.uvs.push_back({u, 0});
        m.uvs.push_back({u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::uint32_t>(s * 2);
        for (std::uint32_t k : {i, i + 1, i + 3, i, i + 3, i + 2}) m.indices.push_back(k);
    }
    return Finish(std::move(m), "Ring");
}

// The result is the cached instance itself, so editing it changes the shape for everyone who asked
// for that name. Copy the mesh first to alter it for one user.
std::shared_ptr<Mesh> Mesh::Builtin(std::string_view name) {
    // Built once and shared by every renderer that names them; never freed, so the GPU copy
    // is made once per renderer.
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Mesh> made;
    if (name == "Cube")
        made = std::make_shared<Mesh>(Cube());
    else if (name == "Sphere")
        made = std::make_shared<Mesh>(Sphere(16));
    else if (name == "Cylinder")
        made = std::make_shared<Mesh>(Cylinder(16));
    else if (name == "Ramp")
        made = std::make_shared<Mesh>(Ramp());
    else if (name == "Quad")
        made = std::make_shared<Mesh>(Quad());
    else if (name == "Ring")
        made = std::make_shared<Mesh>(Ring(0.4f, 0.5f, 32));
    else if (name.substr(0, 5) == "Prism") {
        int sides = 3;
        const std::string_view digits = name.substr(5);
        if (!digits.empty()) {
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), sides);
            // The whole suffix must be a number from 3 to 256: "Prism6" works, while "Prism2",
            // "Prism6x" and "Prism300" give nullptr. A bare "Prism" skips the parsing and keeps 3.
            if (ec != std::errc() || end != digits.data() + digits.size() || sides < 3 || sides > 256)
                return nullptr;
        }
        made = std::make_shared<Mesh>(Prism(sides));
    }
    if (!made) return nullptr;
    // Replaces the builder's plain "Prism" with the full requested name. The cache uses that name
    // too, so "Prism" and "Prism3" are separate meshes of the same shape.
    made->name = std::string(name);
    cache.emplace(std::string(name), made);
    return made;
}
}  // namespace Engine
