/*
 * Draws one frame: shadow map, opaque meshes, sky, particles, then the interface on top. collect()
 * turns the scene's renderers and bursts into per-frame instance lists, upload() packs them into
 * GPU buffers and records where each mesh kind starts, and the passes in render() draw from those
 * offsets, so the three must run in that order. ready() builds the GL objects on the first frame
 * that needs them and remembers a failure, after which only the interface is drawn. Each pass
 * relies on GL state left by the one before and restores what it changes for the next.
 */
#include "engine/backends/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/backends/desktop_context.h"
#include "engine/backends/scene_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/lighting_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_world.h"
#include "engine/render/shadow_frustum.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

namespace {

// collect() trims the flash list to this length, and setFlashes() relies on that when it fills its
// fixed arrays.
constexpr std::size_t kMaxFlashes = 4;

// A stable 0..1 seed from where a part's pattern is anchored.
float seedFrom(Vec3 p) {
    // Copies the raw bits instead of converting the value, so anchors that differ by a fraction of
    // a unit still hash differently.
    auto bits = [](float f) {
        std::uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    // Unsigned arithmetic wraps, so large products are well defined. The same anchor gives the
    // same seed in each frame; the anchor (0, 0, 0) gives seed 0.
    std::uint32_t h = bits(p.x) * 73856093u ^ bits(p.y) * 19349663u ^ bits(p.z) * 83492791u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The low 16 bits fit a float exactly: the result runs from 0 to 65535 / 65536, about 0.99998,
    // and never reaches 1.
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// Fills all 28 floats of the record, which starts uninitialised; a field added to InstanceData has
// to be set here too.
InstanceData instance(const Mat4& model, const Material& m, bool receivesShadows, Vec3 anchor) {
    InstanceData d;
    std::memcpy(d.model, glm::value_ptr(model), sizeof d.model);
    Color linear = srgbToLinear(m.color);
    d.color[0] = linear.r;
    d.color[1] = linear.g;
    d.color[2] = linear.b;
    d.color[3] = linear.a;
    d.params[0] = std::clamp(m.smoothness, 0.0f, 1.0f);
    d.params[1] = std::clamp(m.emission, 0.0f, 1.0f);
    d.params[2] = receivesShadows ? 1.0f : 0.0f;
    d.params[3] = patternCode(m);
    d.surface[0] = anchor.x;
    d.surface[1] = anchor.y;
    d.surface[2] = anchor.z;
    d.surface[3] = seedFrom(anchor);
    return d;
}

// glUniform calls act on the program in use, so p.use() must come before any of these helpers. A
// name the program lacks gives location -1, which GL ignores, so one list of settings can serve
// several programs.
void setVec3(const GlProgram& p, const char* name, Vec3 v) {
    glUniform3f(p.uniform(name), v.x, v.y, v.z);
}
// An sRGB colour, in linear light, times `scale`.
void setLinear(const GlProgram& p, const char* name, Color c, float scale = 1.0f) {
    Color l = srgbToLinear(c);
    glUniform3f(p.uniform(name), l.r * scale, l.g * scale, l.b * scale);
}
void setMat4(const GlProgram& p, const char* name, const Mat4& m) {
    // No transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

// Mixes the stored sRGB values; setLinear() converts the result afterwards. With t = 0.45,
// channels 0.8 and 0.4 give 0.62. Alpha is set to 1 whatever the inputs have.
Color mixColor(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

GlRenderer::GlRenderer(std::shared_ptr<DesktopContext> context) : context_(std::move(context)) {}

GlRenderer::~GlRenderer() {
    if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVertexArray_ != 0) glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Runs its setup once, on the first frame that has a camera and a non-empty window. Later calls
// only repeat the outcome: shaders that failed are not built again.
bool GlRenderer::ready(Engine& engine) {
    if (initialised_) return !failed_;
    initialised_ = true;
    std::string error;
    using namespace shaders;
    const char* header = glslHeader(context_->options.openGlEs);
    const std::string common = kLightingCommon;
    // The define has to stand before the pattern code that is compiled under it; sceneProgram()
    // builds the same sources with 0.
    const std::string sceneFragment = std::string("#define SURFACE_PATTERNS 1\n") + common +
                                      kValueNoise + kSurfacePatterns + kSceneFragment;
    const std::string skyFragment = common + kValueNoise + kSkyFragment;
    const std::string particleFragment = common + kParticleFragment;
    scene_ =
        GlProgram::build(header, kInstancedAttributes, kSceneVertex, sceneFragment.c_str(), error);
    // Each program is built only if the one before it succeeded. A valid particle_ therefore means
    // all four are valid, and error holds the message of the first that failed.
    if (scene_.valid())
        shadow_ =
            GlProgram::build(header, kInstancedAttributes, kShadowVertex, kShadowFragment, error);
    if (shadow_.valid())
        sky_ = GlProgram::build(header, "", kSkyVertex, skyFragment.c_str(), error);
    if (sky_.valid())
        particle_ = GlProgram::build(header, "", kParticleVertex, particleFragment.c_str(), error);
    if (!particle_.valid()) {
        engine.log().error("The 3D renderer's shaders do not build (" + error +
                           "); only the interface is drawn.");
        failed_ = true;
        return false;
    }
    // meshes_ is indexed by the value of MeshKind, the same index collect() uses for the instance
    // lists.
    for (int k = 0; k < kMeshKindCount; ++k) {
        meshes_[static_cast<std::size_t>(k)] =
            std::make_unique<GlMesh>(buildMesh(static_cast<MeshKind>(k)));
    }
    // Just a starting size: render() replaces the map when the player's setting asks for another.
    shadowMap_ = std::make_unique<ShadowMap>(kShadowMapSize);
    if (!shadowMap_->complete()) {
        engine.log().warning("The shadow map framebuffer is incomplete; shadows are off.");
    }
    sprites_ = std::make_unique<ParticleSprites>();
    glGenBuffers(1, &instanceBuffer_);
    // A core profile context draws only with a vertex array bound, even when the shader reads no
    // attributes, as for the sky.
    glGenVertexArrays(1, &emptyVertexArray_);
    // glGetString may return null, so each use below has a substitute.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    engine.log().info(std::string("Rendering with ") + (version ? version : "?") + " on " +
                      (renderer ? renderer : "?"));
    RenderDevice& device = engine.system<RenderWorld>().device();
    device.known = true;
    device.renderer = renderer ? renderer : "";
    device.software = isSoftwareRenderer(device.renderer);
    return true;
}

// Never returns null. The plain variant is compiled when first asked for, and only once; if that
// fails, the patterned program stands in for it.
const GlProgram* GlRenderer::sceneProgram(Engine& engine, bool patterns) {
    if (patterns) return &scene_;
    if (!plainSceneTried_) {
        plainSceneTried_ = true;
        std::string error;
        const std::string fragment = std::string("#define SURFACE_PATTERNS 0\n") +
                                     shaders::kLightingCommon + shaders::kValueNoise +
                                     shaders::kSurfacePatterns + shaders::kSceneFragment;
        plainScene_ =
            GlProgram::build(glslHeader(context_->options.openGlEs), shaders::kInstancedAttributes,
                             shaders::kSceneVertex, fragment.c_str(), error);
        if (!plainScene_.valid()) {
            engine.log().warning("The plain scene shader does not build (" + error +
                                 "); surface patterns stay on.");
        }
    }
    return plainScene_.valid() ? &plainScene_ : &scene_;
}

void GlRenderer::collect(Engine& engine) {
    // clear() keeps the vectors' memory, so a steady scene does not allocate again each frame.
    for (auto& v : sceneInstances_) v.clear();
    for (auto& v : shadowInstances_) v.clear();
    spriteInstances_.clear();
    flashes_.clear();
    RenderWorld& world = engine.system<RenderWorld>();
    for (MeshRenderer* r : world.meshRenderers()) {
        InstanceData d = instance(r->transform().localToWorldMatrix(), r->material,
                                  r->receiveShadows, r->patternOrigin());
        auto kind = static_cast<std::size_t>(r->mesh);
        sceneInstances_[kind].push_back(d);
        // A caster is stored twice, because the scene and shadow passes each draw their own
        // contiguous run per mesh kind.
        if (r->castShadows) shadowInstances_[kind].push_back(d);
    }

    Camera* camera = Camera::main(engine);
    Vec3 eye = camera != nullptr ? camera->viewPosition() : Vec3(0);
    struct Blended {
        float distance;
        SpriteInstance sprite;
    };
    std::vector<Blended> blended;
    std::vector<SpriteInstance> glowing;
    for (const ParticleBurst* burst : world.particleBursts()) {
        const bool additive = burst->blend == ParticleBlend::Additive;
        // The shader tells the three blend kinds apart by this number: 1 for additive, 2 for fire,
        // 0 for the rest.
        const float look = additive ? 1.0f : burst->blend == ParticleBlend::Fire ? 2.0f : 0.0f;
        float index = 0;
        for (const Particle& p : burst->particles()) {
            SpriteInstance s{};
            s.centre[0] = p.position.x;
            s.centre[1] = p.position.y;
            s.centre[2] = p.position.z;
            s.centre[3] = std::max(p.size, 0.0f);
            Color c = srgbToLinear(p.color);
            s.color[0] = c.r;
            s.color[1] = c.g;
            s.color[2] = c.b;
            // Alpha is coverage, not light, so it is taken from the particle's own colour and not
            // from the linear one.
            s.color[3] = std::clamp(p.color.a, 0.0f, 1.0f);
            s.sprite[0] = p.rotation;
            s.sprite[1] = look;
            // Gives each particle its own variation. Steps of 0.618034, taken modulo 1, spread
            // neighbours well apart: with seed 0 the first values are 0, 0.618, 0.236 and 0.854;
            // seed 3 shifts them by 0.3.
            s.sprite[2] =
                std::fmod(index * 0.618034f + static_cast<float>(burst->seed) * 0.1f, 1.0f);
            index += 1;
            if (additive) {
                glowing.push_back(s);
            } else {
                Vec3 d = p.position - eye;
                // The squared distance sorts the same way as the distance and saves a square root.
                blended.push_back({glm::dot(d, d), s});
            }
        }
        float flash = burst->flashNow();
        if (flash > 0) {
            Color c = srgbToLinear(burst->flashColor);
            // The range is kept at 0.1 or more. The colour is already scaled by the flash's
            // present strength, which is also stored alone for the sort below.
            flashes_.push_back({burst->origin(), std::max(burst->flashRange, 0.1f),
                                Vec3(c.r, c.g, c.b) * flash, flash});
        }
    }
    // Farthest first, since covering sprites must be blended back to front. Additive ones give the
    // same sum in any order and stay unsorted.
    std::sort(blended.begin(), blended.end(),
              [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    for (const Blended& b : blended) spriteInstances_.push_back(b.sprite);
    // Marks the border in spriteInstances_: sorted blended sprites lie before it and glowing ones
    // after. drawParticles() splits its two draws here.
    blendedSprites_ = blended.size();
    spriteInstances_.insert(spriteInstances_.end(), glowing.begin(), glowing.end());
    // The brightest flashes light the scene.
    std::sort(flashes_.begin(), flashes_.end(),
              [](const Flash& a, const Flash& b) { return a.strength > b.strength; });
    if (flashes_.size() > kMaxFlashes) flashes_.resize(kMaxFlashes);
}

// Packs scene instances by kind, then shadow instances by kind, into one buffer. Offsets count
// records, not bytes: with two kinds holding 3 and 2 scene instances, the scene offsets are 0 and
// 3 and the shadow copies begin at 5.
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

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    std::size_t bytes = staging_.size() * sizeof(InstanceData);
    // Grows to one and a half times the need and shrinks only below a quarter, so small changes
    // keep the size. A record is 112 bytes: 100 records take 11200 bytes and set the capacity to
    // 16800, which then holds until there are more than 150 records or fewer than 38. The floor is
    // 64 records.
    if (bytes > instanceCapacity_ || bytes < instanceCapacity_ / 4) {
        instanceCapacity_ = std::max<std::size_t>(bytes + bytes / 2, 64 * sizeof(InstanceData));
    }
    // Orphan the old contents so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    sprites_->upload(spriteInstances_);
}

// Sends the sky, sun, fog and ambient settings to p, which must be in use. Without a light it uses
// fixed ambient colours, a sun straight overhead and black sunlight.
void GlRenderer::setLook(const GlProgram& p, const Camera& camera, const Light* light) const {
    Color sky = light != nullptr ? light->ambient : Color{0.55f, 0.58f, 0.65f, 1};
    Color ground = light != nullptr ? light->groundAmbient : Color{0.35f, 0.32f, 0.28f, 1};
    setLinear(p, "uSkyTop", camera.skyTop);
    setLinear(p, "uSkyHorizon", camera.skyHorizon);
    // Below the horizon the sky dome shows the horizon's haze over the ground's colour.
    setLinear(p, "uSkyGround", mixColor(camera.skyHorizon, ground, 0.45f));
    // The light's direction points away from the sun, so it is negated here; uLightDirection below
    // keeps the original sense.
    Vec3 toSun = light != nullptr ? -glm::normalize(light->direction()) : Vec3(0, 1, 0);
    setVec3(p, "uSunDirection", toSun);
    setLinear(p, "uSunColor", light != nullptr ? light->color : Color{0, 0, 0, 1},
              light != nullptr ? light->intensity : 0.0f);
    glUniform1f(p.uniform("uExposure"), std::max(camera.exposure, 0.0f));
    setLinear(p, "uSkyAmbient", sky);
    setLinear(p, "uGroundAmbient", ground);
    // Fog counts as on only when its end lies beyond its start; otherwise both ends are sent as 0.
    bool fog = camera.fogEnd > camera.fogStart;
    glUniform2f(p.uniform("uFogRange"), fog ? camera.fogStart : 0.0f, fog ? camera.fogEnd : 0.0f);
    setVec3(p, "uCameraPosition", camera.viewPosition());
    Vec3 lightDirection = light != nullptr ? glm::normalize(light->direction()) : Vec3(0, -1, 0);
    setVec3(p, "uLightDirection", lightDirection);
    setLinear(p, "uLightColor", light != nullptr ? light->color : Color{0, 0, 0, 1},
              light != nullptr ? light->intensity : 0.0f);
}

void GlRenderer::setFlashes(const GlProgram& p) const {
    // Unused entries stay zero, and the arrays are uploaded whole each time, so nothing of an
    // earlier frame's flashes remains in the program.
    float positions[kMaxFlashes * 4] = {};
    float colours[kMaxFlashes * 3] = {};
    for (std::size_t i = 0; i < flashes_.size(); ++i) {
        positions[i * 4 + 0] = flashes_[i].position.x;
        positions[i * 4 + 1] = flashes_[i].position.y;
        positions[i * 4 + 2] = flashes_[i].position.z;
        // The fourth component carries the range, which saves a separate uniform array.
        positions[i * 4 + 3] = flashes_[i].range;
        colours[i * 3 + 0] = flashes_[i].color.x;
        colours[i * 3 + 1] = flashes_[i].color.y;
        colours[i * 3 + 2] = flashes_[i].color.z;
    }
    glUniform1i(p.uniform("uFlashCount"), static_cast<GLint>(flashes_.size()));
    glUniform4fv(p.uniform("uFlashPosition"), static_cast<GLsizei>(kMaxFlashes), positions);
    glUniform3fv(p.uniform("uFlashColor"), static_cast<GLsizei>(kMaxFlashes), colours);
}

void GlRenderer::drawSky(const Mat4& viewProjection) {
    // After the opaque scene, on the far plane: only the pixels nothing else covers
    // are shaded.
    glEnable(GL_DEPTH_TEST);
    // The depth buffer was cleared to the far plane's value; a strict less-than test would reject
    // the sky on uncovered pixels.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    setMat4(sky_, "uInverseViewProjection", glm::inverse(viewProjection));
    glBindVertexArray(emptyVertexArray_);
    // No buffers are bound: the vertex shader has to make the three corners from the vertex number
    // alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes must come back on, because glClear obeys this mask too.
    glDepthMask(GL_TRUE);
}

// Needs the opaque scene's depth in the target: particles are tested against it but write none, so
// they vanish behind walls without cutting holes in each other.
void GlRenderer::drawParticles(const Camera& camera, const Mat4& viewProjection, const Light* light,
                               RenderStats& stats) {
    if (spriteInstances_.empty()) return;
    particle_.use();
    setLook(particle_, camera, light);
    setFlashes(particle_);
    setMat4(particle_, "uViewProjection", viewProjection);
    Quat rotation = camera.viewRotation();
    // The camera's own right and up axes in world space, from which sprites can be spread to face
    // the viewer.
    setVec3(particle_, "uCameraRight", rotation * kRight);
    setVec3(particle_, "uCameraUp", rotation * kUp);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (blendedSprites_ > 0) {
        // Premultiplied: smoke covers by its alpha, flame both covers and glows.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        sprites_->draw(0, static_cast<int>(blendedSprites_));
        ++stats.drawCalls;
    }
    int glowing = static_cast<int>(spriteInstances_.size() - blendedSprites_);
    if (glowing > 0) {
        // Pure addition: glowing sprites brighten what is behind them and never darken it.
        glBlendFunc(GL_ONE, GL_ONE);
        sprites_->draw(blendedSprites_, glowing);
        ++stats.drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    stats.particles = static_cast<int>(spriteInstances_.size());
}

// With no camera, an empty window or shaders that failed, the frame is just the clear colour and
// the interface.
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
    // A clear leaves depth untouched while depth writes are off, so they are switched on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The size test guards the aspect ratio from a division by zero. ready() comes last so that
    // nothing is built before there is something to draw.
    if (camera != nullptr && fb.width > 0 && fb.height > 0 && ready(engine)) {
        RenderWorld& world = engine.system<RenderWorld>();
        collect(engine);
        upload();
        float aspect = static_cast<float>(fb.width) / static_cast<float>(fb.height);
        Mat4 viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();

        Light* light = Light::main(engine);
        LightShadows shadows =
            light != nullptr ? Light::effectiveShadows(light->shadows, engine.quality().shadows)
                             : LightShadows::None;
        // The player's quality: no shadow pass at all, or a map of another size.
        const int mapSize = world.settings().shadowMapSize;
        if (mapSize <= 0) {
            // Only the pass is skipped. The existing map object stays, as the scene pass below
            // still binds it and reads its size.
            shadows = LightShadows::None;
        } else if (std::clamp(mapSize, 256, 4096) != shadowMap_->size()) {
            shadowMap_ = std::make_unique<ShadowMap>(std::clamp(mapSize, 256, 4096));
        }
        // Tested after a possible replacement, since a new size may give an incomplete
        // framebuffer.
        if (!shadowMap_->complete()) shadows = LightShadows::None;
        if (shadows != LightShadows::None) stats.shadowMapSize = shadowMap_->size();
        ShadowFrustum frustum;
        if (shadows != LightShadows::None) {
            // light cannot be null here, because shadows is None without one. The fitted region is
            // centred ahead of the camera so that little of the map is spent behind it: a
            // shadowDistance of 50 puts the centre 25 units ahead and passes 30 as the next
            // argument.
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
            // Pushes the stored depths slightly away from the light, more on steep slopes, so that
            // lit faces do not shadow themselves.
            glPolygonOffset(2.0f, 4.0f);
            shadow_.use();
            setMat4(shadow_, "uLightViewProjection", frustum.viewProjection);
            for (std::size_t k = 0; k < meshes_.size(); ++k) {
                int count = static_cast<int>(shadowInstances_[k].size());
                if (count == 0) continue;
                meshes_[k]->drawInstanced(instanceBuffer_, shadowOffset_[k], count);
                ++stats.shadowDrawCalls;
            }
            // Left on, the offset would shift the depths of the scene pass too.
            glDisable(GL_POLYGON_OFFSET_FILL);
            shadowMap_->setSoft(shadows == LightShadows::Soft);
        }

        // The 3D view can be drawn smaller than the window: 1920 x 1080 at 0.75 becomes 1440 x
        // 810. Values outside 0.5 to 1 are clamped, and a tiny window still gets at least one
        // pixel each way.
        const float scale = std::clamp(world.settings().renderScale, 0.5f, 1.0f);
        const int sceneWidth =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(fb.width) * scale)));
        const int sceneHeight =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(fb.height) * scale)));
        stats.multisamples = target_.prepare(sceneWidth, sceneHeight, world.settings().antiAliasing,
                                             fb.width, fb.height);
        // Read back from the target, so that the statistics and the viewport follow the size it
        // really has.
        stats.sceneWidth = target_.width();
        stats.sceneHeight = target_.height();
        target_.bind();
        glViewport(0, 0, target_.width(), target_.height());
        // The earlier clear touched only the window's framebuffer; the target needs its own, with
        // the same clear colour.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The view mirrors z (the scene's cameras look along +z), which turns the
        // meshes' counter-clockwise triangles clockwise on screen.
        glFrontFace(GL_CW);
        const GlProgram& scene = *sceneProgram(engine, world.settings().surfacePatterns);
        scene.use();
        setLook(scene, *camera, light);
        setFlashes(scene);
        setMat4(scene, "uViewProjection", viewProjection);
        setMat4(scene, "uLightViewProjection", frustum.viewProjection);
        // Tied to the world size of a shadow texel, so it follows the map's resolution: texels of
        // 0.04 units give an offset of 0.06.
        glUniform1f(scene.uniform("uNormalOffset"), frustum.texelWorldSize * 1.5f);
        glUniform1f(scene.uniform("uShadowStrength"),
                    light != nullptr ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f);
        glUniform1i(scene.uniform("uShadowMode"), static_cast<int>(shadows));
        // Sampler value 1 means texture unit 1, and must agree with GL_TEXTURE1 in bindTexture()
        // below.
        glUniform1i(scene.uniform("uShadowMap"), 1);
        // One texel as a fraction of the map's width: 1/2048 for a map of 2048.
        float texel = 1.0f / static_cast<float>(shadowMap_->size());
        glUniform2f(scene.uniform("uShadowTexel"), texel, texel);
        shadowMap_->bindTexture(GL_TEXTURE1);
        for (std::size_t k = 0; k < meshes_.size(); ++k) {
            int count = static_cast<int>(sceneInstances_[k].size());
            if (count == 0) continue;
            meshes_[k]->drawInstanced(instanceBuffer_, sceneOffset_[k], count);
            ++stats.sceneDrawCalls;
            stats.instances += count;
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        // Later texture calls act on the active unit, so unit 0 is selected again for the passes
        // and the interface that follow.
        glActiveTexture(GL_TEXTURE0);
        sky_.use();
        setLook(sky_, *camera, light);
        // The sky goes between meshes and particles. Particles leave no depth behind, so a sky
        // drawn after them would paint over those with open sky behind them.
        drawSky(viewProjection);
        ++stats.drawCalls;
        drawParticles(*camera, viewProjection, light, stats);
        stats.flashes = static_cast<int>(flashes_.size());
        // Returns culling, winding, depth test and program to GL's defaults before the resolve and
        // the interface.
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(0);
        target_.resolve();
        glViewport(0, 0, fb.width, fb.height);
    }
    // Until here drawCalls holds only the sky and particle draws: 1 sky, 2 particle, 5 scene and 4
    // shadow draws make 12. Interface draws are not counted.
    stats.drawCalls += stats.sceneDrawCalls + stats.shadowDrawCalls;

    painter_.paint(engine, *ctx.imgui);
    // Time spent on the CPU, including the interface; the GPU may still be working on the frame.
    stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    // The whole record is replaced, so no figure carries over from the frame before.
    engine.system<RenderWorld>().stats() = stats;
}

}  // namespace engine::desktop
