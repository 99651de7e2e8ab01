#pragma once
// Reading the decoded members of a prefs container.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vendrik::QuorviGames::CommonModules {

// One container's members: key to decoded JSON value.
using PrefsDictionary = std::map<std::string, nlohmann::json, std::less<>>;

class DictionaryExtensions {
  public:
    // The text form of the value under `key` (a text as it stands, null as the empty
    // text, anything else as its JSON), or `defaultValue` when the key is missing.
    static std::string GetString(const PrefsDictionary& dictionary, std::string_view key,
                                 std::string_view defaultValue);
};

}  // namespace vendrik::QuorviGames::CommonModules
