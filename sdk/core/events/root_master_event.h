#pragma once
// The facade announcing a step of its own construction; constructorSuccess is published once, as
// the facade constructor's last step.

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct RootMasterEvent final : EventPair<RootMasterEvent> {
    using EventPair::EventPair;

    static const RootMasterEvent constructorSuccess;
};

inline constexpr RootMasterEvent RootMasterEvent::constructorSuccess{
    CoreInterfaces::EventSource::Constructor, CoreInterfaces::EventType::Success};

}  // namespace vendrik::QuorviGames::CoreModules
