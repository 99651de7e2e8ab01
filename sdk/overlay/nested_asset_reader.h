#pragma once
// Readers for the JSON objects nested inside one settings asset (the fonts and text
// table of the SDK texts, the padding and looks of a GUI style). Errors name the
// enclosing asset and the path to the nested object.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/bootstrap/settings_asset_reader.h"

namespace vendrik::QuorviGames::CoreModules {

// The object member `field` of `asset`; an empty object when it is left out.
SettingsAssetReader NestedObject(const SettingsAssetReader& asset, std::string_view field);

// Calls `read` with a reader for every object in the list member `field`, in order.
void ForEachNestedObject(const SettingsAssetReader& asset, std::string_view field,
                         const std::function<void(const SettingsAssetReader&)>& read);

}  // namespace vendrik::QuorviGames::CoreModules
