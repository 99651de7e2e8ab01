#pragma once
// The scene's drawable state, kept by the engine as a system
// (engine.system<RenderWorld>()): every enabled camera, mesh renderer, light and
// particle burst in the order they were enabled, and what the renderer reported
// about the last frame it drew. Components register themselves when they are
// enabled and leave when they are disabled or destroyed, so a renderer walks short
// lists instead of the whole scene. Headless runs keep the same lists.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine_system.h"

namespace engine {

class Engine;
class Camera;
class MeshRenderer;
class Light;
class ParticleBurst;

// Engine-wide picture settings (they outlast scenes; a scene's own look, sky and fog,
// lives on its camera and its light).
struct RenderSettings {
    // Multisample anti-aliasing: samples per pixel (1: off). The renderer uses the
    // largest power of two the device allows up to this.
    int antiAliasing = 4;
    // Draw the materials' surface patterns (bricks, boards, tiles, glass, char);
    // false draws every part plain in its colour, which software renderers draw
    // much faster.
    bool surfacePatterns = true;
    // Side of the directional light's shadow map in texels; 0 draws no shadows at all
    // (on top of the engine's shadow quality, which can only turn them off too).
    int shadowMapSize = 2048;
    // The 3D scene is drawn at this share of the window's size (0.5 to 1) and
    // stretched to it; the interface is always drawn at the window's full size.
    float renderScale = 1.0f;
    // Share of each particle burst's particles that are thrown (0 to 1; a burst keeps
    // at least one).
    float particleShare = 1.0f;
};

// What the renderer found out about the graphics device (headless: nothing).
struct RenderDevice {
    bool known = false;
    std::string renderer;   // GL_RENDERER
    bool software = false;  // a software rasteriser (llvmpipe, softpipe, swrast)
};

// Whether a GL_RENDERER string names a software rasteriser.
bool isSoftwareRenderer(std::string_view renderer);

// Counted by the renderer for each frame it draws.
struct RenderStats {
    std::int64_t frame = 0;      // the engine frame the numbers belong to
    int drawCalls = 0;           // every draw call: scene, shadows, sky, particles, interface
    int sceneDrawCalls = 0;      // mesh renderers in the camera pass
    int shadowDrawCalls = 0;     // mesh renderers in the shadow pass
    int interfaceDrawCalls = 0;  // retained interface and immediate GUI
    int instances = 0;           // mesh renderers drawn in the camera pass
    int particles = 0;
    double cpuMilliseconds = 0;  // time spent in the renderer on the CPU this frame
    int multisamples = 1;        // anti-aliasing samples per pixel the scene was drawn with
    int sceneWidth = 0;          // the size the 3D scene was drawn at (render scale)
    int sceneHeight = 0;
    int shadowMapSize = 0;  // 0: no shadow pass
    int flashes = 0;        // blast flashes lighting the scene
};

class RenderWorld : public EngineSystem {
  public:
    explicit RenderWorld(Engine&) {}

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleBurst*>& particleBursts() const { return bursts_; }

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    RenderDevice& device() { return device_; }
    const RenderDevice& device() const { return device_; }

    RenderStats& stats() { return stats_; }
    const RenderStats& stats() const { return stats_; }

    // Used by the components themselves.
    void add(Camera& c) { cameras_.push_back(&c); }
    void add(MeshRenderer& r);
    void add(Light& l) { lights_.push_back(&l); }
    void add(ParticleBurst& p) { bursts_.push_back(&p); }
    void remove(Camera& c) { erase(cameras_, &c); }
    void remove(MeshRenderer& r);  // constant time: the renderers' order does not matter
    void remove(Light& l) { erase(lights_, &l); }
    void remove(ParticleBurst& p) { erase(bursts_, &p); }

    void onComponentDestroyed(Component& component) override;

  private:
    template <class T>
    static void erase(std::vector<T*>& list, T* item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == item) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleBurst*> bursts_;
    RenderSettings settings_;
    RenderDevice device_;
    RenderStats stats_;
};

}  // namespace engine
