#pragma once
// The stand-by platform module: the platform is always Unknown, so platform-specific
// behaviour (and the language module's preference key) uses the name "Unknown".

#include "sdk/bootstrap/interfaces/iplatform.h"

namespace vendrik::QuorviGames::DecoyModules {

class DecoyPlatform final : public Interfaces::IPlatform {
  public:
    Interfaces::PlatformType Current() const override { return Interfaces::PlatformType::Unknown; }
};

}  // namespace vendrik::QuorviGames::DecoyModules
