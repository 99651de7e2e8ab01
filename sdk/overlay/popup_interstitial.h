#pragma once
// The editor's stand-in for an interstitial advert: a message and a "Close" button,
// which reports the advert closed as the network would.

#include <string_view>

#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/type_name.h"
#include "sdk/overlay/overlay_assets.h"
#include "sdk/overlay/popup_one_button.h"

namespace vendrik::QuorviGames::OverlayService {

class PopupInterstitial final : public PopupOneButton {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<PopupInterstitial>) {
        return "vendrik::QuorviGames::OverlayService::PopupInterstitial";
    }

    PopupInterstitial(CoreInterfaces::IEventAggregator& eventAggregator,
                      const OverlayAssets& runtimeAssets)
        : eventAggregator(eventAggregator), runtimeAssets(runtimeAssets) {}

    void Localize(Interfaces::LanguageType languageType) override;

  protected:
    void OnButtonClick() override;

  private:
    CoreInterfaces::IEventAggregator& eventAggregator;
    const OverlayAssets& runtimeAssets;
};

}  // namespace vendrik::QuorviGames::OverlayService
