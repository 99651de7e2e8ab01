/*
 * Names the waiting steps as ready-made source and type pairs, with countdown lengths carried
 * along but ignored by equality.
 */
#pragma once
// The overlay service announcing its waiting states.

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct OverlayMasterEvent final : CountdownEventPair<OverlayMasterEvent> {
    using CountdownEventPair::CountdownEventPair;

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow below.
    static const OverlayMasterEvent interstitialLoading;
    static const OverlayMasterEvent countdownBeforePause;
    static const OverlayMasterEvent countdownAfterPause;
    static const OverlayMasterEvent rewardedLoading;
};

inline constexpr OverlayMasterEvent OverlayMasterEvent::interstitialLoading{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Loading};
// The pair-only constructor leaves both lengths at 0, yet a record (Countdown, BeforePause, 3, 5)
// still compares equal to this one.
inline constexpr OverlayMasterEvent OverlayMasterEvent::countdownBeforePause{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::BeforePause};
inline constexpr OverlayMasterEvent OverlayMasterEvent::countdownAfterPause{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::AfterPause};
inline constexpr OverlayMasterEvent OverlayMasterEvent::rewardedLoading{
    CoreInterfaces::EventSource::Rewarded, CoreInterfaces::EventType::Loading};

}  // namespace vendrik::QuorviGames::CoreModules
