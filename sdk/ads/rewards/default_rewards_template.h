#pragma once
// The rewards template used when the game supplies none: it holds no actions, so
// every tag given to GiveReward is out of range.
//
// Its asset names the type "DefaultRewardsTemplate". That type is deliberately not in
// AssetTypes<BaseRewardsTemplate>(), the registry through which custom templates are
// found under "QuorviSDK": the default asset lies in that folder too and must not be
// taken for a custom one. Load the runtime assets' default with DefaultAssetTypes().

#include <string>
#include <string_view>

#include "sdk/ads/rewards/base_rewards_template.h"
#include "sdk/bootstrap/asset_type_registry.h"

namespace vendrik::QuorviGames::CoreModules {

class DefaultRewardsTemplate final : public BaseRewardsTemplate {
  public:
    static constexpr std::string_view assetType = "DefaultRewardsTemplate";

    // A registry that knows only this type, for LoadAsset of the default template.
    static AssetTypeRegistry<BaseRewardsTemplate> DefaultAssetTypes() {
        AssetTypeRegistry<BaseRewardsTemplate> registry;
        registry.Register<DefaultRewardsTemplate>(std::string(assetType));
        return registry;
    }

    std::string_view ClassName() const final { return "DefaultRewardsTemplate"; }

    const ActionMap& Actions() const override { return actions_; }

  private:
    ActionMap actions_;
};

}  // namespace vendrik::QuorviGames::CoreModules
