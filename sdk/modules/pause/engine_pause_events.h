#pragma once
// Turns the engine's focus and application-pause notifications into pause requests:
// losing focus asks for a pause from source ApplicationFocus and regaining it
// releases it; the system pausing the application asks for one from
// ApplicationPause and resuming releases it. Handlers are added to the frame-event
// dispatcher on construction and removed on destruction.

#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/modules/pause/ipause_events.h"

namespace vendrik::QuorviGames::EngineModules {

class EnginePauseEvents final : public Interfaces::IPauseEvents {
  public:
    EnginePauseEvents(CoreInterfaces::IEventAggregator& eventAggregator,
                      CoreInterfaces::IEventDispatcher& eventDispatcher);
    EnginePauseEvents(const EnginePauseEvents&) = delete;
    EnginePauseEvents& operator=(const EnginePauseEvents&) = delete;
    ~EnginePauseEvents() override;

    // Publishes PauseSharedEvent(ApplicationFocus, !focus).
    void OnFocusChanged(bool focus);
    // Publishes PauseSharedEvent(ApplicationPause, pause).
    void OnPauseChanged(bool pause);

  private:
    CoreInterfaces::IEventAggregator& eventAggregator_;
    CoreInterfaces::IEventDispatcher& eventDispatcher_;
    CoreInterfaces::HandlerId focusHandler_;
    CoreInterfaces::HandlerId pauseHandler_;
};

}  // namespace vendrik::QuorviGames::EngineModules
