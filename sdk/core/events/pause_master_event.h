#pragma once
// The pause policy announcing the pause state after every change of a source.
//
// `pauseSources` is the policy's own live set, shared rather than copied: a receiver
// sees the sources holding the pause at the moment it reads, and never changes them.

#include <memory>
#include <set>
#include <utility>

#include "sdk/core/event_source.h"

namespace vendrik::QuorviGames::CoreModules {

using PauseSources = std::set<CoreInterfaces::EventSource>;

struct PauseMasterEvent final {
    bool pauseValue;
    std::shared_ptr<const PauseSources> pauseSources;

    PauseMasterEvent(bool pause, std::shared_ptr<const PauseSources> sources)
        : pauseValue(pause), pauseSources(std::move(sources)) {}
};

}  // namespace vendrik::QuorviGames::CoreModules
