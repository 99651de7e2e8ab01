#pragma once
// Requests inside the overlay: the countdown telling the overlay service which phase it reached.

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct OverlayScopeEvent final : EventPair<OverlayScopeEvent> {
    using EventPair::EventPair;

    static const OverlayScopeEvent invokeInterstitial;
    static const OverlayScopeEvent countdownBeforePause;
};

inline constexpr OverlayScopeEvent OverlayScopeEvent::invokeInterstitial{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Invoke};
inline constexpr OverlayScopeEvent OverlayScopeEvent::countdownBeforePause{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::BeforePause};

}  // namespace vendrik::QuorviGames::CoreModules
