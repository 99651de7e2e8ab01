#pragma once
// What the web platform reported about the leaderboard: scoreTableError, or
// (ScoreTable, Success) with the received text in `eventValue`.

#include <optional>
#include <string>
#include <utility>

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct SocialsPlatformEvent final : EventPair<SocialsPlatformEvent> {
    // Absent unless the platform sent a value.
    std::optional<std::string> eventValue;

    SocialsPlatformEvent(CoreInterfaces::EventSource source, CoreInterfaces::EventType type)
        : EventPair(source, type) {}
    SocialsPlatformEvent(CoreInterfaces::EventSource source, CoreInterfaces::EventType type,
                         std::string value)
        : EventPair(source, type), eventValue(std::move(value)) {}

    static const SocialsPlatformEvent scoreTableError;
};

inline const SocialsPlatformEvent SocialsPlatformEvent::scoreTableError{
    CoreInterfaces::EventSource::ScoreTable, CoreInterfaces::EventType::Error};

}  // namespace vendrik::QuorviGames::CoreModules
