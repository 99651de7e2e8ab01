#pragma once
// The one reader of JSON texts that come from outside the program: preference files,
// saved SDK values, settings assets, layout files, bridge and script values.
//
// It accepts strict JSON (RFC 8259) nested at most `maxDepth` arrays and objects
// deep. Deeper texts are refused before a value is built, because copying, comparing
// or printing such a value recurses once per level and would overflow the stack.
//
//   foundation::JsonRead read = foundation::readJson(text);
//   if (!read.value) log.warning("layout.json cannot be read (" + read.error + ")");
//
// The error text is short and safe to log: it is cut and has its control bytes
// escaped, whatever the input held.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Deep enough for every file the game and the SDK write or ship (they nest a handful
// of levels), shallow enough that recursive work on the value stays far from the
// stack's end, sanitizers included.
inline constexpr std::size_t maxJsonDepth = 256;

struct JsonRead {
    std::optional<nlohmann::json> value;  // empty when the text is not readable
    std::string error;                    // why, when `value` is empty

    explicit operator bool() const { return value.has_value(); }
};

JsonRead readJson(std::string_view text, std::size_t maxDepth = maxJsonDepth);

}  // namespace foundation
