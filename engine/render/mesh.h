#pragma once
// Meshes made in code. Every kind is centred on its object's origin, in metres
// before the object's scale:
//   Box       1 x 1 x 1
//   Plane     10 x 10 in x and z, facing up (+y), no thickness
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 along y
//   Cone      base diameter 1 at y = -0.5, tip at y = +0.5
// Triangles wind counter-clockwise around their outward normal.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class MeshKind { Box, Plane, Sphere, Cylinder, Cone };
inline constexpr int kMeshKindCount = 5;
std::string_view toString(MeshKind kind);

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

MeshData buildMesh(MeshKind kind);

// The half extents of the kind's bounding box.
Vec3 meshHalfExtents(MeshKind kind);

}  // namespace engine
