#pragma once
// Decoding of the SDK's saved values: Base64 to UTF-8 text, and JSON text to a value
// with a fallback for text that is absent, empty, null or unreadable.
//
// IsValidJSON and DecodeJSON write one informational line directly to the host's log
// (not through the bus: the prefs module is built without one) when the text does not
// parse as the type asked for:
//     "IsValidJSON catched an exception: <parser message> fallback for default."

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/json_reader.h"
#include "sdk/core/json_number.h"
#include "sdk/host/host_log.h"

namespace vendrik::QuorviGames::CommonModules {

class SerializationTools {
  public:
    // The bytes that `text` encodes in standard Base64 (RFC 4648 alphabet, with
    // padding), which the caller reads as UTF-8 text; nothing when `text` is not valid
    // Base64. The JSON reader rejects bytes that are not UTF-8.
    static std::optional<std::string> DecodeBase64(std::string_view text);

    // Whether `json` holds a T that is not T's default: not valid when it is empty,
    // when it parses to null or (for numbers, truth values and enumerations) to the
    // zero value, or when it does not parse as a T (which writes the log line); for a
    // number type, a number the type cannot hold does not parse as one.
    template <class T>
    static bool IsValidJSON(std::string_view json, Host::IHostLog& log) {
        return Parse<T>(json, log).has_value();
    }

    // The T that `json` holds when IsValidJSON; otherwise the fallback: T's default,
    // which for a map or a list is a new empty one.
    template <class T>
    static T DecodeJSON(std::string_view json, Host::IHostLog& log) {
        std::optional<T> parsed = Parse<T>(json, log);
        return parsed ? std::move(*parsed) : T{};
    }

  private:
    // The valid value of `json`, parsed once for both operations above.
    template <class T>
    static std::optional<T> Parse(std::string_view json, Host::IHostLog& log) {
        if (json.empty()) return std::nullopt;
        try {
            foundation::JsonRead read = foundation::readJson(json);
            if (!read.value) throw std::invalid_argument(read.error);
            const nlohmann::json& document = *read.value;
            if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
                if constexpr (std::is_arithmetic_v<T>)
                    CoreModules::RequireJsonNumberFits<T>(document);
                T value = document.get<T>();
                if (value == T{}) return std::nullopt;
                return value;
            } else {
                // Texts, maps and lists default to an absent object, which is null.
                if (document.is_null()) return std::nullopt;
                return document.get<T>();
            }
        } catch (const std::exception& error) {
            log.Write(Host::LogSeverity::Info, std::string("IsValidJSON catched an exception: ") +
                                                   error.what() + " fallback for default.");
            return std::nullopt;
        }
    }
};

}  // namespace vendrik::QuorviGames::CommonModules
