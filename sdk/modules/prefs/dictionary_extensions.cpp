/*
 * Looks up a key and chooses the text form by the kind of value found.
 */
#include "sdk/modules/prefs/dictionary_extensions.h"

namespace vendrik::QuorviGames::CommonModules {

std::string DictionaryExtensions::GetString(const PrefsDictionary& dictionary, std::string_view key,
                                            std::string_view defaultValue) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return std::string(defaultValue);
    const nlohmann::json& value = found->second;
    // Handled before dump(), which would add quotes: the text abc stays abc, while the number 5
    // becomes 5.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

}  // namespace vendrik::QuorviGames::CommonModules
