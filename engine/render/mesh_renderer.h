#pragma once
// Draws one of the meshes made in code (mesh.h) at its object's transform with a
// material. Renderers of the same mesh kind are drawn together in one instanced
// draw call per pass, whatever their materials, so thousands of boxes stay cheap.

#include <cstddef>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RenderWorld;

class MeshRenderer : public Cloneable<MeshRenderer> {
  public:
    MeshKind mesh = MeshKind::Box;
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, Material look = {})
        : mesh(kind), material(std::move(look)) {}
    MeshRenderer(const MeshRenderer& other)
        : Cloneable<MeshRenderer>(other),
          mesh(other.mesh),
          material(other.material),
          castShadows(other.castShadows),
          receiveShadows(other.receiveShadows) {}

    // Where the surface pattern (bricks, boards, tiles) is anchored: the object's
    // world position the first time this is asked (the renderer asks when it first
    // draws the part). The pattern is laid out in the part's own axes from there, so
    // the bricks of neighbouring frozen parts line up as one wall, and a part the blast
    // throws keeps its bricks instead of sliding through them. A copy anchors afresh.
    Vec3 patternOrigin();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderWorld;
    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);
    std::size_t registryIndex_ = kUnregistered;
    Vec3 patternOrigin_{0};
    bool hasPatternOrigin_ = false;
};

}  // namespace engine
