/*
 * Keeps the player's settings in the preference store and carries them over to the audio listener,
 * renderer, window and camera look. The getters read the store afresh, supplying defaults, and the
 * setters write it and apply the value. applyGraphics takes its quality and render scale from the
 * store, so a new value has to be stored before it is called. start applies what was saved, and
 * update then watches for the render device and for window changes made elsewhere.
 */
#include "game/flow/player_settings.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/device_kind.h"
#include "game/flow/key_bindings.h"
#include "kits/fps/camera_look.h"

namespace {
constexpr const char* kVolume = "volume";
constexpr const char* kQuality = "quality";
constexpr const char* kRenderScale = "renderScale";
constexpr const char* kFullScreen = "fullscreen";
constexpr const char* kVSync = "vsync";
constexpr const char* kInvertLook = "invertLook";
}  // namespace

void PlayerSettings::start() {
    Bindings(engine());  // loads the stored bindings, walking keys included
    // The scene's adaptation has run: its shadows are what a reset returns to.
    adaptedShadows_ = engine().quality().shadows;
    engine::audioListener(engine()).gain = volume();
    applyGraphics();
    // Without a stored choice the engine's current value stays; the getter's default is not forced
    // on it. Full screen below follows the same rule.
    if (desktop() && engine().prefs().hasKey(kVSync)) engine().quality().vSync = vsync();
    if (fullScreenAvailable() && engine().prefs().hasKey(kFullScreen))
        engine().screen().fullScreen = fullScreen();
    // Read after the stored mode is applied, so update does not take that change for one made by
    // the player.
    fullScreenSeen_ = engine().screen().fullScreen;
    SetInvertLook(invertLook());
}

void PlayerSettings::update() {
    // F11 (or the browser) changed the window: remember it.
    if (fullScreenAvailable() && engine().screen().fullScreen != fullScreenSeen_) {
        fullScreenSeen_ = engine().screen().fullScreen;
        engine().prefs().setInt(kFullScreen, fullScreenSeen_ ? 1 : 0);
    }
    const engine::RenderDevice& device = engine().system<engine::RenderWorld>().device();
    // Until the device is known neither the log line nor the hints are touched.
    if (!device.known) return;
    // deviceSeen_ limits this to once per component, while SettingsNotes outlives the component
    // and limits the log line to once per run.
    if (!deviceSeen_) {
        deviceSeen_ = true;
        applyGraphics();  // Auto depends on the device
        SettingsNotes& notes = engine().system<SettingsNotes>();
        if (device.software && !notes.softwareRendererNoted) {
            notes.softwareRendererNoted = true;
            engine().log().info("Software renderer (" + device.renderer +
                                "): the graphics quality Low draws much faster.");
        }
    }
    // With no choice made the engine's defaults are in use, which count as High here, so the hint
    // shows. Passing true resolves Auto as on a software renderer; that is enough because low only
    // matters together with device.software.
    const bool low =
        resolveQuality(quality().value_or(GraphicsQuality::High), true) == GraphicsQuality::Low;
    for (const engine::ObjectRef& ref : softwareHints) {
        engine::GameObject* hint = ref.get();
        if (hint != nullptr && hint->activeSelf() != (device.software && !low))
            hint->setActive(device.software && !low);
    }
}

void PlayerSettings::applyGraphics() {
    engine::RenderWorld& world = engine().system<engine::RenderWorld>();
    const std::optional<GraphicsQuality> chosen = quality();
    // With no stored quality the default knobs apply. Auto is resolved again on each call, so the
    // result can change once the device is known.
    const QualityKnobs knobs =
        chosen ? qualityKnobs(resolveQuality(*chosen, world.device().software)) : QualityKnobs{};
    engine::RenderSettings& settings = world.settings();
    settings.antiAliasing = knobs.antiAliasing;
    settings.shadowMapSize = knobs.shadowMapSize;
    settings.surfacePatterns = knobs.surfacePatterns;
    settings.particleShare = knobs.particleShare;
    settings.renderScale = renderScale();
    if (chosen) {
        // A chosen quality overrides the scene's adaptation: a shadow map size of 0 turns shadows
        // off, and a larger one turns them all on.
        engine().quality().shadows =
            knobs.shadowMapSize > 0 ? engine::ShadowQuality::All : engine::ShadowQuality::Disable;
    } else {
        engine().quality().shadows = adaptedShadows_;
    }
}

