/*
 * Lists the renderer in the RenderWorld while it is enabled and fixes its pattern anchor on first
 * request.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

namespace engine {

void MeshRenderer::onEnable() {
    engine().system<RenderWorld>().add(*this);
}

Vec3 MeshRenderer::patternOrigin() {
    // A separate flag is needed because the zero vector is itself a valid position.
    if (!hasPatternOrigin_) {
        patternOrigin_ = transform().position();
        hasPatternOrigin_ = true;
    }
    return patternOrigin_;
}

void MeshRenderer::onDisable() {
    engine().system<RenderWorld>().remove(*this);
}

}  // namespace engine
