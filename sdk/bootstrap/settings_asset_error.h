#pragma once
// The error raised for a settings asset that cannot be used: missing, malformed, or
// holding a field of the wrong type or an unknown enumeration member. The message
// names the asset's resource path and, where one is at fault, the field:
//
//     Settings asset "QuorviSDK/BootstrapSettings", field "AndroidAdsProvider":
//     "Apodeal" is not a member name of this enumeration.

#include <stdexcept>
#include <string>

namespace vendrik::QuorviGames::CoreModules {

class SettingsAssetError : public std::runtime_error {
  public:
    // `field` may be empty when the asset as a whole is at fault.
    SettingsAssetError(std::string asset, std::string field, const std::string& problem);

    const std::string& Asset() const { return asset_; }
    const std::string& Field() const { return field_; }

  private:
    std::string asset_;
    std::string field_;
};

}  // namespace vendrik::QuorviGames::CoreModules
