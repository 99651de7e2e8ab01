#pragma once
// Host: the game's persistent key-value preference store, read as text. The SDK keeps
// its own saved values packed in one text entry per container ("json-data") and
// never writes the store.
//
//   std::string packed = host.Preferences().GetString("json-data", "");

#include <string>
#include <string_view>

namespace vendrik::QuorviGames::Host {

class IPreferences {
  public:
    virtual ~IPreferences() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    // The text under `key`, or `defaultValue` when there is none.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace vendrik::QuorviGames::Host
