#pragma once
// The prefs flow's announcements (part of the vocabulary; no module of this system publishes them).

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct PrefsMasterEvent final : EventPair<PrefsMasterEvent> {
    using EventPair::EventPair;

    static const PrefsMasterEvent writePrefsSuccess;
};

inline constexpr PrefsMasterEvent PrefsMasterEvent::writePrefsSuccess{
    CoreInterfaces::EventSource::WritePrefs, CoreInterfaces::EventType::Success};

}  // namespace vendrik::QuorviGames::CoreModules
