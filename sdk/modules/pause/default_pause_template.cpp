/*
 * Pause() overwrites time and audio and records the enabled flag of each event system; Resume()
 * undoes this from the base class's buffers and that record. It depends on the base class filling
 * the buffers before Pause() and calling the two in turn.
 */
#include "sdk/modules/pause/default_pause_template.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "engine/ui/event_system.h"

namespace vendrik::QuorviGames::CoreModules {

void DefaultPauseTemplate::Pause() {
    engine::Engine& engine = Engine();
    engine.time().setTimeScale(0);
    engine::AudioListener& listener = engine::audioListener(engine);
    listener.volume = 0;
    listener.pause = true;
    for (engine::EventSystem* eventSystem :
         engine.findObjectsOfType<engine::EventSystem>(/*includeInactive=*/true)) {
        // The flag has to be read before the system is switched off on the next line.
        eventSystemsBuffer_.emplace_back(engine::Ref<engine::EventSystem>(eventSystem),
                                         eventSystem->enabled());
        eventSystem->setEnabled(false);
    }
}

void DefaultPauseTemplate::Resume() {
    engine::Engine& engine = Engine();
    engine.time().setTimeScale(TimeScaleBuffer());
    engine::AudioListener& listener = engine::audioListener(engine);
    listener.volume = AudioVolumeBuffer();
    listener.pause = AudioPauseBuffer();
    // Starts from the systems that exist now, so a recorded one that is gone is not touched.
    for (engine::EventSystem* eventSystem :
         engine.findObjectsOfType<engine::EventSystem>(/*includeInactive=*/true)) {
        for (const auto& [recorded, wasEnabled] : eventSystemsBuffer_) {
            if (recorded.get() == eventSystem) {
                eventSystem->setEnabled(wasEnabled);
                break;
            }
        }
    }
    // A leftover entry would be matched first after the next pause and restore an outdated flag.
    eventSystemsBuffer_.clear();
}

}  // namespace vendrik::QuorviGames::CoreModules
