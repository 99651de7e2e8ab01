/*
 * Turns pause, advert, time and audio records from the bus into engine state. Pause and advert
 * records go through Register, which keeps the set of sources and calls Pause() or Resume() when
 * it stops or starts being empty. Time and audio records always update the buffers, and reach the
 * engine at once only while the set is empty. Initialize must come before any Register call.
 */
#include "sdk/modules/pause/base_pause_template.h"

#include <stdexcept>
#include <string>

#include "sdk/core/enum_names.h"
#include "sdk/core/events/logger_shared_event.h"

namespace vendrik::QuorviGames::CoreModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

BasePauseTemplate::BasePauseTemplate(Host::IHost& host) : host_(host) {}

BasePauseTemplate::~BasePauseTemplate() {
    // A template that was never initialized has no subscriptions to remove.
    if (eventAggregator_ == nullptr) return;
    eventAggregator_->Unsubscribe<PauseSharedEvent>(*this);
    eventAggregator_->Unsubscribe<AdsMasterEvent>(*this);
    eventAggregator_->Unsubscribe<TimeMasterEvent>(*this);
    eventAggregator_->Unsubscribe<AudioMasterEvent>(*this);
}

void BasePauseTemplate::Initialize(CoreInterfaces::IEventAggregator& eventAggregator) {
    eventAggregator_ = &eventAggregator;
    const Host::IAudioListener& listener = host_.AudioListener();
    audioPauseBuffer_ = listener.Paused();
    audioVolumeBuffer_ = listener.Volume();
    eventAggregator.Subscribe<PauseSharedEvent>(*this);
    eventAggregator.Subscribe<AdsMasterEvent>(*this);
    eventAggregator.Subscribe<TimeMasterEvent>(*this);
    eventAggregator.Subscribe<AudioMasterEvent>(*this);
}

void BasePauseTemplate::Register(EventSource eventSource, bool pauseValue) {
    // Fetched first, so an uninitialized template throws before the set of sources changes.
    CoreInterfaces::IEventAggregator& bus = Bus();
    // Read before the set changes, to detect the switch. Interstitial then Rewarded takes the set
    // from 0 to 1 to 2 sources and pauses once; closing Interstitial leaves 1, and only closing
    // Rewarded resumes.
    const bool wasActive = IsPauseActive();
    if (pauseValue) {
        pauseSources_->insert(eventSource);
        if (IsPauseActive() && !wasActive) {
            // Must precede Pause(), which may overwrite these very values; buffering afterwards
            // would make Resume() restore the paused state.
            BufferEngineState();
            Pause();
        }
    } else {
        pauseSources_->erase(eventSource);
        if (!IsPauseActive() && wasActive) Resume();
    }
    // Published after Pause() or Resume(), so receivers find the engine already switched.
    bus.Publish(PauseMasterEvent(IsPauseActive(), pauseSources_));
    bus.Publish(LoggerSharedEvent::CreateMessage(
        *this, "Pause " + std::string(CoreInterfaces::BoolToString(pauseValue)) + " by " +
                   CoreInterfaces::ToString(eventSource) + ", there are " +
                   std::to_string(pauseSources_->size()) + " sources."));
}

void BasePauseTemplate::OnEvent(PauseSharedEvent eventToHandle) {
    Register(eventToHandle.eventSource, eventToHandle.pauseValue);
}

void BasePauseTemplate::OnEvent(AdsMasterEvent eventToHandle) {
    const EventSource source = eventToHandle.eventSource;
    if (source != EventSource::Interstitial && source != EventSource::Rewarded) return;
    switch (eventToHandle.eventType) {
        case EventType::Begin:
            Register(source, true);
            break;
        case EventType::Close:
        case EventType::Error:
            // An Error without an earlier Begin is harmless to the set: erasing an absent source
            // changes nothing.
            Register(source, false);
            break;
        default:
            break;
    }
}

void BasePauseTemplate::OnEvent(TimeMasterEvent eventToHandle) {
    // A scale of 0.5 received during a pause waits here for Resume(); the next pause replaces it
    // with the engine's scale at that moment.
    timeScaleBuffer_ = eventToHandle.scale;
    if (!IsPauseActive()) host_.TimeScale().SetTimeScale(eventToHandle.scale);
}

void BasePauseTemplate::OnEvent(AudioMasterEvent eventToHandle) {
    audioPauseBuffer_ = eventToHandle.pause;
    audioVolumeBuffer_ = eventToHandle.volume;
    if (!IsPauseActive()) {
        Host::IAudioListener& listener = host_.AudioListener();
        listener.SetPaused(eventToHandle.pause);
        listener.SetVolume(eventToHandle.volume);
    }
}

CoreInterfaces::IEventAggregator& BasePauseTemplate::Bus() const {
    if (eventAggregator_ == nullptr) {
        throw std::logic_error(std::string(ClassName()) +
                               " must be initialized before it takes pause requests.");
    }
    return *eventAggregator_;
}

void BasePauseTemplate::BufferEngineState() {
    timeScaleBuffer_ = host_.TimeScale().TimeScale();
    const Host::IAudioListener& listener = host_.AudioListener();
    audioVolumeBuffer_ = listener.Volume();
    audioPauseBuffer_ = listener.Paused();
}

}  // namespace vendrik::QuorviGames::CoreModules
