#pragma once
// The OpenGL renderer: sky gradient, the directional light's shadow map, lit meshes
// drawn instanced (one draw call per mesh kind and pass, whatever the number of
// renderers or their materials), particle bursts, then the retained interface.
// Counts its draw calls into RenderWorld::stats().
//
// GL objects are made on the first frame, with the window's context current; a
// shader that does not compile is an error line and the frame shows the interface
// only.

#include <array>
#include <memory>
#include <vector>

#include "engine/app/backends.h"
#include "engine/backends/gl_mesh.h"
#include "engine/backends/gl_program.h"
#include "engine/backends/shadow_map.h"
#include "engine/backends/ui_painter.h"
#include "engine/render/mesh.h"

namespace engine {
class Camera;
}

namespace engine::desktop {

struct DesktopContext;

class GlRenderer : public RenderBackend {
  public:
    static constexpr int kShadowMapSize = 2048;

    explicit GlRenderer(std::shared_ptr<DesktopContext> context);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    void render(Engine& engine) override;

  private:
    bool ready(Engine& engine);
    void collect(Engine& engine);
    // Uploads every instance list into the instance buffer and notes where each starts.
    void upload();
    void drawSky(const Camera& camera, const Mat4& viewProjection);

    std::shared_ptr<DesktopContext> context_;
    bool initialised_ = false;
    bool failed_ = false;
    GlProgram scene_, shadow_, sky_;
    std::array<std::unique_ptr<GlMesh>, kMeshKindCount> meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    GLuint instanceBuffer_ = 0;
    GLuint emptyVertexArray_ = 0;
    std::size_t instanceCapacity_ = 0;

    // This frame's instances by mesh kind, and where they start in the buffer.
    std::array<std::vector<InstanceData>, kMeshKindCount> sceneInstances_, shadowInstances_;
    std::vector<InstanceData> particleInstances_;
    std::array<std::size_t, kMeshKindCount> sceneOffset_{}, shadowOffset_{};
    std::size_t particleOffset_ = 0;
    std::vector<InstanceData> staging_;

    UiPainter painter_;
};

}  // namespace engine::desktop
