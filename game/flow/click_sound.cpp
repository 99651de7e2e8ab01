/*
 * Hooks a listener onto the scene's buttons once, at start; buttons created later get none.
 */
#include "game/flow/click_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/button.h"

void ClickSound::start() {
    // Held as a Ref, not a bare pointer, so a click after the component is gone does nothing.
    engine::Ref<ClickSound> self(this);
    for (engine::Button* button : engine().findObjectsOfType<engine::Button>(true)) {
        button->onClick.addListener([self] {
            ClickSound* sound = self.get();
            if (sound == nullptr) return;
            ++sound->clicks_;
            if (engine::AudioSource* s = sound->source.get()) s->play();
        });
    }
}

void ClickSound::remapRefs(const engine::RefRemapper& remap) {
    remap(source);
}
