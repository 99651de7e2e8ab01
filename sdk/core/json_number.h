#pragma once
// Reading a saved JSON number as a C++ number type. The JSON library converts with a
// plain cast, which is undefined for a value the type cannot hold (1e300 read as an
// int) and silently wraps whole numbers (4294967326 read as a 32-bit int is 30). A
// saved number that the type asked for cannot hold is unreadable instead:
//
//   RequireJsonNumberFits<int>(document);   // throws std::out_of_range for 1e300
//
// Values that are not numbers are left to the conversion itself (which throws its own
// type error), and so is bool, which no number converts to.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundation/log_text.h"

namespace vendrik::QuorviGames::CoreModules {

template <class T>
requires std::is_arithmetic_v<T>
bool JsonNumberFits(const nlohmann::json& value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Every whole number JSON holds is within float range; a fraction must be too.
        return !value.is_number_float() ||
               std::fabs(value.get<double>()) <= static_cast<double>(Limits::max());
    } else if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            return number >= static_cast<std::int64_t>(Limits::min()) &&
                   number <= static_cast<std::int64_t>(Limits::max());
        } else {
            return number >= 0 &&
                   static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(Limits::max());
        }
    } else if (value.is_number_float()) {
        // The cast drops the fraction: fits when the whole part is in range. 2^digits is
        // exactly a double, unlike the type's largest value.
        const double number = value.get<double>();
        const double above = std::ldexp(1.0, Limits::digits);
        return std::is_signed_v<T> ? number > -above - 1 && number < above
                                   : number > -1 && number < above;
    }
    return true;
}

// Throws std::out_of_range naming the value when it is a number that T cannot hold.
template <class T>
requires std::is_arithmetic_v<T>
void RequireJsonNumberFits(const nlohmann::json& value) {
    if (!JsonNumberFits<T>(value)) {
        throw std::out_of_range(foundation::logEscaped(value.dump()) +
                                " is outside the range of the number type read");
    }
}

}  // namespace vendrik::QuorviGames::CoreModules
