#pragma once
// Name tables for enumerations: every SDK enumeration prints by its member name
// ("Web_VKontakte") and, where settings store it by name, parses from it.
//
// An enumeration's header declares a table of its members and implements its
// ToString/TryParse with the two helpers below:
//
//     inline constexpr CoreInterfaces::EnumNameTable<DeviceType, 7> kDeviceTypeNames{{
//         {DeviceType::Unknown, "Unknown"}, {DeviceType::Mobile_Android, "Mobile_Android"}, ...}};
//     inline std::string ToString(DeviceType v) { return
//     CoreInterfaces::EnumToString(kDeviceTypeNames, v); }
//
// A value outside the table prints as its decimal number, as a cast integer would.
// Parsing is by exact, case-sensitive member name only.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace vendrik::QuorviGames::CoreInterfaces {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
using EnumNameTable = std::array<EnumName<E>, N>;

template <class E, std::size_t N>
std::string EnumToString(const EnumNameTable<E, N>& table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E, std::size_t N>
bool EnumTryParse(const EnumNameTable<E, N>& table, std::string_view name, E& result) {
    for (const auto& entry : table) {
        if (entry.name == name) {
            result = entry.value;
            return true;
        }
    }
    return false;
}

// Truth values print as "True" and "False".
constexpr std::string_view BoolToString(bool value) {
    return value ? "True" : "False";
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
