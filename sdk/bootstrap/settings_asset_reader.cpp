/*
 * Wraps one parsed JSON object and hands out its members as typed values, turning mismatches into
 * a SettingsAssetError that carries the asset path and the field. Lookups go through Find, whose
 * null result means the member is absent: the Read overloads then leave the caller's value alone,
 * and the reference readers return an empty result. A wrong type ends in Fail, which throws, so
 * the conversion after a check runs only on a value that passed. References are first read as
 * paths; loading them or checking that they exist are separate calls.
 */
#include "sdk/bootstrap/settings_asset_reader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/log_text.h"
#include "foundation/resource_path.h"
#include "sdk/host/resources.h"

namespace vendrik::QuorviGames::CoreModules {

SettingsAssetReader::SettingsAssetReader(std::string asset, nlohmann::json document)
    : asset_(std::move(asset)), document_(std::move(document)) {
    // Tests the member because the parameter has already been moved from. A top-level array such
    // as [1] is refused here, before any field is looked up.
    if (!document_.is_object()) {
        throw SettingsAssetError(asset_, "", "expected a JSON object, found " + Kind(document_));
    }
}

SettingsAssetReader SettingsAssetReader::Load(const Host::IResources& resources,
                                              std::string_view resourcePath) {
    const std::string path(resourcePath);
    try {
        return SettingsAssetReader(path, resources.LoadJson(resourcePath));
    } catch (const Host::ResourceError& error) {
        throw SettingsAssetError(path, "", error.what());
    }
}

const nlohmann::json* SettingsAssetReader::Find(std::string_view field) const {
    const auto found = document_.find(field);
    // The pointer leads into document_, so it must not be kept longer than this reader. A member
    // holding null still gives a non-null pointer; callers that accept null test for it
    // themselves.
    return found == document_.end() ? nullptr : &*found;
}

bool SettingsAssetReader::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

std::string SettingsAssetReader::AssetType() const {
    std::string type;
    Read(assetTypeField, type);
    return type;
}

void SettingsAssetReader::RequireAssetType(std::string_view typeName) const {
    const std::string type = AssetType();
    // An asset with no type, or with an empty text as its type, passes for whatever type is asked.
    if (!type.empty() && type != typeName) {
        Fail(assetTypeField, "the asset is a " + foundation::logQuoted(type) + ", expected a \"" +
                                 std::string(typeName) + "\"");
    }
}

void SettingsAssetReader::Read(std::string_view field, bool& value) const {
    const nlohmann::json* member = Find(field);
    if (member == nullptr) return;
    if (!member->is_boolean()) Fail(field, "expected true or false, found " + Kind(*member));
    value = member->get<bool>();
}

void SettingsAssetReader::Read(std::string_view field, std::int32_t& value) const {
    const nlohmann::json* member = Find(field);
    if (member == nullptr) return;
    using Limits = std::numeric_limits<std::int32_t>;
    bool fits = false;
    // The unsigned test comes first because is_number_integer is also true for unsigned values,
    // and a huge one read as int64 could wrap into range. 3000000000 is parsed as unsigned,
    // exceeds 2147483647 and is refused; -5 takes the signed branch; 1.0 is a float, matches
    // neither branch and is refused too.
    if (member->is_number_unsigned()) {
        fits = member->get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    } else if (member->is_number_integer()) {
        const auto number = member->get<std::int64_t>();
        fits = number >= Limits::min() && number <= Limits::max();
    }
    if (!fits) Fail(field, "expected a 32-bit integer, found " + Kind(*member));
    value = static_cast<std::int32_t>(member->get<std::int64_t>());
}

void SettingsAssetReader::Read(std::string_view field, float& value) const {
    const nlohmann::json* member = Find(field);
    if (member == nullptr) return;
    // Integers are accepted as well, so 3 is read as 3.0f; a value with more digits than a float
    // holds is rounded.
    if (!member->is_number()) Fail(field, "expected a number, found " + Kind(*member));
    value = member->get<float>();
}

void SettingsAssetReader::Read(std::string_view field, std::string& value) const {
    const nlohmann::json* member = Find(field);
    if (member == nullptr) return;
    if (!member->is_string()) Fail(field, "expected a text, found " + Kind(*member));
    value = member->get<std::string>();
}

void SettingsAssetReader::Read(std::string_view field, std::vector<std::string>& value) const {
    const nlohmann::json* member = Find(field);
    if (member == nullptr) return;
    if (!member->is_array()) Fail(field, "expected a list of texts, found " + Kind(*member));
    // Collected in a local list, so a bad entry throws before the caller's list is touched. On
    // success the old content is replaced, not extended, and an empty array leaves an empty list.
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < member->size(); ++i) {
        const nlohmann::json& entry = (*member)[i];
        if (!entry.is_string()) {
            // The position becomes part of the field name, counted from zero: a bad third entry of
            // "ids" is reported as "ids[2]".
            Fail(std::string(field) + "[" + std::to_string(i) + "]",
                 "expected a text, found " + Kind(entry));
        }
        texts.push_back(entry.get<std::string>());
    }
    value = std::move(texts);
}

