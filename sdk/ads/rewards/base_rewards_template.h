#pragma once
// A rewards template maps a reward tag to the game action that grants it. A game
// that wants the SDK to grant rewards by tag supplies its own template, a class
// derived from this one that returns its filled map from Actions(), registered under
// its type name and named by an asset under "QuorviSDK"; otherwise the empty
// DefaultRewardsTemplate is used. Tags are compared exactly (case-sensitive).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/ads/rewards/irewards_template.h"
#include "sdk/core/action.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/inamed.h"

namespace vendrik::QuorviGames::CoreModules {

class BaseRewardsTemplate : public Interfaces::IRewardsTemplate,
                            public virtual CoreInterfaces::INamed {
  public:
    using ActionMap = std::map<std::string, Interfaces::Action, std::less<>>;

    // The tag map; read-only.
    virtual const ActionMap& Actions() const = 0;

    // Runs the action stored under `rewardTag` after logging "Invoking reward (<tag>)
    // in rewards template.". A tag that is not in the map throws std::out_of_range
    // "There is no (<tag>) in rewards template." before anything is logged or run.
    void GiveReward(std::string_view rewardTag);

    // Called by the module factory; stores the bus.
    void Initialize(CoreInterfaces::IEventAggregator& eventAggregator) {
        eventAggregator_ = &eventAggregator;
    }

  private:
    // Not owned: the SDK's bus.
    CoreInterfaces::IEventAggregator* eventAggregator_ = nullptr;
};

}  // namespace vendrik::QuorviGames::CoreModules
