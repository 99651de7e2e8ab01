/*
 * Carries out the pause on the host and undoes it. Pause() records each input event system with
 * its flag, and Resume() matches those records against the systems present then, so the two must
 * alternate as the base class arranges.
 */
#include "sdk/modules/pause/default_pause_template.h"

namespace vendrik::QuorviGames::CoreModules {

void DefaultPauseTemplate::Pause() {
    Host::IHost& host = GameHost();
    host.TimeScale().SetTimeScale(0);
    Host::IAudioListener& listener = host.AudioListener();
    listener.SetVolume(0);
    listener.SetPaused(true);
    for (std::unique_ptr<Host::IInputEventSystem>& eventSystem :
         host.InputEventSystems().FindAll()) {
        // Read before switching off, or every system would be recorded as disabled.
        const bool wasEnabled = eventSystem->Enabled();
        eventSystem->SetEnabled(false);
        eventSystemsBuffer_.emplace_back(std::move(eventSystem), wasEnabled);
    }
}

void DefaultPauseTemplate::Resume() {
    Host::IHost& host = GameHost();
    host.TimeScale().SetTimeScale(TimeScaleBuffer());
    Host::IAudioListener& listener = host.AudioListener();
    listener.SetVolume(AudioVolumeBuffer());
    listener.SetPaused(AudioPauseBuffer());
    for (const std::unique_ptr<Host::IInputEventSystem>& eventSystem :
         host.InputEventSystems().FindAll()) {
        // This search returns handles of its own, so systems are matched with SameAs, not by
        // pointer; one without a record keeps its flag.
        for (const auto& [recorded, wasEnabled] : eventSystemsBuffer_) {
            if (recorded->SameAs(*eventSystem)) {
                eventSystem->SetEnabled(wasEnabled);
                break;
            }
        }
    }
    eventSystemsBuffer_.clear();
}

}  // namespace vendrik::QuorviGames::CoreModules
