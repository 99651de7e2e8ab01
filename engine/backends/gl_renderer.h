#pragma once
// The OpenGL renderer: the directional light's shadow map, then into a multisampled
// target (RenderSettings::antiAliasing): lit meshes drawn instanced (one draw call
// per mesh kind and pass, whatever the number of renderers or their materials) with
// their procedural surface patterns, hemisphere ambient, blast flashes and fog; the
// sky with its sun and clouds where no mesh is; the particles as soft sprites (smoke
// and dust sorted and blended, fire added). The target is resolved into the window
// and the retained interface drawn over it. Lighting is in linear light, encoded to sRGB per
// fragment. Counts its draw calls into RenderWorld::stats().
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
#include "engine/backends/particle_sprites.h"
#include "engine/backends/scene_target.h"
#include "engine/backends/shadow_map.h"
#include "engine/backends/ui_painter.h"
#include "engine/render/mesh.h"
#include "engine/render/render_world.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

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
    void drawSky(const Mat4& viewProjection);
    // The sky, sun and ambient uniforms every lit program shares.
    void setLook(const GlProgram& program, const Camera& camera, const Light* light) const;
    void setFlashes(const GlProgram& program) const;
    void drawParticles(const Camera& camera, const Mat4& viewProjection, const Light* light,
                       RenderStats& stats);

    std::shared_ptr<DesktopContext> context_;
    bool initialised_ = false;
    bool failed_ = false;
    // The scene program with the surface patterns, and without (built when first
    // asked for).
    const GlProgram* sceneProgram(Engine& engine, bool patterns);
    GlProgram scene_, plainScene_, shadow_, sky_, particle_;
    bool plainSceneTried_ = false;
    std::array<std::unique_ptr<GlMesh>, kMeshKindCount> meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<ParticleSprites> sprites_;
    SceneTarget target_;
    GLuint instanceBuffer_ = 0;
    GLuint emptyVertexArray_ = 0;
    std::size_t instanceCapacity_ = 0;

    // This frame's instances by mesh kind, and where they start in the buffer.
    std::array<std::vector<InstanceData>, kMeshKindCount> sceneInstances_, shadowInstances_;
    std::array<std::size_t, kMeshKindCount> sceneOffset_{}, shadowOffset_{};
    std::vector<InstanceData> staging_;
    // This frame's particles: the blended ones far to near, then the glowing ones.
    std::vector<SpriteInstance> spriteInstances_;
    std::size_t blendedSprites_ = 0;
    struct Flash {
        Vec3 position{0};
        float range = 1;
        Vec3 color{0};  // linear, times intensity
        float strength = 0;
    };
    std::vector<Flash> flashes_;

    UiPainter painter_;
};

}  // namespace engine::desktop
