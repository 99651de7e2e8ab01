#pragma once
// The one place where the layout file's text becomes a JSON value. Nesting deeper than
// kMaxJsonDepth is refused, so hostile input cannot exhaust the stack.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kMaxJsonDepth = 32;

struct JsonTextParse {
    std::optional<nlohmann::json> value;
    std::string error;  // why the text is not JSON (when `value` is empty)
};

JsonTextParse parseJsonText(std::string_view text);
