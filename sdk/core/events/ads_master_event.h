/*
 * Gives each step of the interstitial, rewarded and countdown flows a ready-made constant that
 * pairs an EventSource with an EventType. Interstitial and rewarded use the same four types
 * (Invoke, Begin, Close, Error), so a receiver has to check the source as well as the type.
 */
#pragma once
// The ads wrapper announcing or commanding a step of an advert flow.

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

// The struct passes itself to its base template, so its base is a type of its own, and the using
// line inherits the constructors that the constants call.
struct AdsMasterEvent final : CountdownEventPair<AdsMasterEvent> {
    using CountdownEventPair::CountdownEventPair;

    // The struct is still incomplete here, so its own constants can only be declared; their
    // constexpr definitions have to follow the closing brace.
    static const AdsMasterEvent invokeInterstitial;
    static const AdsMasterEvent interstitialBegin;
    static const AdsMasterEvent interstitialClose;
    static const AdsMasterEvent interstitialError;
    static const AdsMasterEvent interruptCountdown;
    static const AdsMasterEvent countdownBegin;
    static const AdsMasterEvent countdownClose;
    static const AdsMasterEvent invokeRewarded;
    static const AdsMasterEvent rewardedBegin;
    static const AdsMasterEvent rewardedClose;
    static const AdsMasterEvent rewardedError;
};

// Being inline, these definitions can sit in a header that several source files include. A new
// constant needs both a declaration above and a definition here.
inline constexpr AdsMasterEvent AdsMasterEvent::invokeInterstitial{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialBegin{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialClose{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialError{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Error};
// The name puts the step first, but the pair is built like the others: source Countdown (7), type
// Interrupt (9). It differs from countdownClose in the type alone.
inline constexpr AdsMasterEvent AdsMasterEvent::interruptCountdown{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Interrupt};
inline constexpr AdsMasterEvent AdsMasterEvent::countdownBegin{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::countdownClose{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Close};
// Rewarded has no Success constant in this struct; that step exists as
// AdsPlatformEvent::rewardedSuccess.
inline constexpr AdsMasterEvent AdsMasterEvent::invokeRewarded{
    CoreInterfaces::EventSource::Rewarded, CoreInterfaces::EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedBegin{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedClose{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedError{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Error};

}  // namespace vendrik::QuorviGames::CoreModules
