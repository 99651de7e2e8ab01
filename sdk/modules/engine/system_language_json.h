#pragma once
// JSON form of the host's system language (foundation::SystemLanguage), as the SDK saves it: its
// number (Russian is 30) or its member name as a JSON text ("Russian"). Include this header
// wherever a SystemLanguage is read from JSON, so that every reader agrees.

#include <nlohmann/json.hpp>

#include "foundation/device_facts.h"

namespace nlohmann {

template <>
struct adl_serializer<foundation::SystemLanguage> {
    // Throws std::invalid_argument for a number or a text that is not a member's, and
    // for a value that is neither an integer nor a text.
    static void from_json(const json& value, foundation::SystemLanguage& language);
    // Written as the member name.
    static void to_json(json& value, foundation::SystemLanguage language);
};

}  // namespace nlohmann
