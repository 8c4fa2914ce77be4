// Triangle meshes: the built-in shapes (flat-shaded, so every face reads as one plane of
// colour) and whatever content builds. The GL renderer uploads a mesh on first use and again
// whenever `version` changes.
//
// Winding: the world is left-handed (x right, y up, z forward), so a face is front-facing when
// its corners run clockwise seen from outside, i.e. cross(b - a, c - a) points into the shape.
// OrientToNormals() fixes the winding of a mesh built with outward normals in any order.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Aabb.h"
#include "engine/render/GpuSlot.h"

namespace Engine {
class Mesh {
  public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;      // v = 0 at the bottom of the texture, as modelling tools count it
    std::vector<Color> colors;  // optional; empty means white
    std::vector<std::uint32_t> indices;
    Aabb bounds;
    unsigned version = 1;  // bump (MarkChanged) after editing the arrays

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    void Clear();
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted mean of the faces that use it.
    void RecalculateNormals();
    // Reverses every triangle whose winding disagrees with its vertex normals.
    void OrientToNormals();
    // Recomputes the bounds and bumps the version.
    void MarkChanged();
    // Appends `other` transformed by `m` (normals by its inverse transpose).
    void Append(const Mesh& other, const Mat4& m = Mat4(1.0f));
    // True when the arrays agree in length and every index is in range.
    bool IsValid() const;

    // Unit-sized shapes centred on the origin unless noted.
    static Mesh Cube();                  // 1 x 1 x 1
    static Mesh Sphere(int segments);    // diameter 1, `segments` around, segments / 2 rings
    static Mesh Cylinder(int segments);  // diameter 1, height 2 (y -1..1), smooth sides
    static Mesh Prism(int sides);        // regular polygon of radius 0.5 about y, height 1, flat sides
    static Mesh Ramp();                  // wedge in the 1-cube rising from z = -0.5 to the top at z = 0.5
    static Mesh Quad();                  // 1 x 1 in the x-y plane, facing -z (towards a default camera)
    static Mesh Ring(float inner, float outer, int segments);  // flat annulus in x-z, facing up

    // Shared read-mostly instances: "Cube", "Sphere", "Cylinder", "Prism" (3 sides), "PrismN"
    // (N sides), "Ramp", "Quad", "Ring". nullptr for an unknown name.
    static std::shared_ptr<Mesh> Builtin(std::string_view name);

    GpuSlot gpu;  // the GL renderer's buffers
};
}  // namespace Engine
