/*
 * Converts a system language to and from JSON. Reading accepts a number or a name and throws on
 * anything else before the output is assigned, so a failed read leaves the caller's value as it
 * was. Writing uses the name alone, and reading that name back gives the same member.
 */
#include "sdk/modules/engine/system_language_json.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/log_text.h"

namespace nlohmann {

void adl_serializer<foundation::SystemLanguage>::from_json(const json& value,
                                                           foundation::SystemLanguage& language) {
    if (value.is_number_integer()) {
        // Only the members' numbers: any other number would make a language that names
        // nothing (and indexes past the table of names).
        constexpr auto unknown = static_cast<std::int64_t>(foundation::SystemLanguage::Unknown);
        // The library keeps signed and unsigned integers apart, so each is checked in its own
        // type. With Russian at 30, 30 passes; -1 fails the lower bound.
        const bool member =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(unknown)
                : value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= unknown;
        if (!member) {
            throw std::invalid_argument(foundation::logEscaped(value.dump()) +
                                        " is not the number of a system language");
        }
        language = static_cast<foundation::SystemLanguage>(value.get<std::int64_t>());
        return;
    }
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        // Walks the members by number up to Unknown, which must therefore stay the last one: a
        // member placed after it would be refused both as a number and as a name.
        for (int number = 0; number <= static_cast<int>(foundation::SystemLanguage::Unknown);
             ++number) {
            const auto candidate = static_cast<foundation::SystemLanguage>(number);
            if (foundation::toString(candidate) == name) {
                language = candidate;
                return;
            }
        }
        throw std::invalid_argument(foundation::logQuoted(name) + " is not a system language");
    }
    // Fractions such as 30.0 end here too, since they are not stored as integers.
    throw std::invalid_argument("a system language is a number or a member name, not " +
                                foundation::logEscaped(value.dump()));
}

void adl_serializer<foundation::SystemLanguage>::to_json(json& value,
                                                         foundation::SystemLanguage language) {
    value = std::string(foundation::toString(language));
}

}  // namespace nlohmann
