#pragma once
// Time as one module: the time-scale and date-time parts behind ITime. The parts are
// owned by the module factory and live as long as the SDK.

#include "sdk/bootstrap/interfaces/itime.h"

namespace vendrik::QuorviGames::CommonModules {

class TimeFacade final : public Interfaces::ITime {
  public:
    TimeFacade(Interfaces::ITimeScaleState& timeScaleState,
               Interfaces::IDateTimeState& dateTimeState)
        : timeScaleState_(timeScaleState), dateTimeState_(dateTimeState) {}

    Interfaces::ITimeScaleState& TimeScaleState() const { return timeScaleState_; }
    Interfaces::IDateTimeState& DateTimeState() const { return dateTimeState_; }

  private:
    Interfaces::ITimeScaleState& timeScaleState_;
    Interfaces::IDateTimeState& dateTimeState_;
};

}  // namespace vendrik::QuorviGames::CommonModules
