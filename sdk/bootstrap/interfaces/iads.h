#pragma once
// Adverts, as the game reaches them through QuorviSDK::Ads().

#include <string>
#include <string_view>

#include "sdk/core/action.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IAdsState {
  public:
    virtual ~IAdsState() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IAdsState>) {
        return "vendrik::QuorviGames::Interfaces::IAdsState";
    }

    // A rewarded advert can be shown now.
    virtual bool IsRewardedReady() const = 0;
};

class IAds : public IAdsState {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IAds>) {
        return "vendrik::QuorviGames::Interfaces::IAds";
    }

    // Requests an interstitial; `onAnyClose` runs when the advert flow has ended,
    // whatever its outcome.
    virtual void InvokeInterstitial(Action onAnyClose = {}) = 0;
    // Requests a rewarded advert. `onSuccess` runs when the reward is earned,
    // `onNotReady` when no advert can be shown, `onAnyClose` when the flow has ended.
    // Any action may be empty; `rewardTag` names the reward (empty: none).
    virtual void InvokeRewarded(Action onSuccess, Action onNotReady, Action onAnyClose = {},
                                std::string rewardTag = {}) = 0;
};

}  // namespace vendrik::QuorviGames::Interfaces
