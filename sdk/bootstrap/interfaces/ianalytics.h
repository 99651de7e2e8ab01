#pragma once
// Analytics, as the game reaches them through QuorviSDK::Analytics(). Only the
// game-ready signal has an operation in this system; the reporters exist so that
// their modules can be built and registered.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class IGameReady {
  public:
    virtual ~IGameReady() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IGameReady>) {
        return "vendrik::QuorviGames::Interfaces::IGameReady";
    }

    // Tells the platform that the game has loaded and can be played.
    virtual void GameIsReady() = 0;
};

class IEventsReporter {
  public:
    virtual ~IEventsReporter() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IEventsReporter>) {
        return "vendrik::QuorviGames::Interfaces::IEventsReporter";
    }
};

class IGameplayReporter {
  public:
    virtual ~IGameplayReporter() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IGameplayReporter>) {
        return "vendrik::QuorviGames::Interfaces::IGameplayReporter";
    }
};

class IAnalytics : public IGameReady, public IEventsReporter, public IGameplayReporter {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IAnalytics>) {
        return "vendrik::QuorviGames::Interfaces::IAnalytics";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
