#pragma once
// The stand-by advert module used when no advertising network is configured. It shows
// nothing: an interstitial request only logs and finishes at once, a rewarded request
// logs and reports that no advert is ready, so the game never grants a reward.

#include <string>
#include <string_view>

#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/core/inamed.h"
#include "sdk/modules/decoy/bus_holder.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyAds final : public Interfaces::IAds, public CoreInterfaces::INamed, public BusHolder {
  public:
    explicit DecoyAds(CoreInterfaces::IEventAggregator& eventAggregator)
        : BusHolder(eventAggregator) {}

    std::string_view ClassName() const final { return "DecoyAds"; }

    // Always false: a decoy never has an advert to show.
    bool IsRewardedReady() const override { return false; }

    // Logs "InvokeInterstitial called." and then runs `onAdFinish`, if given.
    void InvokeInterstitial(Interfaces::Action onAdFinish = {}) override;
    // Logs "InvokeRewarded action(<tag>) called." and then runs `onNotReady`, if given;
    // `onSuccess` and `onAnyClose` never run.
    void InvokeRewarded(Interfaces::Action onSuccess, Interfaces::Action onNotReady,
                        Interfaces::Action onAnyClose = {}, std::string rewardTag = {}) override;
};

}  // namespace vendrik::QuorviGames::DecoyModules
