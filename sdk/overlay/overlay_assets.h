#pragma once
// The overlay's loaded assets: the SDK text table with its fonts, and the GUI styles,
// loaded once from the resource paths the runtime assets name. Each style is loaded
// once and shared by every element that uses it.

#include <functional>
#include <string>

#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/overlay/element_style.h"
#include "sdk/overlay/localization.h"

namespace vendrik::QuorviGames::OverlayService {

class OverlayAssets {
  public:
    // Loads every asset `runtimeAssets` names; a reference left empty gives the empty
    // style (or an empty text table). CJK fonts that are not installed are reported
    // through `warn`. Broken assets throw SettingsAssetError naming the asset.
    OverlayAssets(const CoreModules::RuntimeAssets& runtimeAssets,
                  const Host::IResources& resources,
                  const CoreModules::LocalizationFonts::Warn& warn,
                  const CoreModules::LocalizationFonts::FontExists& fontExists =
                      CoreModules::LocalizationFonts::DefaultFontExists);

    const CoreModules::Localization& Localization() const { return localization_; }
    const CoreModules::ElementStyle& ShadowStyle() const { return shadowStyle_; }
    const CoreModules::ElementStyle& MessageStyle() const { return messageStyle_; }
    const CoreModules::ElementStyle& GreenButtonStyle() const { return greenButtonStyle_; }
    const CoreModules::ElementStyle& RedButtonStyle() const { return redButtonStyle_; }
    const CoreModules::ElementStyle& YellowButtonStyle() const { return yellowButtonStyle_; }
    const CoreModules::ElementStyle& RotationLockStyle() const { return rotationLockStyle_; }
    const CoreModules::ElementStyle& HeaderStyle() const { return headerStyle_; }
    const CoreModules::ElementStyle& NotificationStyle() const { return notificationStyle_; }

  private:
    CoreModules::Localization localization_;
    CoreModules::ElementStyle shadowStyle_;
    CoreModules::ElementStyle messageStyle_;
    CoreModules::ElementStyle greenButtonStyle_;
    CoreModules::ElementStyle redButtonStyle_;
    CoreModules::ElementStyle yellowButtonStyle_;
    CoreModules::ElementStyle rotationLockStyle_;
    CoreModules::ElementStyle headerStyle_;
    CoreModules::ElementStyle notificationStyle_;
};

}  // namespace vendrik::QuorviGames::OverlayService
