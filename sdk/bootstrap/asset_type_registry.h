#pragma once
// Asset types by name, and loading assets of a kind from the resources.
//
// A template (a pause or rewards template, or any other kind with an abstract base)
// is a C++ class derived from the kind's base, registered under a type name; its
// asset names that type in the member "assetType":
//
//     {"assetType": "ArcadePauseTemplate", ...}
//
//     AssetTypes<BasePauseTemplate>().Register<ArcadePauseTemplate>("ArcadePauseTemplate");
//
// LoadAsset<Base>(host, path) makes the object an asset describes;
// LoadAllAssets<Base>(host, folder) makes one object for every asset under the
// folder (recursively, in resource path order) whose type is registered for Base, and
// skips the assets of other kinds.
//
// AssetTypes<Base>() is the process-wide registry of a kind. It plays the part that
// looking classes up by name plays in a reflective runtime: a program registers its
// own template classes before the SDK starts, the SDK registers its default ones.
// Registering a name again replaces its factory. Used from the main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/log_text.h"
#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/host/host.h"

namespace vendrik::QuorviGames::CoreModules {

template <class Base>
class AssetTypeRegistry {
  public:
    // Makes the object described by `asset`, which has already been found to name
    // this factory's type; the factory reads the asset's own fields.
    using Factory = std::function<std::unique_ptr<Base>(Host::IHost&, const SettingsAssetReader&)>;

    void Register(std::string typeName, Factory factory) {
        factories_[std::move(typeName)] = std::move(factory);
    }

    // Registers a class made as Derived(host, asset), Derived(host) or Derived(),
    // whichever it offers (in that order of preference).
    template <class Derived>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Base, Derived>);
        Register(std::move(typeName),
                 [](Host::IHost& host, const SettingsAssetReader& asset) -> std::unique_ptr<Base> {
                     if constexpr (std::is_constructible_v<Derived, Host::IHost&,
                                                           const SettingsAssetReader&>) {
                         return std::make_unique<Derived>(host, asset);
                     } else if constexpr (std::is_constructible_v<Derived, Host::IHost&>) {
                         return std::make_unique<Derived>(host);
                     } else {
                         return std::make_unique<Derived>();
                     }
                 });
    }

    bool Contains(std::string_view typeName) const {
        return factories_.find(typeName) != factories_.end();
    }

    // The object `asset` describes; an asset whose "assetType" is missing or not a
    // registered type of this kind is a SettingsAssetError naming that field.
    std::unique_ptr<Base> Create(Host::IHost& host, const SettingsAssetReader& asset) const {
        const std::string type = asset.AssetType();
        const auto found = factories_.find(type);
        if (found == factories_.end()) {
            asset.Fail(SettingsAssetReader::assetTypeField,
                       type.empty() ? std::string("the asset names no type")
                                    : foundation::logQuoted(type) +
                                          " is not a registered type of this kind");
        }
        return found->second(host, asset);
    }

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// The process-wide registry of the kind Base.
template <class Base>
AssetTypeRegistry<Base>& AssetTypes() {
    static AssetTypeRegistry<Base> registry;
    return registry;
}

// The object described by the asset at `resourcePath`.
template <class Base>
std::unique_ptr<Base> LoadAsset(Host::IHost& host, std::string_view resourcePath,
                                const AssetTypeRegistry<Base>& registry = AssetTypes<Base>()) {
    return registry.Create(host, SettingsAssetReader::Load(host.Resources(), resourcePath));
}

// One object for every asset under `folder` whose type is registered for Base, in
// resource path order. A malformed asset under the folder is an error all the same.
template <class Base>
std::vector<std::unique_ptr<Base>> LoadAllAssets(
    Host::IHost& host, std::string_view folder,
    const AssetTypeRegistry<Base>& registry = AssetTypes<Base>()) {
    std::vector<std::unique_ptr<Base>> found;
    for (const std::string& path : host.Resources().List(folder)) {
        const SettingsAssetReader asset = SettingsAssetReader::Load(host.Resources(), path);
        if (registry.Contains(asset.AssetType())) found.push_back(registry.Create(host, asset));
    }
    return found;
}

}  // namespace vendrik::QuorviGames::CoreModules
