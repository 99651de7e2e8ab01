#pragma once
// Name tables for enumerations: every SDK enumeration prints by its member name
// ("Web_VKontakte") and, where settings store it by name, parses from it.
//
// Each member is written once, in one list per enumeration; one line makes the
// enumeration, its name table (`kDeviceTypeNames`) and the hook through which the one
// `ToString` and `TryParse` below find that table, so no member can miss its name:
//
//     #define QUORVI_DEVICE_TYPE_MEMBERS(X) X(Unknown, 0) X(Mobile_Android, 1) ...
//     QUORVI_NAMED_ENUM(DeviceType, QUORVI_DEVICE_TYPE_MEMBERS)
//
//     ToString(DeviceType::Mobile_Android);     // "Mobile_Android"
//     TryParse("Computer_Linux", deviceType);   // true
//
// A value outside the table prints as its decimal number, as a cast integer would.
// Parsing is by exact, case-sensitive member name only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// A member of the list: `Name = value,`.
#define QUORVI_ENUM_MEMBER(name, value) name = value,
// The name table of an enumeration made from `LIST`.
#define QUORVI_ENUM_NAMES(Enum, LIST)                                               \
    [] {                                                                            \
        using QuorviListedEnum = Enum;                                              \
        return ::vendrik::QuorviGames::CoreInterfaces::EnumNameTable<               \
            Enum, 0 LIST(QUORVI_ENUM_COUNT_ONE_)>{{LIST(QUORVI_ENUM_NAME_ENTRY_)}}; \
    }()
// The enumeration `Enum` of `LIST`, its name table and the table's lookup hook.
#define QUORVI_NAMED_ENUM(Enum, LIST)                                     \
    enum class Enum : std::int32_t { LIST(QUORVI_ENUM_MEMBER) };          \
    inline constexpr auto k##Enum##Names = QUORVI_ENUM_NAMES(Enum, LIST); \
    constexpr const auto& QuorviEnumNames(Enum) {                         \
        return k##Enum##Names;                                            \
    }
#define QUORVI_ENUM_COUNT_ONE_(name, value) +1
#define QUORVI_ENUM_NAME_ENTRY_(name, value) {QuorviListedEnum::name, #name},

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

// An enumeration declared with QUORVI_NAMED_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    QuorviEnumNames(value);
};

// The member's name; a value outside the table as its number.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumToString(QuorviEnumNames(value), value);
}

// The member named exactly `name` into `value`; false (and `value` untouched) when none is.
template <NamedEnum E>
bool TryParse(std::string_view name, E& value) {
    return EnumTryParse(QuorviEnumNames(value), name, value);
}

// Truth values print as "True" and "False".
constexpr std::string_view BoolToString(bool value) {
    return value ? "True" : "False";
}

}  // namespace vendrik::QuorviGames::CoreInterfaces

namespace vendrik::QuorviGames::Interfaces {
using CoreInterfaces::ToString;
using CoreInterfaces::TryParse;
}  // namespace vendrik::QuorviGames::Interfaces
