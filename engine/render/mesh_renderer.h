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

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderWorld;
    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);
    std::size_t registryIndex_ = kUnregistered;
};

}  // namespace engine
