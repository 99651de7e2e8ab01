/*
 * Each option enumeration is expanded from one macro member list, which yields both the enum and a
 * constexpr name table; ToString searches that table by value and TryParse by name.
 * SettingsAssetReader::Read calls TryParse unqualified and finds it through the enumeration's
 * namespace, so an overload has to stay beside its enum. Renaming a member changes the text that
 * settings assets must contain, while a member added to a list reaches the enum and the table
 * together.
 */
#pragma once
// Option enumerations of the platform profiles and the runtime settings. Every member
// prints by its name and is parsed from it (settings assets store them by name).

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

// The how much the overlay draws.
#define QUORVI_OVERLAY_MODE_MEMBERS(X) \
    X(Minimal, 0)                      \
    X(Everything, 1)
enum class OverlayMode : std::int32_t { QUORVI_OVERLAY_MODE_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kOverlayModeNames =
    QUORVI_ENUM_NAMES(OverlayMode, QUORVI_OVERLAY_MODE_MEMBERS);
inline std::string ToString(OverlayMode value) {
    return EnumToString(kOverlayModeNames, value);
}
inline bool TryParse(std::string_view name, OverlayMode& value) {
    // On an unknown name this returns false and leaves `value` as it was; "minimal" fails where
    // "Minimal" gives 0.
    return EnumTryParse(kOverlayModeNames, name, value);
}

// The web build decompression fallback.
#define QUORVI_DECOMPRESSION_FALLBACK_TYPE_MEMBERS(X) \
    X(Automatic, 0)                                   \
    X(FromProject, 1)                                 \
    X(ForceOn, 2)                                     \
    X(ForceOff, 3)
enum class DecompressionFallbackType : std::int32_t {
    QUORVI_DECOMPRESSION_FALLBACK_TYPE_MEMBERS(QUORVI_ENUM_MEMBER)
};
// The table size is summed from the list, here 0 +1 +1 +1 +1 = 4, so it needs no separate upkeep.
inline constexpr auto kDecompressionFallbackTypeNames =
    QUORVI_ENUM_NAMES(DecompressionFallbackType, QUORVI_DECOMPRESSION_FALLBACK_TYPE_MEMBERS);
inline std::string ToString(DecompressionFallbackType value) {
    return EnumToString(kDecompressionFallbackTypeNames, value);
}
inline bool TryParse(std::string_view name, DecompressionFallbackType& value) {
    // Only names are compared: "ForceOn" gives 2, but the text "2" is refused.
    return EnumTryParse(kDecompressionFallbackTypeNames, name, value);
}

// The logo of a web build's loading page.
#define QUORVI_WEB_LOGO_TYPE_MEMBERS(X) \
    X(None, 0)                          \
    X(ThreeJs, 1)
// None is an ordinary member, so an asset writes the text "None"; a JSON null is not a string and
// makes Read fail.
enum class WebLogoType : std::int32_t { QUORVI_WEB_LOGO_TYPE_MEMBERS(QUORVI_ENUM_MEMBER) };
inline constexpr auto kWebLogoTypeNames =
    QUORVI_ENUM_NAMES(WebLogoType, QUORVI_WEB_LOGO_TYPE_MEMBERS);
inline std::string ToString(WebLogoType value) {
    return EnumToString(kWebLogoTypeNames, value);
}
inline bool TryParse(std::string_view name, WebLogoType& value) {
    return EnumTryParse(kWebLogoTypeNames, name, value);
}

// The screen orientation lock.
#define QUORVI_ROTATION_LOCK_TYPE_MEMBERS(X) \
    X(None, 0)                               \
    X(PortraitOnly, 1)                       \
    X(LandscapeOnly, 2)
enum class RotationLockType : std::int32_t {
    QUORVI_ROTATION_LOCK_TYPE_MEMBERS(QUORVI_ENUM_MEMBER)
};
inline constexpr auto kRotationLockTypeNames =
    QUORVI_ENUM_NAMES(RotationLockType, QUORVI_ROTATION_LOCK_TYPE_MEMBERS);
inline std::string ToString(RotationLockType value) {
    return EnumToString(kRotationLockTypeNames, value);
}
inline bool TryParse(std::string_view name, RotationLockType& value) {
    // Read passes in a zero-initialised value, which is None here, and copies it to the field only
    // on true, so a failed parse does not reset the field to None.
    return EnumTryParse(kRotationLockTypeNames, name, value);
}
}  // namespace vendrik::QuorviGames::CoreInterfaces
