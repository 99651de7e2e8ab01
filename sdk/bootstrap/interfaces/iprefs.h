#pragma once
// The SDK's own saved values (not the game's preferences, which the game keeps in the
// engine's preference store directly).
//
// A prefs container maps keys to saved values, each stored as a JSON text. An
// implementation supplies HasKey and SavedJson (the JSON text of the value saved
// under a key, already unpacked from its stored form); GetObject<T> reads that text
// with the engine's JSON reader and converts it to a T, so any type with a JSON conversion can be
// read.

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/json_reader.h"
#include "sdk/core/json_number.h"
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
    // A saved text that is not JSON of a T (for a number type: a number it cannot hold)
    // also gives `defaultValue`, after ReportUnreadable: an unreadable saved value never
    // throws into the caller.
    template <class TSerializable>
    TSerializable GetObject(std::string_view key, TSerializable defaultValue) const {
        const std::optional<std::string> json = SavedJson(key);
        if (!json) return defaultValue;
        foundation::JsonRead read = foundation::readJson(*json);
        if (!read.value) {
            ReportUnreadable(key, read.error);
            return defaultValue;
        }
        try {
            if constexpr (std::is_arithmetic_v<TSerializable>) {
                CoreModules::RequireJsonNumberFits<TSerializable>(*read.value);
            }
            return read.value->get<TSerializable>();
        } catch (const std::exception& error) {
            ReportUnreadable(key, error.what());
            return defaultValue;
        }
    }

  protected:
    // Told when the value saved under `key` is not JSON of the type asked for.
    virtual void ReportUnreadable(std::string_view key, std::string_view problem) const {
        (void)key;
        (void)problem;
    }
};

class IPrefs : public IPrefsContainer {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IPrefs>) {
        return "vendrik::QuorviGames::Interfaces::IPrefs";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
