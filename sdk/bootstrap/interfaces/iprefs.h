#pragma once
// The SDK's own saved values (not the game's preferences, which the game keeps in the
// engine's preference store directly).
//
// A prefs container maps keys to saved values, each stored as a JSON text. An
// implementation supplies HasKey and SavedJson (the JSON text of the value saved
// under a key, already unpacked from its stored form); GetObject<T> parses that text
// as a T with the JSON library, so any type with a JSON conversion can be read.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IPrefsContainer {
  public:
    virtual ~IPrefsContainer() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPrefsContainer>) {
        return "vendrik::QuorviGames::Interfaces::IPrefsContainer";
    }

    // Whether a value is saved under `key`.
    virtual bool HasKey(std::string_view key) const = 0;
    // The JSON text of the value saved under `key`, or nothing when none is saved.
    virtual std::optional<std::string> SavedJson(std::string_view key) const = 0;

    // The value saved under `key` read as a T, or `defaultValue` when none is saved.
    // Throws the JSON library's exception when the saved text is not a T.
    template <class TSerializable>
    TSerializable GetObject(std::string_view key, TSerializable defaultValue) const {
        const std::optional<std::string> json = SavedJson(key);
        if (!json) return defaultValue;
        return nlohmann::json::parse(*json).get<TSerializable>();
    }
};

class IPrefs : public IPrefsContainer {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPrefs>) {
        return "vendrik::QuorviGames::Interfaces::IPrefs";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
