#pragma once
// The cursor's visibility and lock state (part of the vocabulary; no module of this
// system publishes or receives it).

#include "sdk/host/cursor.h"

namespace vendrik::QuorviGames::CoreModules {

struct CursorMasterEvent final {
    bool cursorVisible;
    Host::CursorLockMode cursorLockMode;

    constexpr CursorMasterEvent(bool visible, Host::CursorLockMode lockMode)
        : cursorVisible(visible), cursorLockMode(lockMode) {}

    friend constexpr bool operator==(const CursorMasterEvent&, const CursorMasterEvent&) = default;
};

}  // namespace vendrik::QuorviGames::CoreModules
