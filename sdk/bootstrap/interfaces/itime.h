#pragma once
// Time modules: the time scale and the date-time parts, and their facade. No operations in this
// system.

#include <string_view>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::Interfaces {

class ITimeScaleState {
  public:
    virtual ~ITimeScaleState() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<ITimeScaleState>) {
        return "vendrik::QuorviGames::Interfaces::ITimeScaleState";
    }
};

class IDateTimeState {
  public:
    virtual ~IDateTimeState() = default;

    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IDateTimeState>) {
        return "vendrik::QuorviGames::Interfaces::IDateTimeState";
    }
};

class ITime : public ITimeScaleState, public IDateTimeState {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<ITime>) {
        return "vendrik::QuorviGames::Interfaces::ITime";
    }
};

}  // namespace vendrik::QuorviGames::Interfaces
