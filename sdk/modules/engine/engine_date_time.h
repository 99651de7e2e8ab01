#pragma once
// The date-time part of the time module; no operations in this system.

#include "sdk/bootstrap/interfaces/itime.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineDateTime final : public Interfaces::IDateTimeState {};

}  // namespace vendrik::QuorviGames::EngineModules
