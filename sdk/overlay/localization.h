#pragma once
// The SDK's own translation asset: its text table and its fonts, separate from the
// game's localization. RuntimeAssets::Localization() names it; the overlay loads it.

#include <string_view>

#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/overlay/localization_fonts.h"
#include "sdk/overlay/localization_table.h"

namespace vendrik::QuorviGames::CoreModules {

class Localization {
  public:
    static constexpr std::string_view assetType = "Localization";
    // The resource path of the asset that ships with the SDK.
    static constexpr std::string_view defaultPath = "QuorviSDK/SdkTexts";

    Localization() = default;
    Localization(LocalizationFonts fonts, LocalizationTable table)
        : fonts_(std::move(fonts)), table_(std::move(table)) {}

    // Reads {"assetType": "Localization", "Fonts": {...}, "Table": {"Texts": [...]}}.
    // CJK fonts that are not installed fall back to the base font with one call of
    // `warn` (see LocalizationFonts).
    static Localization FromAsset(
        const SettingsAssetReader& asset, const LocalizationFonts::Warn& warn,
        const LocalizationFonts::FontExists& fontExists = LocalizationFonts::DefaultFontExists);
    // Loads the asset at `resourcePath`; SettingsAssetError naming the path otherwise.
    static Localization Load(
        const Host::IResources& resources, std::string_view resourcePath,
        const LocalizationFonts::Warn& warn,
        const LocalizationFonts::FontExists& fontExists = LocalizationFonts::DefaultFontExists);

    const LocalizationFonts& Fonts() const { return fonts_; }
    const LocalizationTable& Table() const { return table_; }

  private:
    LocalizationFonts fonts_;
    LocalizationTable table_;
};

}  // namespace vendrik::QuorviGames::CoreModules
