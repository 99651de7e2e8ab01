#pragma once
// The platform the game runs on, as the SDK names it.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

enum class PlatformType : std::int32_t {
    Unknown = 0,
    Web_Generic = 1,
    Web_GameDistribution = 2,
    Web_GameMonetize = 3,
    Web_CrazyGames = 4,
    Web_Kongregate = 5,
    Web_WGPlayground = 6,
    Web_GamePix = 7,
    Web_Poki = 8,
    Web_YandexGames = 9,
    Web_SmartMarket = 10,
    Web_VKontakte = 11,
    Web_VK_Play = 12,
    Web_Odnoklassniki = 13,
    Web_Beeline = 14,
    Web_QuorviGames = 15,
    Web_Playdeck = 16,
    Web_Y8 = 17,
    Web_Coolmath = 18,
    Web_WeChat = 19,
    Android_Generic = 20,
    IOS_Generic = 21,
};

inline constexpr CoreInterfaces::EnumNameTable<PlatformType, 22> kPlatformTypeNames{{
    {PlatformType::Unknown, "Unknown"},
    {PlatformType::Web_Generic, "Web_Generic"},
    {PlatformType::Web_GameDistribution, "Web_GameDistribution"},
    {PlatformType::Web_GameMonetize, "Web_GameMonetize"},
    {PlatformType::Web_CrazyGames, "Web_CrazyGames"},
    {PlatformType::Web_Kongregate, "Web_Kongregate"},
    {PlatformType::Web_WGPlayground, "Web_WGPlayground"},
    {PlatformType::Web_GamePix, "Web_GamePix"},
    {PlatformType::Web_Poki, "Web_Poki"},
    {PlatformType::Web_YandexGames, "Web_YandexGames"},
    {PlatformType::Web_SmartMarket, "Web_SmartMarket"},
    {PlatformType::Web_VKontakte, "Web_VKontakte"},
    {PlatformType::Web_VK_Play, "Web_VK_Play"},
    {PlatformType::Web_Odnoklassniki, "Web_Odnoklassniki"},
    {PlatformType::Web_Beeline, "Web_Beeline"},
    {PlatformType::Web_QuorviGames, "Web_QuorviGames"},
    {PlatformType::Web_Playdeck, "Web_Playdeck"},
    {PlatformType::Web_Y8, "Web_Y8"},
    {PlatformType::Web_Coolmath, "Web_Coolmath"},
    {PlatformType::Web_WeChat, "Web_WeChat"},
    {PlatformType::Android_Generic, "Android_Generic"},
    {PlatformType::IOS_Generic, "IOS_Generic"},
}};

inline std::string ToString(PlatformType value) {
    return CoreInterfaces::EnumToString(kPlatformTypeNames, value);
}
inline bool TryParse(std::string_view name, PlatformType& result) {
    return CoreInterfaces::EnumTryParse(kPlatformTypeNames, name, result);
}

}  // namespace vendrik::QuorviGames::Interfaces
