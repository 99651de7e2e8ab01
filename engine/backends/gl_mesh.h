#pragma once
// A mesh made in code (engine/render/mesh.h) uploaded for instanced drawing: its
// vertex array holds positions (attribute 0) and normals (1); the per-instance
// attributes (2..8, see InstanceData) are pointed into a shared instance buffer
// just before each draw, at the offset of that draw's instances.

#include <cstddef>

#include "engine/backends/gl_api.h"
#include "engine/render/mesh.h"

namespace engine::desktop {

// One drawn copy of a mesh: its model matrix (column-major), colour (linear), and
// (smoothness, emission, receives shadows 0/1, pattern code: the MaterialPattern
// plus its variation as the fraction), and (pattern anchor xyz, seed 0..1).
struct InstanceData {
    float model[16];
    float color[4];
    float params[4];
    float surface[4];
};

class GlMesh {
  public:
    explicit GlMesh(const MeshData& data);
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    // Draws `count` instances starting `firstInstance` records into `instanceBuffer`.
    void drawInstanced(GLuint instanceBuffer, std::size_t firstInstance, int count) const;

  private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine::desktop
