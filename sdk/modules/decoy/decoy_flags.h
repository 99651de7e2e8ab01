#pragma once
// The stand-by feature-flags module: no flags, no platform.

#include "sdk/bootstrap/interfaces/iflags.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyFlags final : public Interfaces::IFlags {};

}  // namespace vendrik::QuorviGames::DecoyModules
