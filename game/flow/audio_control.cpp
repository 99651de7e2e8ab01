/*
 * Applies the on/off sound setting to the button picture, the listener's volume and the
 * preferences in one step, at start and on every toggle.
 */
#include "game/flow/audio_control.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/image.h"
#include "game/flow/open_address.h"

void AudioControl::start() {
    SetAudio(engine().prefs().getInt("sound", 1) == 1);
}

void AudioControl::SetAudio(bool isOn) {
    if (audioButton) {
        // A missing or non-Image graphic skips only the picture; volume and setting still change.
        if (auto* image = dynamic_cast<engine::Image*>(audioButton->resolvedTargetGraphic())) {
            image->sprite = isOn ? audioOn : audioOff;
        }
    }
    engine::audioListener(engine()).volume = isOn ? 1.0f : 0.0f;
    engine().prefs().setInt("sound", isOn ? 1 : 0);
}

void AudioControl::ToggleSound() {
    // A stored value other than 1 counts as off, so toggling it gives 1.
    SetAudio(engine().prefs().getInt("sound", 1) != 1);
}

void AudioControl::OpenURL(std::string a) {
    OpenAddress(engine(), a);
}

void AudioControl::remapRefs(const engine::RefRemapper& remap) {
    remap(audioButton);
}
