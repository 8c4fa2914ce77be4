// The built-in meshes: sizes, bounds, unit normals and the winding the renderer culls by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {
// A table of expected shapes feeds one checking body, and further tests cover lookup by name,
// appending, normal repair and validity. Each row builds its mesh when its test runs and gives the
// counts and bounds the mesh must have. The rule shared by the checks is that a triangle's plain
// cross product points against its vertex normals. Code that builds, mirrors or reorients a mesh
// has to keep to it.
struct ShapeCase {
    std::string name;
    std::function<Mesh()> make;
    std::size_t vertices;
    std::size_t indices;
    Vec3 min;
    Vec3 max;
    bool flat;  // every face's normal is its plane's normal
};

class MeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, CountsBoundsNormalsAndWinding) {
    const ShapeCase& c = GetParam();
    const Mesh m = c.make();
    // This must hold before the loops below, which use the indices without checking their range.
    ASSERT_TRUE(m.IsValid());
    EXPECT_EQ(m.VertexCount(), c.vertices);
    EXPECT_EQ(m.indices.size(), c.indices);
    EXPECT_EQ(m.normals.size(), m.positions.size());
    EXPECT_EQ(m.uvs.size(), m.positions.size());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(m.bounds.min[axis], c.min[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(m.bounds.max[axis], c.max[axis], 1e-5f) << "axis " << axis;
    }
    for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   d = m.positions[m.indices[t + 2]];
        const Vec3 geometric = glm::cross(b - a, d - a);
        // A triangle with no area has no direction, and normalising its zero vector would give
        // NaN, so it is skipped.
        if (glm::length(geometric) < 1e-9f) continue;
        // For a face with normal (0, 0, -1), corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) give the
        // cross product (0, 0, 1). Negated it matches the normal, so that corner order passes.
        const Vec3 outward = glm::normalize(-geometric);
        const Vec3 n = m.normals[m.indices[t]];
        // Clockwise seen from outside: the plain cross product points into the shape.
        EXPECT_GT(glm::dot(outward, n), 0.0f) << "triangle " << t / 3 << " faces inwards";
        // Smooth shapes need only the right side, not an exact match. On a 16-sided cylinder a
        // radial corner normal is 11.25 degrees off its facet's, a dot product of about 0.98.
        if (c.flat) {
            EXPECT_NEAR(glm::dot(outward, n), 1.0f, 1e-4f) << "triangle " << t / 3 << " is not flat-shaded";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builtins, MeshShapes,
    ::testing::Values(ShapeCase{"Cube", [] { return Mesh::Cube(); }, 24, 36, Vec3(-0.5f), Vec3(0.5f), true},
                      ShapeCase{"Sphere16", [] { return Mesh::Sphere(16); }, 2 * 16 * 3 + 6 * 16 * 4,
                                2 * 16 * 3 + 6 * 16 * 6, Vec3(-0.5f), Vec3(0.5f), true},
                      ShapeCase{"Cylinder16", [] { return Mesh::Cylinder(16); }, 34 + 2 * 18,
                                16 * 6 + 2 * 16 * 3, Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), false},
                      ShapeCase{"Prism3", [] { return Mesh::Prism(3); }, 3 * 4 + 2 * 4, 3 * 6 + 2 * 9,
                                Vec3(-0.25f * std::sqrt(3.0f), -0.5f, -0.25f),
                                Vec3(0.25f * std::sqrt(3.0f), 0.5f, 0.5f), true},
                      ShapeCase{"Prism6", [] { return Mesh::Prism(6); }, 6 * 4 + 2 * 7, 6 * 6 + 2 * 18,
                                Vec3(-0.5f, -0.5f, -0.25f * std::sqrt(3.0f)),
                                Vec3(0.5f, 0.5f, 0.25f * std::sqrt(3.0f)), true},
                      ShapeCase{"Ramp", [] { return Mesh::Ramp(); }, 18, 24, Vec3(-0.5f), Vec3(0.5f), true},
                      ShapeCase{"Quad", [] { return Mesh::Quad(); }, 4, 6, Vec3(-0.5f, -0.5f, 0),
                                Vec3(0.5f, 0.5f, 0), true},
                      ShapeCase{"Ring", [] { return Mesh::Ring(0.4f, 0.5f, 32); }, 66, 32 * 6,
                                Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, 0.5f), true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(Mesh, QuadFacesTheDefaultCameraAndRampRisesForward) {
    const Mesh quad = Mesh::Quad();
    for (const Vec3& n : quad.normals) EXPECT_EQ(n, Vec3(0, 0, -1));
    // The ramp's slope climbs towards +z: its highest points are at the back.
    const Mesh ramp = Mesh::Ramp();
    // Corners lie at 0.5 from the centre, so the 0.4 threshold picks out the top ones with room
    // for rounding.
    for (const Vec3& p : ramp.positions) {
        if (p.y > 0.4f) {
            EXPECT_GT(p.z, 0.4f);
        }
    }
}

TEST(Mesh, BuiltinsAreSharedAndNamesAreChecked) {
    // Comparing pointers shows that a repeated lookup returns the same mesh and does not build
    // another.
    EXPECT_EQ(Mesh::Builtin("Cube"), Mesh::Builtin("Cube"));
    EXPECT_NE(Mesh::Builtin("Sphere"), nullptr);
    ASSERT_NE(Mesh::Builtin("Prism6"), nullptr);
    EXPECT_EQ(Mesh::Builtin("Prism6")->VertexCount(), Mesh::Prism(6).VertexCount());
    // Without a number the name means three sides.
    EXPECT_EQ(Mesh::Builtin("Prism")->VertexCount(), Mesh::Prism(3).VertexCount());
    // Lookup is strict: wrong case, too few sides, trailing text, a sign or an unknown shape gives
    // null and never a near match.
    for (const char* bad : {"cube", "Prism2", "Prism6x", "Prism-4", "", "Teapot"})
        EXPECT_EQ(Mesh::Builtin(bad), nullptr) << bad;
}

TEST(Mesh, AppendTransformsAndKeepsMirroredFacesOutward) {
    Mesh m;
    const Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(-2, 1, 1));
    // The scale applies first, turning x from -0.5..0.5 into -1..1, and the translation then moves
    // it to 9..11. A negative scale on one axis reverses the winding, so Append has to swap the
    // corner order to keep faces outward.
    m.Append(Mesh::Cube(), glm::translate(Mat4(1.0f), Vec3(10, 0, 0)) * mirror);
    ASSERT_TRUE(m.IsValid());
    EXPECT_NEAR(m.bounds.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(m.bounds.max.x, 11.0f, 1e-5f);
    const unsigned before = m.version;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        EXPECT_LT(glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[t]]), 0.0f);
    }
    m.Append(Mesh::Quad());
    // The version has to grow with each change, so that a holder of the old number can tell that
    // the mesh differs.
    EXPECT_GT(m.version, before);
    // The cube's 24 vertices plus the quad's 4.
    EXPECT_EQ(m.VertexCount(), 28u);
}

