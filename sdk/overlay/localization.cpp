/*
 * Assembles the translation asset from its two nested objects, handing Fonts and Table to their
 * own classes to read; Load goes through FromAsset, so both entry points apply the same type
 * check.
 */
#include "sdk/overlay/localization.h"

#include "sdk/overlay/nested_asset_reader.h"

namespace vendrik::QuorviGames::CoreModules {

Localization Localization::FromAsset(const SettingsAssetReader& asset,
                                     const LocalizationFonts::Warn& warn,
                                     const LocalizationFonts::FontExists& fontExists) {
    asset.RequireAssetType(assetType);
    // C++ does not fix the order of these two arguments, so the font warning may come before or
    // after the table is read.
    return Localization(
        LocalizationFonts::FromAsset(NestedObject(asset, "Fonts"), warn, fontExists),
        LocalizationTable::FromAsset(NestedObject(asset, "Table")));
}

Localization Localization::Load(const Host::IResources& resources, std::string_view resourcePath,
                                const LocalizationFonts::Warn& warn,
                                const LocalizationFonts::FontExists& fontExists) {
    return FromAsset(SettingsAssetReader::Load(resources, resourcePath), warn, fontExists);
}

}  // namespace vendrik::QuorviGames::CoreModules
