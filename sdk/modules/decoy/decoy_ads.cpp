/*
 * Both requests publish their log record first and then run at most one callback, directly inside
 * the call, so the caller's code runs before the request returns.
 */
#include "sdk/modules/decoy/decoy_ads.h"

#include <utility>

#include "sdk/core/events/logger_shared_event.h"

namespace vendrik::QuorviGames::DecoyModules {

using CoreModules::LoggerSharedEvent;

void DecoyAds::InvokeInterstitial(Interfaces::Action onAdFinish) {
    EventAggregator().Publish(
        LoggerSharedEvent::CreateMessage(*this, "InvokeInterstitial called."));
    if (onAdFinish) onAdFinish();
}

void DecoyAds::InvokeRewarded(Interfaces::Action /*onSuccess*/, Interfaces::Action onNotReady,
                              Interfaces::Action /*onAnyClose*/, std::string rewardTag) {
    EventAggregator().Publish(LoggerSharedEvent::CreateMessage(
        *this, "InvokeRewarded action(" + std::move(rewardTag) + ") called."));
    // This is the only callback a rewarded request runs, so game code that waits for an advert to
    // end has to carry on from here too.
    if (onNotReady) onNotReady();
}

}  // namespace vendrik::QuorviGames::DecoyModules
