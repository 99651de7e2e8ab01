/*
 * Converts a system language from and to JSON: reading accepts a member's number or name, while
 * writing produces the name, which the text branch reads back. Input that fits neither form throws
 * before the output is assigned, so the caller's language keeps its earlier value.
 */
#include "sdk/modules/engine/system_language_json.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/log_text.h"

namespace nlohmann {

void adl_serializer<engine::SystemLanguage>::from_json(const json& value,
                                                       engine::SystemLanguage& language) {
    if (value.is_number_integer()) {
        // Only the members' numbers: any other number would make a language that names
        // nothing (and indexes past the table of names).
        constexpr auto unknown = static_cast<std::int64_t>(engine::SystemLanguage::Unknown);
        // Unsigned values are compared as unsigned, since 2^63 or more does not fit the signed
        // type. Signed ones also need the lower bound, which rejects -1.
        const bool member =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(unknown)
                : value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= unknown;
        if (!member) {
            throw std::invalid_argument(engine::logEscaped(value.dump()) +
                                        " is not the number of a system language");
        }
        language = static_cast<engine::SystemLanguage>(value.get<std::int64_t>());
        return;
    }
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        // Tries the members in order, which relies on Unknown having the highest number. The
        // comparison is exact: "Russian" matches at 30, "russian" never does.
        for (int number = 0; number <= static_cast<int>(engine::SystemLanguage::Unknown);
             ++number) {
            const auto candidate = static_cast<engine::SystemLanguage>(number);
            if (engine::toString(candidate) == name) {
                language = candidate;
                return;
            }
        }
        throw std::invalid_argument(engine::logQuoted(name) + " is not a system language");
    }
    throw std::invalid_argument("a system language is a number or a member name, not " +
                                engine::logEscaped(value.dump()));
}

void adl_serializer<engine::SystemLanguage>::to_json(json& value, engine::SystemLanguage language) {
    value = std::string(engine::toString(language));
}

}  // namespace nlohmann
