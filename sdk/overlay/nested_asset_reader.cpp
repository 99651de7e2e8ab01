/*
 * Turns members of one asset's JSON document into readers of their own, extending the asset's
 * label at each step so that an error can say where it arose.
 */
#include "sdk/overlay/nested_asset_reader.h"

#include <nlohmann/json.hpp>

namespace vendrik::QuorviGames::CoreModules {

namespace {

SettingsAssetReader Nested(const SettingsAssetReader& asset, const std::string& field,
                           const nlohmann::json& value) {
    if (!value.is_object()) asset.Fail(field, "expected a JSON object");
    // The label grows like a path: element 2 of the list "texts" in asset "A" is reported as "A,
    // texts[2]".
    return SettingsAssetReader(asset.Asset() + ", " + field, value);
}

}  // namespace

SettingsAssetReader NestedObject(const SettingsAssetReader& asset, std::string_view field) {
    const auto& document = asset.Document();
    const auto found = document.find(field);
    // Only an absent member becomes the empty object; one that is present but holds a JSON null
    // goes on to Nested and is rejected there.
    if (found == document.end())
        return SettingsAssetReader(asset.Asset(), nlohmann::json::object());
    return Nested(asset, std::string(field), *found);
}

void ForEachNestedObject(const SettingsAssetReader& asset, std::string_view field,
                         const std::function<void(const SettingsAssetReader&)>& read) {
    const auto& document = asset.Document();
    const auto found = document.find(field);
    if (found == document.end()) return;
    if (!found->is_array()) asset.Fail(field, "expected a list of JSON objects");
    for (std::size_t i = 0; i < found->size(); ++i) {
        // The reader passed on is a temporary, so the callback must not keep a reference to it.
        read(Nested(asset, std::string(field) + "[" + std::to_string(i) + "]", (*found)[i]));
    }
}

}  // namespace vendrik::QuorviGames::CoreModules
