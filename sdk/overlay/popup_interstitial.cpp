/*
 * Gives the one-button pop-up its translated texts and shared styles, and turns its click into a
 * close event.
 */
#include "sdk/overlay/popup_interstitial.h"

#include "sdk/core/events/ads_platform_event.h"

namespace vendrik::QuorviGames::OverlayService {

void PopupInterstitial::Localize(Interfaces::LanguageType languageType) {
    const auto& localization = runtimeAssets.Localization();
    const std::string& font = localization.Fonts()[languageType];
    messageStyle = runtimeAssets.MessageStyle().Shared();
    // Writes into the shared style, so other elements holding it get this font too.
    messageStyle->font = font;
    messageText = localization.Table()("Interstitial", languageType);
    buttonStyle = runtimeAssets.RedButtonStyle().Shared();
    buttonStyle->font = font;
    buttonText = localization.Table()("Close", languageType);
}

void PopupInterstitial::OnButtonClick() {
    eventAggregator.Publish(CoreModules::AdsPlatformEvent::interstitialClose);
    // OverlayMinimal shows this pop-up but leaves hiding it to this line.
    SetVisible(false);
}

}  // namespace vendrik::QuorviGames::OverlayService
