#pragma once
// Option enumerations of the platform profiles and the runtime settings. Every member
// prints by its name and is parsed from it (settings assets store them by name).

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

// The how much the overlay draws.
enum class OverlayMode : std::int32_t { Minimal = 0, Everything = 1 };
inline constexpr EnumNameTable<OverlayMode, 2> kOverlayModeNames{
    {{OverlayMode::Minimal, "Minimal"}, {OverlayMode::Everything, "Everything"}}};
inline std::string ToString(OverlayMode value) {
    return EnumToString(kOverlayModeNames, value);
}
inline bool TryParse(std::string_view name, OverlayMode& value) {
    return EnumTryParse(kOverlayModeNames, name, value);
}

// The web build decompression fallback.
enum class DecompressionFallbackType : std::int32_t {
    Automatic = 0,
    FromProject = 1,
    ForceOn = 2,
    ForceOff = 3
};
inline constexpr EnumNameTable<DecompressionFallbackType, 4> kDecompressionFallbackTypeNames{
    {{DecompressionFallbackType::Automatic, "Automatic"},
     {DecompressionFallbackType::FromProject, "FromProject"},
     {DecompressionFallbackType::ForceOn, "ForceOn"},
     {DecompressionFallbackType::ForceOff, "ForceOff"}}};
inline std::string ToString(DecompressionFallbackType value) {
    return EnumToString(kDecompressionFallbackTypeNames, value);
}
inline bool TryParse(std::string_view name, DecompressionFallbackType& value) {
    return EnumTryParse(kDecompressionFallbackTypeNames, name, value);
}

// The logo of a web build's loading page.
enum class WebLogoType : std::int32_t { None = 0, ThreeJs = 1 };
inline constexpr EnumNameTable<WebLogoType, 2> kWebLogoTypeNames{
    {{WebLogoType::None, "None"}, {WebLogoType::ThreeJs, "ThreeJs"}}};
inline std::string ToString(WebLogoType value) {
    return EnumToString(kWebLogoTypeNames, value);
}
inline bool TryParse(std::string_view name, WebLogoType& value) {
    return EnumTryParse(kWebLogoTypeNames, name, value);
}

// The screen orientation lock.
enum class RotationLockType : std::int32_t { None = 0, PortraitOnly = 1, LandscapeOnly = 2 };
inline constexpr EnumNameTable<RotationLockType, 3> kRotationLockTypeNames{
    {{RotationLockType::None, "None"},
     {RotationLockType::PortraitOnly, "PortraitOnly"},
     {RotationLockType::LandscapeOnly, "LandscapeOnly"}}};
inline std::string ToString(RotationLockType value) {
    return EnumToString(kRotationLockTypeNames, value);
}
inline bool TryParse(std::string_view name, RotationLockType& value) {
    return EnumTryParse(kRotationLockTypeNames, name, value);
}
}  // namespace vendrik::QuorviGames::CoreInterfaces
