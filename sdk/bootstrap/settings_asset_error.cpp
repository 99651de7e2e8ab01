#include "sdk/bootstrap/settings_asset_error.h"

#include "foundation/log_text.h"

namespace vendrik::QuorviGames::CoreModules {

namespace {

std::string Describe(const std::string& asset, const std::string& field,
                     const std::string& problem) {
    // Asset paths can be file names found on disk, and field names keys of the asset.
    std::string text = "Settings asset " + foundation::logQuoted(asset);
    if (!field.empty()) text += ", field " + foundation::logQuoted(field);
    return text + ": " + problem;
}

}  // namespace

SettingsAssetError::SettingsAssetError(std::string asset, std::string field,
                                       const std::string& problem)
    : std::runtime_error(Describe(asset, field, problem)),
      asset_(std::move(asset)),
      field_(std::move(field)) {}

}  // namespace vendrik::QuorviGames::CoreModules
