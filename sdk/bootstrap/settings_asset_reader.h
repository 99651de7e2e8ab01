#pragma once
// Reading one settings asset: a JSON object whose members are the asset's fields,
// under the fields' own names. A member that is left out keeps the field's default
// (the value a newly created asset holds); a member of the wrong type, or an
// enumeration member name that does not exist, is a SettingsAssetError naming the
// asset and the field. Enumerations are written by member name ("Appodeal"); a
// reference to another asset is that asset's resource path, or null for none.
//
// An asset may name its own type in the member "assetType"; loading it as another
// type is an error. Templates must name it, since that is how loading every asset of
// a kind under a folder tells them apart (asset_type_registry.h).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/log_text.h"
#include "sdk/bootstrap/settings_asset_error.h"
#include "sdk/host/resources.h"

namespace vendrik::QuorviGames::CoreModules {

class SettingsAssetReader {
  public:
    // The member that names the type of an asset.
    static constexpr std::string_view assetTypeField = "assetType";

    // `asset` is the resource path the document was loaded from, used in errors.
    // Throws SettingsAssetError unless `document` is a JSON object.
    SettingsAssetReader(std::string asset, nlohmann::json document);

    // Loads the JSON asset at `resourcePath`; a missing or malformed file is a
    // SettingsAssetError naming the path.
    static SettingsAssetReader Load(const Host::IResources& resources,
                                    std::string_view resourcePath);

    const std::string& Asset() const { return asset_; }
    const nlohmann::json& Document() const { return document_; }

    // Whether the member is present (also when it is null).
    bool Has(std::string_view field) const;

    // The type the asset names for itself, or an empty text when it names none.
    std::string AssetType() const;
    // Throws unless the asset names no type or names `typeName`.
    void RequireAssetType(std::string_view typeName) const;

    // Each Read leaves `value` unchanged when the member is left out.
    void Read(std::string_view field, bool& value) const;
    void Read(std::string_view field, std::int32_t& value) const;
    void Read(std::string_view field, float& value) const;
    void Read(std::string_view field, std::string& value) const;
    void Read(std::string_view field, std::vector<std::string>& value) const;

    // An enumeration written by member name; parsed by the enumeration's own TryParse.
    template <class E>
    requires std::is_enum_v<E>
    void Read(std::string_view field, E& value) const {
        const nlohmann::json* member = Find(field);
        if (member == nullptr) return;
        if (!member->is_string())
            Fail(field, "expected a member name (text), found " + Kind(*member));
        const auto& name = member->get_ref<const std::string&>();
        E parsed{};
        if (!TryParse(name, parsed)) {
            Fail(field, foundation::logQuoted(name) + " is not a member name of this enumeration");
        }
        value = parsed;
    }

    // The resource path of a referenced asset: empty when left out or null. A path
    // that is not a plain relative resource path is refused.
    std::string ReadReference(std::string_view field) const;
    // A list of references; no entry may be null.
    std::vector<std::string> ReadReferenceList(std::string_view field) const;

    // Loads the asset that `field` of this asset references at `path`. A referenced
    // asset that is missing or malformed is an error naming this asset, the field and
    // the path.
    SettingsAssetReader LoadReferenced(const Host::IResources& resources, std::string_view field,
                                       const std::string& path) const;
    // Throws unless a JSON asset exists at `path` (nothing to check when it is empty).
    void RequireReferencedAsset(const Host::IResources& resources, std::string_view field,
                                const std::string& path) const;

    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;

  private:
    const nlohmann::json* Find(std::string_view field) const;
    static std::string Kind(const nlohmann::json& value);
    std::string CheckedPath(std::string_view field, const nlohmann::json& value) const;

    std::string asset_;
    nlohmann::json document_;
};

}  // namespace vendrik::QuorviGames::CoreModules
