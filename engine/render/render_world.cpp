/*
 * Keeps the mesh renderer list and the index stored in each entry in step, so leaving needs no
 * search, and recognises software rasterisers by name.
 */
#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"

namespace engine {

void RenderWorld::add(MeshRenderer& r) {
    if (r.registryIndex_ != MeshRenderer::kUnregistered) return;
    r.registryIndex_ = meshRenderers_.size();
    meshRenderers_.push_back(&r);
}

void RenderWorld::remove(MeshRenderer& r) {
    std::size_t i = r.registryIndex_;
    // Comparing the pointer as well turns away an index that belongs to another list, and a
    // repeated remove does nothing.
    if (i >= meshRenderers_.size() || meshRenderers_[i] != &r) return;
    // Removing B from A, B, C, D leaves A, D, C, with D's index now 1.
    meshRenderers_[i] = meshRenderers_.back();
    meshRenderers_[i]->registryIndex_ = i;
    meshRenderers_.pop_back();
    // Must follow the index update above, which writes i back into r when r is itself the last
    // entry.
    r.registryIndex_ = MeshRenderer::kUnregistered;
}

void RenderWorld::onComponentDestroyed(Component& component) {
    // Components leave in onDisable; this catches one whose own hook was overridden.
    if (auto* c = dynamic_cast<Camera*>(&component)) remove(*c);
    if (auto* r = dynamic_cast<MeshRenderer*>(&component)) remove(*r);
    if (auto* l = dynamic_cast<Light*>(&component)) remove(*l);
    if (auto* p = dynamic_cast<ParticleBurst*>(&component)) remove(*p);
}

}  // namespace engine

namespace engine {

bool isSoftwareRenderer(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace engine
