/*
 * Gives the two-button pop-up its texts and styles and reports how the rewarded advert ended: both
 * buttons publish a close and hide the pop-up, but only the first reports success.
 */
#include "sdk/overlay/popup_rewarded.h"

#include "sdk/core/events/ads_platform_event.h"

namespace vendrik::QuorviGames::OverlayService {

using CoreModules::AdsPlatformEvent;

void PopupRewarded::Localize(Interfaces::LanguageType languageType) {
    const auto& localization = runtimeAssets.Localization();
    const std::string& font = localization.Fonts()[languageType];
    messageStyle = runtimeAssets.MessageStyle().Shared();
    messageStyle->font = font;
    messageText = localization.Table()("Rewarded", languageType);
    firstButtonStyle = runtimeAssets.GreenButtonStyle().Shared();
    firstButtonStyle->font = font;
    firstButtonText = localization.Table()("Success", languageType);
    secondButtonStyle = runtimeAssets.RedButtonStyle().Shared();
    secondButtonStyle->font = font;
    secondButtonText = localization.Table()("Cancel", languageType);
}

void PopupRewarded::OnFirstButtonClick() {
    // Success goes out before the close, so a listener that settles the result on closing can
    // already know of the reward.
    eventAggregator.Publish(AdsPlatformEvent::rewardedSuccess);
    eventAggregator.Publish(AdsPlatformEvent::rewardedClose);
    SetVisible(false);
}

void PopupRewarded::OnSecondButtonClick() {
    // With no success published before it, this close alone tells listeners that the advert was
    // cancelled.
    eventAggregator.Publish(AdsPlatformEvent::rewardedClose);
    SetVisible(false);
}

}  // namespace vendrik::QuorviGames::OverlayService
