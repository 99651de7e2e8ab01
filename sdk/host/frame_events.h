#pragma once
// Host: the frame loop's notifications and the timed sequences that the SDK's modules
// (plain objects the engine does not call) need.
//
//   class Sink : public Host::IFrameEventsSink { ... };
//   host.FrameEvents().Connect(sink);                 // once, by the dispatcher
//   auto handle = host.FrameEvents().StartRoutine(Countdown());
//   host.FrameEvents().StopRoutine(handle);
//
// Once connected, the host calls the sink:
//
//   OnStarted()               once, the first frame after Connect
//   OnFocusChanged(focused)   the application gained (true) or lost (false) focus
//   OnPauseChanged(paused)    the system paused (true) or resumed (false) it
//   OnTick()                  every frame
//   OnGuiPass()               every immediate-mode GUI pass (possibly several a frame)
//   OnLateTick()              every frame, after all frame updates
//
// Timed sequences are foundation::Routine coroutines. The host resumes one when its
// wait is over: foundation::WaitSeconds counts game time (it stands still at time
// scale 0), WaitRealtime counts real time, NextFrame waits one frame. They outlive
// scene changes and run until they end or are stopped. An exception leaving a
// sequence ends it; the host logs it as an error line.
//
// Disconnect() forgets the sink and stops every sequence started here: the modules
// they call into are going.

#include "foundation/routine.h"

namespace vendrik::QuorviGames::Host {

using foundation::Routine;
using foundation::RoutineHandle;

class IFrameEventsSink {
  public:
    virtual ~IFrameEventsSink() = default;
    virtual void OnStarted() = 0;
    virtual void OnFocusChanged(bool focused) = 0;
    virtual void OnPauseChanged(bool paused) = 0;
    virtual void OnTick() = 0;
    virtual void OnGuiPass() = 0;
    virtual void OnLateTick() = 0;
};

class IFrameEvents {
  public:
    virtual ~IFrameEvents() = default;
    virtual void Connect(IFrameEventsSink& sink) = 0;
    virtual void Disconnect() = 0;
    // An empty handle when nothing can run it (not connected).
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(RoutineHandle handle) = 0;
};

}  // namespace vendrik::QuorviGames::Host
