#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/mesh.h"

namespace engine {
// Test output names a mesh kind, not its bytes (found next to MeshKind by lookup).
static void PrintTo(MeshKind kind, std::ostream* os) {
    *os << toString(kind);
}
}  // namespace engine

namespace {

using engine::MeshKind;
using engine::Vec3;

class MeshKinds : public ::testing::TestWithParam<MeshKind> {};

// Culling and lighting both rely on this: every triangle winds counter-clockwise
// around the outward normal that its vertices carry.
TEST_P(MeshKinds, TrianglesWindAroundTheirOutwardNormals) {
    const engine::MeshData mesh = engine::buildMesh(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int checked = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices.at(mesh.indices[i]);
        const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
        const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // a pole's sliver
        face = glm::normalize(face);
        Vec3 vertexNormal = glm::normalize(a.normal + b.normal + c.normal);
        EXPECT_GT(glm::dot(face, vertexNormal), 0.5f) << "triangle " << i / 3;
        Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        if (GetParam() != MeshKind::Plane) {
            // The shapes are convex around their centre: outward means away from it.
            EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_P(MeshKinds, StaysInsideItsStatedExtents) {
    const engine::MeshData mesh = engine::buildMesh(GetParam());
    const Vec3 half = engine::meshHalfExtents(GetParam());
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    // The extents are tight: the mesh reaches them on every axis.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis], half[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(lo[axis], -half[axis], 1e-4f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MeshKinds,
                         ::testing::Values(MeshKind::Box, MeshKind::Plane, MeshKind::Sphere,
                                           MeshKind::Cylinder, MeshKind::Cone),
                         [](const auto& info) {
                             return std::string(engine::toString(info.param));
                         });

}  // namespace
