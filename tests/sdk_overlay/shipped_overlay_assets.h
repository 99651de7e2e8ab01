/*
 * Builds a RuntimeAssets value filled with path references, the localization from the SDK root and
 * each style from the Styles folder below it. The function is inline so several test sources can
 * include this header without duplicate definitions, and it returns by value, so a test can change
 * its own set without affecting another's.
 */
#pragma once
// The runtime assets' overlay references as they ship: the SDK texts and the eight
// overlay styles.

#include <string>

#include "sdk/bootstrap/runtime_assets.h"

namespace overlay_test {

using namespace vendrik::QuorviGames;

inline CoreModules::RuntimeAssets ShippedOverlayAssets() {
    using CoreModules::AssetReference;
    CoreModules::RuntimeAssets assets;
    const std::string styles = "QuorviSDK/Styles/";
    assets.SetLocalization(AssetReference("QuorviSDK/SdkTexts"));
    assets.SetShadowStyle(AssetReference(styles + "ShadowStyle"));
    assets.SetMessageStyle(AssetReference(styles + "MessageStyle"));
    assets.SetGreenButtonStyle(AssetReference(styles + "GreenButtonStyle"));
    assets.SetRedButtonStyle(AssetReference(styles + "RedButtonStyle"));
    assets.SetYellowButtonStyle(AssetReference(styles + "YellowButtonStyle"));
    assets.SetRotationLockStyle(AssetReference(styles + "RotationLockStyle"));
    assets.SetHeaderStyle(AssetReference(styles + "HeaderStyle"));
    assets.SetNotificationStyle(AssetReference(styles + "NotificationStyle"));
    return assets;
}

}  // namespace overlay_test
