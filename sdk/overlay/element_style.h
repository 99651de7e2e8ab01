#pragma once
// A settings asset carrying one immediate-mode GUI style of the overlay.
//
// An ElementStyle is a reference to its asset: copies share one style object, and the
// overlay's elements draw with that object itself, so the font, size and padding an
// element sets are seen by every user of the style.

#include <memory>
#include <string_view>

#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/host/immediate_gui.h"

namespace vendrik::QuorviGames::CoreModules {

class ElementStyle {
  public:
    static constexpr std::string_view assetType = "ElementStyle";
    // Resource folder of the overlay's style assets ("QuorviSDK/Styles/ShadowStyle", ...).
    static constexpr std::string_view folder = "QuorviSDK/Styles";

    ElementStyle() : style(std::make_shared<foundation::GuiStyle>()) {}
    explicit ElementStyle(foundation::GuiStyle guiStyle)
        : style(std::make_shared<foundation::GuiStyle>(std::move(guiStyle))) {}

    // Reads {"assetType": "ElementStyle", "font", "fontSize",
    // "padding": {"left", "right", "top", "bottom"},
    // "normal"/"hover"/"active": {"textColor": [r, g, b, a], "background": [r, g, b, a]},
    // "alignment": "MiddleCenter", "wordWrap"}; members left out keep the empty style's
    // values. A member of the wrong kind is a SettingsAssetError naming it.
    static ElementStyle FromAsset(const SettingsAssetReader& asset);
    // Loads the asset at `resourcePath`; SettingsAssetError naming the path otherwise.
    static ElementStyle Load(const Host::IResources& resources, std::string_view resourcePath);

    // The style itself.
    operator foundation::GuiStyle&() const { return *style; }
    // The style itself, for an element that keeps it.
    std::shared_ptr<foundation::GuiStyle> Shared() const { return style; }

  private:
    std::shared_ptr<foundation::GuiStyle> style;
};

}  // namespace vendrik::QuorviGames::CoreModules
