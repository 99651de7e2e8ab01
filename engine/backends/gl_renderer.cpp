#include "engine/backends/gl_renderer.h"

#include <chrono>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/desktop_context.h"
#include "engine/backends/scene_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_world.h"
#include "engine/render/shadow_frustum.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

namespace {

InstanceData instance(const Mat4& model, Color color, float smoothness, float emission,
                      bool receivesShadows) {
    InstanceData d;
    std::memcpy(d.model, glm::value_ptr(model), sizeof d.model);
    d.color[0] = color.r;
    d.color[1] = color.g;
    d.color[2] = color.b;
    d.color[3] = color.a;
    d.params[0] = smoothness;
    d.params[1] = emission;
    d.params[2] = receivesShadows ? 1.0f : 0.0f;
    d.params[3] = 0;
    return d;
}

void setVec3(const GlProgram& p, const char* name, Vec3 v) {
    glUniform3f(p.uniform(name), v.x, v.y, v.z);
}
void setColor(const GlProgram& p, const char* name, Color c, float scale = 1.0f) {
    glUniform3f(p.uniform(name), c.r * scale, c.g * scale, c.b * scale);
}
void setMat4(const GlProgram& p, const char* name, const Mat4& m) {
    glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

GlRenderer::GlRenderer(std::shared_ptr<DesktopContext> context) : context_(std::move(context)) {}

GlRenderer::~GlRenderer() {
    if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVertexArray_ != 0) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool GlRenderer::ready(Engine& engine) {
    if (initialised_) return !failed_;
    initialised_ = true;
    std::string error;
    using namespace shaders;
    const char* header = glslHeader(context_->options.openGlEs);
    scene_ = GlProgram::build(header, kInstancedAttributes, kSceneVertex, kSceneFragment, error);
    if (scene_.valid())
        shadow_ =
            GlProgram::build(header, kInstancedAttributes, kShadowVertex, kShadowFragment, error);
    if (shadow_.valid()) sky_ = GlProgram::build(header, "", kSkyVertex, kSkyFragment, error);
    if (!sky_.valid()) {
        engine.log().error("The 3D renderer's shaders do not build (" + error +
                           "); only the interface is drawn.");
        failed_ = true;
        return false;
    }
    for (int k = 0; k < kMeshKindCount; ++k) {
        meshes_[static_cast<std::size_t>(k)] =
            std::make_unique<GlMesh>(buildMesh(static_cast<MeshKind>(k)));
    }
    shadowMap_ = std::make_unique<ShadowMap>(kShadowMapSize);
    if (!shadowMap_->complete()) {
        engine.log().warning("The shadow map framebuffer is incomplete; shadows are off.");
    }
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVertexArray_);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    engine.log().info(std::string("Rendering with ") + (version ? version : "?") + " on " +
                      (renderer ? renderer : "?"));
    return true;
}

void GlRenderer::collect(Engine& engine) {
    for (auto& v : sceneInstances_) v.clear();
    for (auto& v : shadowInstances_) v.clear();
    particleInstances_.clear();
    RenderWorld& world = engine.system<RenderWorld>();
    for (const MeshRenderer* r : world.meshRenderers()) {
        const Material& m = r->material;
        InstanceData d = instance(r->transform().localToWorldMatrix(), m.color, m.smoothness,
                                  m.emission, r->receiveShadows);
        auto kind = static_cast<std::size_t>(r->mesh);
        sceneInstances_[kind].push_back(d);
        if (r->castShadows) shadowInstances_[kind].push_back(d);
    }
    for (const ParticleBurst* burst : world.particleBursts()) {
        for (const Particle& p : burst->particles()) {
            Mat4 model = glm::scale(glm::translate(Mat4(1.0f), p.position), Vec3(p.size));
            particleInstances_.push_back(instance(model, p.color, 0, 1, false));
        }
    }
}

void GlRenderer::upload() {
    staging_.clear();
    for (std::size_t k = 0; k < sceneInstances_.size(); ++k) {
        sceneOffset_[k] = staging_.size();
        staging_.insert(staging_.end(), sceneInstances_[k].begin(), sceneInstances_[k].end());
    }
    for (std::size_t k = 0; k < shadowInstances_.size(); ++k) {
        shadowOffset_[k] = staging_.size();
        staging_.insert(staging_.end(), shadowInstances_[k].begin(), shadowInstances_[k].end());
    }
    particleOffset_ = staging_.size();
    staging_.insert(staging_.end(), particleInstances_.begin(), particleInstances_.end());

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    std::size_t bytes = staging_.size() * sizeof(InstanceData);
    if (bytes > instanceCapacity_ || bytes < instanceCapacity_ / 4) {
        instanceCapacity_ = std::max<std::size_t>(bytes + bytes / 2, 64 * sizeof(InstanceData));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
    } else {
        // Orphan the old contents so the driver need not wait for last frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlRenderer::drawSky(const Camera& camera, const Mat4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.use();
    setMat4(sky_, "uInverseViewProjection", glm::inverse(viewProjection));
    setColor(sky_, "uSkyTop", camera.skyTop);
    setColor(sky_, "uSkyHorizon", camera.skyHorizon);
    setColor(sky_, "uGround", camera.skyHorizon, 0.55f);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderer::render(Engine& engine) {
    auto started = std::chrono::steady_clock::now();
    DesktopContext& ctx = *context_;
    PixelSize fb = ctx.window->framebufferSize();
    ctx.imgui->beginFrame(engine, fb);

    RenderStats stats;
    stats.frame = engine.time().frameCount;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, fb.width, fb.height);
    Camera* camera = Camera::main(engine);
    Color clear = camera != nullptr ? camera->skyHorizon : Color{0, 0, 0, 1};
    glClearColor(clear.r, clear.g, clear.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera != nullptr && fb.width > 0 && fb.height > 0 && ready(engine)) {
        collect(engine);
        upload();
        float aspect = static_cast<float>(fb.width) / static_cast<float>(fb.height);
        Mat4 viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();

        Light* light = Light::main(engine);
        LightShadows shadows =
            light != nullptr ? Light::effectiveShadows(light->shadows, engine.quality().shadows)
                             : LightShadows::None;
        if (!shadowMap_->complete()) shadows = LightShadows::None;
        ShadowFrustum frustum;
        if (shadows != LightShadows::None) {
            float reach = std::max(light->shadowDistance, 1.0f);
            Vec3 forward = camera->viewRotation() * kForward;
            frustum = fitShadowFrustum(light->direction(),
                                       camera->viewPosition() + forward * (reach * 0.5f),
                                       reach * 0.6f, shadowMap_->size());
            shadowMap_->bindForDrawing();
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            // The light's view is not mirrored: counter-clockwise faces face it. Only
            // those are drawn, which halves the work of closed meshes.
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(GL_CCW);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(2.0f, 4.0f);
            shadow_.use();
            setMat4(shadow_, "uLightViewProjection", frustum.viewProjection);
            for (std::size_t k = 0; k < meshes_.size(); ++k) {
                int count = static_cast<int>(shadowInstances_[k].size());
                if (count == 0) continue;
                meshes_[k]->drawInstanced(instanceBuffer_, shadowOffset_[k], count);
                ++stats.shadowDrawCalls;
            }
            glDisable(GL_POLYGON_OFFSET_FILL);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, fb.width, fb.height);
            shadowMap_->setSoft(shadows == LightShadows::Soft);
        }

        drawSky(*camera, viewProjection);
        ++stats.drawCalls;

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The view mirrors z (the scene's cameras look along +z), which turns the
        // meshes' counter-clockwise triangles clockwise on screen.
        glFrontFace(GL_CW);
        scene_.use();
        setMat4(scene_, "uViewProjection", viewProjection);
        setMat4(scene_, "uLightViewProjection", frustum.viewProjection);
        glUniform1f(scene_.uniform("uNormalOffset"), frustum.texelWorldSize * 1.5f);
        Vec3 lightDirection =
            light != nullptr ? glm::normalize(light->direction()) : Vec3(0, -1, 0);
        setVec3(scene_, "uLightDirection", lightDirection);
        setColor(scene_, "uLightColor", light != nullptr ? light->color : Color{0, 0, 0, 1},
                 light != nullptr ? light->intensity : 0.0f);
        setColor(scene_, "uAmbient",
                 light != nullptr ? light->ambient : Color{0.6f, 0.6f, 0.65f, 1});
        glUniform1f(scene_.uniform("uShadowStrength"),
                    light != nullptr ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f);
        glUniform1i(scene_.uniform("uShadowMode"), static_cast<int>(shadows));
        glUniform1i(scene_.uniform("uShadowMap"), 1);
        float texel = 1.0f / static_cast<float>(shadowMap_->size());
        glUniform2f(scene_.uniform("uShadowTexel"), texel, texel);
        setVec3(scene_, "uCameraPosition", camera->viewPosition());
        setColor(scene_, "uFogColor", camera->skyHorizon);
        bool fog = camera->fogEnd > camera->fogStart;
        glUniform2f(scene_.uniform("uFogRange"), fog ? camera->fogStart : 1e30f,
                    fog ? camera->fogEnd : 2e30f);
        shadowMap_->bindTexture(GL_TEXTURE1);
        for (std::size_t k = 0; k < meshes_.size(); ++k) {
            int count = static_cast<int>(sceneInstances_[k].size());
            if (count == 0) continue;
            meshes_[k]->drawInstanced(instanceBuffer_, sceneOffset_[k], count);
            ++stats.sceneDrawCalls;
            stats.instances += count;
        }
        if (!particleInstances_.empty()) {
            meshes_[static_cast<std::size_t>(MeshKind::Box)]->drawInstanced(
                instanceBuffer_, particleOffset_, static_cast<int>(particleInstances_.size()));
            stats.particles = static_cast<int>(particleInstances_.size());
            ++stats.drawCalls;
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(0);
    }
    stats.drawCalls += stats.sceneDrawCalls + stats.shadowDrawCalls;

    painter_.paint(engine, *ctx.imgui);
    stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    engine.system<RenderWorld>().stats() = stats;
}

}  // namespace engine::desktop
