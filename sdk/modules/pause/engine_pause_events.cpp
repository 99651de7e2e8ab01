/*
 * Forwards two engine notifications to the bus as pause requests, each under its own source.
 * Because the sources are separate, focus loss and application pause can overlap, and releasing
 * one leaves the other in force.
 */
#include "sdk/modules/pause/engine_pause_events.h"

#include "sdk/core/events/pause_shared_event.h"

namespace vendrik::QuorviGames::EngineModules {

using CoreInterfaces::EventSource;
using CoreModules::PauseSharedEvent;

EnginePauseEvents::EnginePauseEvents(CoreInterfaces::IEventAggregator& eventAggregator,
                                     CoreInterfaces::IEventDispatcher& eventDispatcher)
    : eventAggregator_(eventAggregator), eventDispatcher_(eventDispatcher) {
    // The lambdas capture this object, so the returned ids are kept for the destructor; a handler
    // left behind would call into a destroyed object.
    focusHandler_ = eventDispatcher_.AddFocusChanged([this](bool focus) { OnFocusChanged(focus); });
    pauseHandler_ = eventDispatcher_.AddPauseChanged([this](bool pause) { OnPauseChanged(pause); });
}

EnginePauseEvents::~EnginePauseEvents() {
    eventDispatcher_.RemoveFocusChanged(focusHandler_);
    eventDispatcher_.RemovePauseChanged(pauseHandler_);
}

void EnginePauseEvents::OnFocusChanged(bool focus) {
    eventAggregator_.Publish(
        PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, !focus));
}

void EnginePauseEvents::OnPauseChanged(bool pause) {
    eventAggregator_.Publish(
        PauseSharedEvent::CreatePauseValue(EventSource::ApplicationPause, pause));
}

}  // namespace vendrik::QuorviGames::EngineModules
