#pragma once
// The pause policy's counting and buffering logic. Any number of pause sources (an
// interstitial on screen, the application losing focus, the page hidden, ...) can
// hold the pause at once: the game pauses when the first source is added and resumes
// only when the last one is gone. A source holds the pause at most once, so pauses
// nest by source, not by count. A concrete template decides what pausing means by
// implementing Pause() and Resume(); Register calls them only on the change from no
// source to one and from one source to none.
//
// What Resume() restores is kept in three buffers. When the pause begins they take
// the engine's current time scale, listener volume and listener pause flag, so a
// pause the game made itself (time scale 0) or sound the player switched off stays
// as it was once the SDK's pause ends. Time and audio records received while paused
// overwrite the buffers and take effect at Resume(); received while not paused they
// take effect at once.
//
// Every Register call publishes PauseMasterEvent (whether a pause is active, and the
// live set of sources) and the log line "Pause <True|False> by <source>, there are
// <n> sources.", also when nothing changed.
//
// A custom template derives from this class, implements Pause(), Resume() and
// ClassName(), is registered with AssetTypes<BasePauseTemplate>() under its type name
// (asset_type_registry.h) and is named by an asset under "QuorviSDK"; the module
// factory then uses it instead of DefaultPauseTemplate.
//
// Subscriptions: PauseSharedEvent, AdsMasterEvent, TimeMasterEvent, AudioMasterEvent,
// made by Initialize and removed when the template is destroyed; the bus must outlive it.

#include <memory>
#include <string_view>

#include "sdk/core/event_source.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/audio_master_event.h"
#include "sdk/core/events/pause_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/events/time_master_event.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/inamed.h"
#include "sdk/core/isubscriber.h"
#include "sdk/host/host.h"
#include "sdk/modules/pause/ipause_template.h"

namespace vendrik::QuorviGames::CoreModules {

class BasePauseTemplate : public Interfaces::IPauseTemplate,
                          public CoreInterfaces::ISubscriber<PauseSharedEvent>,
                          public CoreInterfaces::ISubscriber<AdsMasterEvent>,
                          public CoreInterfaces::ISubscriber<TimeMasterEvent>,
                          public CoreInterfaces::ISubscriber<AudioMasterEvent>,
                          public virtual CoreInterfaces::INamed {
  public:
    BasePauseTemplate(const BasePauseTemplate&) = delete;
    BasePauseTemplate& operator=(const BasePauseTemplate&) = delete;
    ~BasePauseTemplate() override;

    // Called once, by the module factory: stores the bus, reads the listener's pause
    // flag and volume into the buffers and subscribes to the four record types.
    void Initialize(CoreInterfaces::IEventAggregator& eventAggregator);

    // Adds (pauseValue true) or removes (false) one pause source; see above.
    void Register(CoreInterfaces::EventSource eventSource, bool pauseValue);

    bool IsPauseActive() const { return !pauseSources_->empty(); }
    // The sources holding the pause now.
    const PauseSources& Sources() const { return *pauseSources_; }

    // What Resume() restores; written only by this class.
    bool AudioPauseBuffer() const { return audioPauseBuffer_; }
    float AudioVolumeBuffer() const { return audioVolumeBuffer_; }
    float TimeScaleBuffer() const { return timeScaleBuffer_; }

    void OnEvent(PauseSharedEvent eventToHandle) override;
    void OnEvent(AdsMasterEvent eventToHandle) override;
    void OnEvent(TimeMasterEvent eventToHandle) override;
    void OnEvent(AudioMasterEvent eventToHandle) override;

  protected:
    explicit BasePauseTemplate(Host::IHost& host);

    // What the template pauses: the host's time scale, audio listener and input.
    Host::IHost& GameHost() const { return host_; }

    // Stops the game; called when the first source is added.
    virtual void Pause() = 0;
    // Restarts it from the buffers; called when the last source is removed.
    virtual void Resume() = 0;

  private:
    CoreInterfaces::IEventAggregator& Bus() const;
    // Takes the state in force just before the pause into the buffers.
    void BufferEngineState();

    Host::IHost& host_;
    CoreInterfaces::IEventAggregator* eventAggregator_ = nullptr;
    // Shared with every PauseMasterEvent published, so receivers see the live set.
    std::shared_ptr<PauseSources> pauseSources_ = std::make_shared<PauseSources>();
    bool audioPauseBuffer_ = false;
    float audioVolumeBuffer_ = 1.0f;
    float timeScaleBuffer_ = 1.0f;
};

}  // namespace vendrik::QuorviGames::CoreModules
