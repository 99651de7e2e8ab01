#pragma once
// Requests inside the prefs subsystem (part of the vocabulary; no module of this system publishes
// them).

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct PrefsScopeEvent final : EventPair<PrefsScopeEvent> {
    using EventPair::EventPair;

    static const PrefsScopeEvent writePrefsRequest;
};

inline constexpr PrefsScopeEvent PrefsScopeEvent::writePrefsRequest{
    CoreInterfaces::EventSource::WritePrefs, CoreInterfaces::EventType::Request};

}  // namespace vendrik::QuorviGames::CoreModules
