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
QUORVI_NAMED_ENUM(OverlayMode, QUORVI_OVERLAY_MODE_MEMBERS)

// The web build decompression fallback.
#define QUORVI_DECOMPRESSION_FALLBACK_TYPE_MEMBERS(X) \
    X(Automatic, 0)                                   \
    X(FromProject, 1)                                 \
    X(ForceOn, 2)                                     \
    X(ForceOff, 3)
QUORVI_NAMED_ENUM(DecompressionFallbackType, QUORVI_DECOMPRESSION_FALLBACK_TYPE_MEMBERS)

// The logo of a web build's loading page.
#define QUORVI_WEB_LOGO_TYPE_MEMBERS(X) \
    X(None, 0)                          \
    X(ThreeJs, 1)
QUORVI_NAMED_ENUM(WebLogoType, QUORVI_WEB_LOGO_TYPE_MEMBERS)

// The screen orientation lock.
#define QUORVI_ROTATION_LOCK_TYPE_MEMBERS(X) \
    X(None, 0)                               \
    X(PortraitOnly, 1)                       \
    X(LandscapeOnly, 2)
QUORVI_NAMED_ENUM(RotationLockType, QUORVI_ROTATION_LOCK_TYPE_MEMBERS)
}  // namespace vendrik::QuorviGames::CoreInterfaces
