/*
 * Defines the device kinds in a single member list, from which both the enum and its name table
 * are expanded; ToString and TryParse then convert in opposite directions over that one table.
 */
#pragma once
// The kind of device the game runs on, as the SDK names it.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

// A new device needs one row here, with a number not yet taken; 0 to 6 are in use.
#define QUORVI_DEVICE_TYPE_MEMBERS(X) \
    X(Unknown, 0)                     \
    X(Mobile_Android, 1)              \
    X(Mobile_IPhone, 2)               \
    X(Mobile_IPad, 3)                 \
    X(Computer_Windows, 4)            \
    X(Computer_Linux, 5)              \
    X(Computer_Mac, 6)
enum class DeviceType : std::int32_t { QUORVI_DEVICE_TYPE_MEMBERS(QUORVI_ENUM_MEMBER) };

inline constexpr auto kDeviceTypeNames = QUORVI_ENUM_NAMES(DeviceType, QUORVI_DEVICE_TYPE_MEMBERS);

inline std::string ToString(DeviceType value) {
    return CoreInterfaces::EnumToString(kDeviceTypeNames, value);
}
inline bool TryParse(std::string_view name, DeviceType& result) {
    return CoreInterfaces::EnumTryParse(kDeviceTypeNames, name, result);
}

}  // namespace vendrik::QuorviGames::Interfaces