TEST(Mesh, OrientAndRecalculateNormalsAgreeOnOutward) {
    Mesh m = Mesh::Cube();
    // Turn one triangle inside out; orientation by the normals repairs it.
    std::swap(m.indices[1], m.indices[2]);
    // The normals decide here and the indices follow. Swapping the same two corners back restores
    // the exact order, so the whole index list can be compared.
    m.OrientToNormals();
    const Mesh reference = Mesh::Cube();
    EXPECT_EQ(m.indices, reference.indices);
    // This goes the other way and derives normals from the winding, so it has to come after the
    // repair; a triangle still inside out would pull its corners' normals inwards.
    m.RecalculateNormals();
    // Each cube corner is shared by one face only, so the smooth normals are the face normals.
    for (std::size_t i = 0; i < m.normals.size(); ++i)
        EXPECT_NEAR(glm::dot(m.normals[i], reference.normals[i]), 1.0f, 1e-5f);
}

TEST(Mesh, InvalidIndicesAreReported) {
    Mesh m = Mesh::Quad();
    // Three indices are added so that the count stays a multiple of three and only the value 99,
    // beyond the quad's four vertices, makes the mesh invalid.
    m.indices.push_back(99);
    m.indices.push_back(0);
    m.indices.push_back(1);
    EXPECT_FALSE(m.IsValid());
    m = Mesh::Quad();
    // Three normals for four positions must fail too, as the arrays are read with the same index.
    m.normals.pop_back();
    EXPECT_FALSE(m.IsValid());
}
}  // namespace
}  // namespace Engine