std::string SettingsAssetReader::CheckedPath(std::string_view field,
                                             const nlohmann::json& value) const {
    if (!value.is_string()) Fail(field, "expected a resource path (text), found " + Kind(value));
    const auto& path = value.get_ref<const std::string&>();
    if (!foundation::isSafeResourcePath(path)) {
        Fail(field,
             foundation::logQuoted(path) + " is not a relative resource path inside the resources");
    }
    return path;
}

std::string SettingsAssetReader::ReadReference(std::string_view field) const {
    const nlohmann::json* member = Find(field);
    // Null is a valid way to say "no reference" here, unlike in the Read overloads, where it fails
    // the type check. The caller cannot tell it from a member left out.
    if (member == nullptr || member->is_null()) return {};
    return CheckedPath(field, *member);
}

std::vector<std::string> SettingsAssetReader::ReadReferenceList(std::string_view field) const {
    const nlohmann::json* member = Find(field);
    if (member == nullptr) return {};
    if (!member->is_array()) {
        Fail(field, "expected a list of resource paths, found " + Kind(*member));
    }
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < member->size(); ++i) {
        // A null entry fails inside CheckedPath, which demands a text, so one bad entry rejects
        // the whole list.
        paths.push_back(
            CheckedPath(std::string(field) + "[" + std::to_string(i) + "]", (*member)[i]));
    }
    return paths;
}

SettingsAssetReader SettingsAssetReader::LoadReferenced(const Host::IResources& resources,
                                                        std::string_view field,
                                                        const std::string& path) const {
    try {
        return SettingsAssetReader(path, resources.LoadJson(path));
    } catch (const Host::ResourceError& error) {
        // The error is raised against the asset holding the reference, since that is where the
        // path was written. Fail never returns, which is why no return value follows.
        Fail(field, "cannot load the referenced asset " + foundation::logQuoted(path) + ": " +
                        error.what());
    }
}

void SettingsAssetReader::RequireReferencedAsset(const Host::IResources& resources,
                                                 std::string_view field,
                                                 const std::string& path) const {
    // An empty path is what ReadReference gives for no reference, so its result can be passed here
    // directly.
    if (!path.empty() && !resources.Exists(path, ".json")) {
        Fail(field, "the referenced asset " + foundation::logQuoted(path) + " does not exist");
    }
}

void SettingsAssetReader::Fail(std::string_view field, const std::string& problem) const {
    throw SettingsAssetError(asset_, std::string(field), problem);
}

std::string SettingsAssetReader::Kind(const nlohmann::json& value) {
    // Floats must be tested before is_number, which is true for them too and would call 1.5 an
    // integer.
    if (value.is_number_float()) return "the number " + value.dump();
    if (value.is_number()) return "the integer " + value.dump();
    if (value.is_string())
        return "the text " + foundation::logQuoted(value.get_ref<const std::string&>());
    if (value.is_boolean() || value.is_null()) return value.dump();
    // Parsed JSON leaves only arrays and objects at this point, and "an" fits both names.
    return std::string("an ") + value.type_name();
}

}  // namespace vendrik::QuorviGames::CoreModules
