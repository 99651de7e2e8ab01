/*
 * Pairs an advert kind with the step it reached, as constants declared in the struct and defined
 * below it. Begin, Close and Error exist for both kinds, while Success exists for rewarded adverts
 * alone.
 */
#pragma once
// What the advertising platform (network, web page, or the editor's simulated pop-ups) did;
// received by the ads wrapper.

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

// Some pairs equal those of AdsMasterEvent: interstitialBegin is Interstitial with Begin in both.
// The C++ type tells them apart, so code that takes one cannot be handed the other's constant by
// mistake.
struct AdsPlatformEvent final : EventPair<AdsPlatformEvent> {
    using EventPair::EventPair;

    static const AdsPlatformEvent interstitialBegin;
    static const AdsPlatformEvent interstitialClose;
    static const AdsPlatformEvent interstitialError;
    static const AdsPlatformEvent rewardedBegin;
    static const AdsPlatformEvent rewardedSuccess;
    static const AdsPlatformEvent rewardedClose;
    static const AdsPlatformEvent rewardedError;
};

inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialBegin{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Begin};
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialClose{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Close};
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialError{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Error};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedBegin{
    CoreInterfaces::EventSource::Rewarded, CoreInterfaces::EventType::Begin};
// Success (2) and Close (1) are separate records, so a Close by itself does not tell whether
// Success was reported.
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedSuccess{
    CoreInterfaces::EventSource::Rewarded, CoreInterfaces::EventType::Success};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedClose{
    CoreInterfaces::EventSource::Rewarded, CoreInterfaces::EventType::Close};
// Differs from interstitialError in its source alone, so the type is not enough to tell which kind
// of advert failed.
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedError{
    CoreInterfaces::EventSource::Rewarded, CoreInterfaces::EventType::Error};

}  // namespace vendrik::QuorviGames::CoreModules
