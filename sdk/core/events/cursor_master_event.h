#pragma once
// The cursor's visibility and lock state (part of the vocabulary; no module of this
// system publishes or receives it).

#include "engine/app/application.h"

namespace vendrik::QuorviGames::CoreModules {

struct CursorMasterEvent final {
    bool cursorVisible;
    engine::CursorLockMode cursorLockMode;

    constexpr CursorMasterEvent(bool visible, engine::CursorLockMode lockMode)
        : cursorVisible(visible), cursorLockMode(lockMode) {}

    friend constexpr bool operator==(const CursorMasterEvent&, const CursorMasterEvent&) = default;
};

}  // namespace vendrik::QuorviGames::CoreModules
