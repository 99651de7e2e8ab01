#pragma once
// The kind of device the game runs on, as the SDK names it.

#include <cstdint>
#include <string>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

#define QUORVI_DEVICE_TYPE_MEMBERS(X) \
    X(Unknown, 0)                     \
    X(Mobile_Android, 1)              \
    X(Mobile_IPhone, 2)               \
    X(Mobile_IPad, 3)                 \
    X(Computer_Windows, 4)            \
    X(Computer_Linux, 5)              \
    X(Computer_Mac, 6)
QUORVI_NAMED_ENUM(DeviceType, QUORVI_DEVICE_TYPE_MEMBERS)

}  // namespace vendrik::QuorviGames::Interfaces
