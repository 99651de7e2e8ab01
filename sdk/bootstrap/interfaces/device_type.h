#pragma once
// The kind of device the game runs on, as the SDK names it.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

enum class DeviceType : std::int32_t {
    Unknown = 0,
    Mobile_Android = 1,
    Mobile_IPhone = 2,
    Mobile_IPad = 3,
    Computer_Windows = 4,
    Computer_Linux = 5,
    Computer_Mac = 6,
};

inline constexpr CoreInterfaces::EnumNameTable<DeviceType, 7> kDeviceTypeNames{{
    {DeviceType::Unknown, "Unknown"},
    {DeviceType::Mobile_Android, "Mobile_Android"},
    {DeviceType::Mobile_IPhone, "Mobile_IPhone"},
    {DeviceType::Mobile_IPad, "Mobile_IPad"},
    {DeviceType::Computer_Windows, "Computer_Windows"},
    {DeviceType::Computer_Linux, "Computer_Linux"},
    {DeviceType::Computer_Mac, "Computer_Mac"},
}};

inline std::string ToString(DeviceType value) {
    return CoreInterfaces::EnumToString(kDeviceTypeNames, value);
}
inline bool TryParse(std::string_view name, DeviceType& result) {
    return CoreInterfaces::EnumTryParse(kDeviceTypeNames, name, result);
}

}  // namespace vendrik::QuorviGames::Interfaces
