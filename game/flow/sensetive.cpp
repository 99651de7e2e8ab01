/*
 * Keeps one sensitivity number in step between the slider, the camera look and the stored
 * preference.
 */
#include "game/flow/sensetive.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"

void Sensetive::start() {
    // The listener holds a checked reference, so a slider that outlives this component calls
    // nothing.
    engine::Ref<Sensetive> self(this);
    if (volumeSlider) {
        volumeSlider->onValueChanged.addListener([self](float value) {
            if (self) self->OnVolumeSliderValueChanged(value);
        });
    }
    if (engine().prefs().hasKey("sensa")) {
        sensetive = engine().prefs().getFloat("sensa", sensetive);
    }
    if (volumeSlider) volumeSlider->setValue(sensetive);
    // Set directly as well, because a slider already standing at the value raises no event to pass
    // it on.
    if (camera) camera->sensitivity = sensetive;
}

void Sensetive::OnVolumeSliderValueChanged(float value) {
    sensetive = value;
    if (camera) camera->sensitivity = value;
    engine().prefs().setFloat("sensa", value);
}

void Sensetive::remapRefs(const engine::RefRemapper& remap) {
    remap(volumeSlider);
    remap(camera);
}
