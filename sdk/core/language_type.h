#pragma once
// The languages the SDK reports to the game.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::Interfaces {

enum class LanguageType : std::int32_t {
    English = 0,
    Russian = 1,
    Japanese = 2,
    Chinese = 3,
    Turkish = 4,
    Hindi = 5,
    Korean = 6,
    Portuguese = 7,
    Indonesian = 8,
    German = 9,
    Spanish = 10,
    Italian = 11,
    Ukrainian = 12,
    Polish = 13,
    French = 14,
};

inline constexpr CoreInterfaces::EnumNameTable<LanguageType, 15> kLanguageTypeNames{{
    {LanguageType::English, "English"},
    {LanguageType::Russian, "Russian"},
    {LanguageType::Japanese, "Japanese"},
    {LanguageType::Chinese, "Chinese"},
    {LanguageType::Turkish, "Turkish"},
    {LanguageType::Hindi, "Hindi"},
    {LanguageType::Korean, "Korean"},
    {LanguageType::Portuguese, "Portuguese"},
    {LanguageType::Indonesian, "Indonesian"},
    {LanguageType::German, "German"},
    {LanguageType::Spanish, "Spanish"},
    {LanguageType::Italian, "Italian"},
    {LanguageType::Ukrainian, "Ukrainian"},
    {LanguageType::Polish, "Polish"},
    {LanguageType::French, "French"},
}};

inline std::string ToString(LanguageType value) {
    return CoreInterfaces::EnumToString(kLanguageTypeNames, value);
}
inline bool TryParse(std::string_view name, LanguageType& result) {
    return CoreInterfaces::EnumTryParse(kLanguageTypeNames, name, result);
}

}  // namespace vendrik::QuorviGames::Interfaces
