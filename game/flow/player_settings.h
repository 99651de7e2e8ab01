#pragma once
// PlayerSettings: applies and remembers the settings of the settings panel, in every
// scene that has one (the menu, the levels, the sandbox). Each has a preference key of
// its own, read when the scene starts and written on every change:
//
//   "volume"      float 0..1   the player's gain on top of the listener volume (the
//                              sound switch, scene changes and the SDK's pause keep
//                              writing the listener volume itself)
//   "quality"     text         Low, Medium, High or Auto; absent until the player
//                              chooses one, and until then the renderer keeps the
//                              engine's defaults and the shadows stay as the scene's
//                              device adaptation set them
//   "renderScale" float 0.5..1 the 3D scene's share of the window (the interface is
//                              always at full size)
//   "fullscreen"  int 0 or 1   desktop only; F11 changes it too
//   "vsync"       int 0 or 1   desktop only
//   "invertLook"  int 0 or 1   up and down swapped for `cameraLook`
//   "bindings"                 see key_bindings.h
//
// A chosen quality is applied after the device adaptation (the component starts
// after DeviceType: create it after the scene's adaptation object). Auto is settled
// once the renderer has named its device: Low on a software renderer. On a software
// renderer the first PlayerSettings to notice says once per run in the log that Low
// is faster, and `softwareHints` (the menu's small hint, the panel's) are shown while
// the quality in use is not Low.

#include <optional>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/flow/graphics_quality.h"

namespace kits::fps {
class CameraLook;
}

class PlayerSettings : public engine::Cloneable<PlayerSettings> {
  public:
    static constexpr float kDefaultVolume = 1.0f;

    engine::Ref<kits::fps::CameraLook> cameraLook;  // may be unset (the menu)
    std::vector<engine::ObjectRef> softwareHints;

    void SetVolume(float volume);
    void SetQuality(GraphicsQuality quality);
    void SetRenderScale(float scale);
    void SetFullScreen(bool on);
    void SetVSync(bool on);
    void SetInvertLook(bool on);
    // Ends the run (the menu's Quit button, desktop only).
    void Quit();
    // Every setting of the panel back to its default (the keys go, the bindings too).
    void ResetToDefaults();

    float volume() const;
    std::optional<GraphicsQuality> quality() const;
    float renderScale() const;
    bool fullScreen() const;
    bool vsync() const;
    bool invertLook() const;

    // Settings that exist on this platform: window, vertical sync, key bindings and
    // quitting are the desktop's; full screen also the browser's.
    bool desktop() const;
    bool fullScreenAvailable() const;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override;

  private:
    void applyGraphics();

    engine::ShadowQuality adaptedShadows_ = engine::ShadowQuality::All;
    bool deviceSeen_ = false;
    bool fullScreenSeen_ = false;
};

// What is said once per run, kept by the engine as a system.
struct SettingsNotes : engine::EngineSystem {
    explicit SettingsNotes(engine::Engine&) {}
    bool softwareRendererNoted = false;
};