void PlayerSettings::SetVolume(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    engine().prefs().setFloat(kVolume, value);
    engine::audioListener(engine()).gain = value;
}

// Choosing a quality also replaces the stored render scale with that quality's own. A later
// SetRenderScale changes the scale alone and leaves the quality as chosen.
void PlayerSettings::SetQuality(GraphicsQuality value) {
    engine().prefs().setString(kQuality, qualityName(value));
    const bool software = engine().system<engine::RenderWorld>().device().software;
    engine().prefs().setFloat(kRenderScale,
                              qualityKnobs(resolveQuality(value, software)).renderScale);
    applyGraphics();
}

void PlayerSettings::SetRenderScale(float value) {
    // Clamped before storing: 0.3 is kept as 0.5.
    engine().prefs().setFloat(kRenderScale, std::clamp(value, 0.5f, 1.0f));
    applyGraphics();
}

void PlayerSettings::SetFullScreen(bool on) {
    if (!fullScreenAvailable()) return;
    engine().prefs().setInt(kFullScreen, on ? 1 : 0);
    engine().screen().fullScreen = on;
    // Marks the change as known, so update does not handle it as one from outside.
    fullScreenSeen_ = on;
}

void PlayerSettings::SetVSync(bool on) {
    if (!desktop()) return;
    engine().prefs().setInt(kVSync, on ? 1 : 0);
    engine().quality().vSync = on;
}

void PlayerSettings::SetInvertLook(bool on) {
    engine().prefs().setInt(kInvertLook, on ? 1 : 0);
    // Without a camera look the choice is still stored, and the next scene that has one picks it
    // up in start.
    if (kits::fps::CameraLook* look = cameraLook.get()) look->invertY = on;
}

void PlayerSettings::Quit() {
    engine().log().info("Quit from the menu");
    engine().app().quit();
}

void PlayerSettings::ResetToDefaults() {
    engine::PreferenceStore& prefs = engine().prefs();
    // The keys go first: applyGraphics below then finds no quality and returns to the adapted
    // shadows and a scale of 1. The other values are set directly because the setters would write
    // the keys back.
    for (const char* key : {kVolume, kQuality, kRenderScale, kFullScreen, kVSync, kInvertLook})
        prefs.deleteKey(key);
    engine::audioListener(engine()).gain = kDefaultVolume;
    applyGraphics();
    // Matches the default of 1 in vsync().
    if (desktop()) engine().quality().vSync = true;
    if (fullScreenAvailable()) {
        engine().screen().fullScreen = false;
        fullScreenSeen_ = false;
    }
    if (kits::fps::CameraLook* look = cameraLook.get()) look->invertY = false;
    if (desktop()) Bindings(engine()).reset();
}

float PlayerSettings::volume() const {
    // Clamped on reading too, so a stored 1.7 gives 1.
    return std::clamp(engine().prefs().getFloat(kVolume, kDefaultVolume), 0.0f, 1.0f);
}

std::optional<GraphicsQuality> PlayerSettings::quality() const {
    // A missing key means that the player has not chosen, which applyGraphics treats differently
    // from every named quality.
    if (!engine().prefs().hasKey(kQuality)) return std::nullopt;
    return qualityFromName(engine().prefs().getString(kQuality));
}

float PlayerSettings::renderScale() const {
    return std::clamp(engine().prefs().getFloat(kRenderScale, 1.0f), 0.5f, 1.0f);
}

bool PlayerSettings::fullScreen() const {
    // Any stored number other than 1 counts as off.
    return engine().prefs().getInt(kFullScreen, 0) == 1;
}

bool PlayerSettings::vsync() const {
    return engine().prefs().getInt(kVSync, 1) == 1;
}

bool PlayerSettings::invertLook() const {
    return engine().prefs().getInt(kInvertLook, 0) == 1;
}

bool PlayerSettings::desktop() const {
    // A browser on a computer is not desktop here, though fullScreenAvailable() is true for it.
    return !IsMobileDevice() && engine().app().platform != engine::RuntimePlatform::WebGLPlayer;
}

bool PlayerSettings::fullScreenAvailable() const {
    return !IsMobileDevice();
}

void PlayerSettings::remapRefs(const engine::RefRemapper& remap) {
    remap(cameraLook);
    remap(softwareHints);
}
