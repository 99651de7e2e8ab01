#pragma once
// The stand-by pause-events module: listens to no focus or pause notification, so
// losing focus or being paused by the system never pauses the game.

#include "sdk/modules/pause/ipause_events.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyPauseEvents final : public Interfaces::IPauseEvents {};

}  // namespace vendrik::QuorviGames::DecoyModules
