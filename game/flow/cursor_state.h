#pragma once
// The cursor moves the game's panels make: free and shown while the game is stopped,
// locked (and on desktop hidden) while the player looks around.

#include "engine/app/application.h"

// Visible and free: the pointer can reach the panels.
inline void ShowFreeCursor(engine::Cursor& cursor) {
    cursor.visible = true;
    cursor.lockState = engine::CursorLockMode::None;
}

// Hidden and locked to the window centre: mouse look.
inline void HideLockedCursor(engine::Cursor& cursor) {
    cursor.visible = false;
    cursor.lockState = engine::CursorLockMode::Locked;
}
