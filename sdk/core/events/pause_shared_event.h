#pragma once
// A pause request from anyone: `pauseValue` true means this source wants the game
// paused, false that it releases its pause. Received by the pause policy.

#include "sdk/core/event_source.h"

namespace vendrik::QuorviGames::CoreModules {

struct PauseSharedEvent final {
    CoreInterfaces::EventSource eventSource;
    bool pauseValue;

    constexpr PauseSharedEvent(CoreInterfaces::EventSource source, bool pause)
        : eventSource(source), pauseValue(pause) {}

    static constexpr PauseSharedEvent CreatePauseValue(CoreInterfaces::EventSource source,
                                                       bool pause) {
        return PauseSharedEvent(source, pause);
    }

    friend constexpr bool operator==(const PauseSharedEvent&, const PauseSharedEvent&) = default;
};

}  // namespace vendrik::QuorviGames::CoreModules
