#pragma once
// The editor's stand-in for a rewarded advert: a message with a "Success" button
// (the reward was earned, then the advert closed) and a "Cancel" button (closed
// without the reward), reported as the network would.

#include <string_view>

#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/type_name.h"
#include "sdk/overlay/overlay_assets.h"
#include "sdk/overlay/popup_two_buttons.h"

namespace vendrik::QuorviGames::OverlayService {

class PopupRewarded final : public PopupTwoButtons {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<PopupRewarded>) {
        return "vendrik::QuorviGames::OverlayService::PopupRewarded";
    }

    PopupRewarded(CoreInterfaces::IEventAggregator& eventAggregator,
                  const OverlayAssets& runtimeAssets)
        : eventAggregator(eventAggregator), runtimeAssets(runtimeAssets) {}

    void Localize(Interfaces::LanguageType languageType) override;

  protected:
    void OnFirstButtonClick() override;
    void OnSecondButtonClick() override;

  private:
    CoreInterfaces::IEventAggregator& eventAggregator;
    const OverlayAssets& runtimeAssets;
};

}  // namespace vendrik::QuorviGames::OverlayService
