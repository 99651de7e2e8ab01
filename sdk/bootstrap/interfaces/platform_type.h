/*
 * Builds PlatformType from a single member list, handed to QUORVI_NAMED_ENUM so that each name and
 * number is written only once.
 */
#pragma once
// The platform the game runs on, as the SDK names it.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

// The numbers are this enumeration's own: Web_Poki is 8 here but 11 in PlatformProvider, so a cast
// between the two would pick another platform. Unknown is 0, so PlatformType{} gives Unknown, the
// value BootstrapSettings starts from.
#define QUORVI_PLATFORM_TYPE_MEMBERS(X) \
    X(Unknown, 0)                       \
    X(Web_Generic, 1)                   \
    X(Web_GameDistribution, 2)          \
    X(Web_GameMonetize, 3)              \
    X(Web_CrazyGames, 4)                \
    X(Web_Kongregate, 5)                \
    X(Web_WGPlayground, 6)              \
    X(Web_GamePix, 7)                   \
    X(Web_Poki, 8)                      \
    X(Web_YandexGames, 9)               \
    X(Web_SmartMarket, 10)              \
    X(Web_VKontakte, 11)                \
    X(Web_VK_Play, 12)                  \
    X(Web_Odnoklassniki, 13)            \
    X(Web_Beeline, 14)                  \
    X(Web_QuorviGames, 15)              \
    X(Web_Playdeck, 16)                 \
    X(Web_Y8, 17)                       \
    X(Web_Coolmath, 18)                 \
    X(Web_WeChat, 19)                   \
    X(Android_Generic, 20)              \
    X(IOS_Generic, 21)
QUORVI_NAMED_ENUM(PlatformType, QUORVI_PLATFORM_TYPE_MEMBERS)

}  // namespace vendrik::QuorviGames::Interfaces
