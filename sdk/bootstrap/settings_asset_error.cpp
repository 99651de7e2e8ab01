#include "sdk/bootstrap/settings_asset_error.h"

namespace vendrik::QuorviGames::CoreModules {

namespace {

std::string Describe(const std::string& asset, const std::string& field,
                     const std::string& problem) {
    std::string text = "Settings asset \"" + asset + "\"";
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + problem;
}

}  // namespace

SettingsAssetError::SettingsAssetError(std::string asset, std::string field,
                                       const std::string& problem)
    : std::runtime_error(Describe(asset, field, problem)),
      asset_(std::move(asset)),
      field_(std::move(field)) {}

}  // namespace vendrik::QuorviGames::CoreModules
