#pragma once
// The host's frame notifications and timed sequences for SDK modules, which are
// plain objects no engine calls.
//
// Handlers: each Add* returns a HandlerId; Remove* with that id takes that one
// registration out (a handler added twice runs twice until both ids are removed;
// removing an unknown or empty id does nothing). Handlers run in the order they were
// added. A handler added while its event is being raised first runs on the next
// raising; one removed while it is raised does not run any more. An exception from a
// handler ends that raising and propagates to the host's frame loop.
//
//   Started       once, the first frame after the dispatcher was made
//   FocusChanged  the application gained (true) or lost (false) focus
//   PauseChanged  the system paused (true) or resumed (false) the application
//   GuiPass       every immediate-mode GUI pass (possibly several a frame)
//   LateTick      every frame, after all frame updates
//
// Timed sequences (foundation::Routine) run on the host's frame loop and survive
// scene loads. StartWithDelay waits real time: it runs out while the time scale is 0.

#include <cstdint>
#include <functional>
#include <string_view>

#include "foundation/routine.h"
#include "sdk/core/action.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreInterfaces {

// One handler registration; 0 is the empty id.
struct HandlerId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const HandlerId&) const = default;
};

class IEventDispatcher {
  public:
    using Handler = std::function<void()>;
    using FlagHandler = std::function<void(bool)>;

    virtual ~IEventDispatcher() = default;

    friend constexpr std::string_view QualifiedNameOf(TypeTag<IEventDispatcher>) {
        return "vendrik::QuorviGames::CoreInterfaces::IEventDispatcher";
    }

    // Starts a timed sequence; it runs until it finishes or is stopped.
    virtual foundation::RoutineHandle StartRoutine(foundation::Routine routine) = 0;

    virtual HandlerId AddGuiPass(Handler handler) = 0;
    virtual void RemoveGuiPass(HandlerId id) = 0;
    virtual HandlerId AddLateTick(Handler handler) = 0;
    virtual void RemoveLateTick(HandlerId id) = 0;
    virtual HandlerId AddFocusChanged(FlagHandler handler) = 0;
    virtual void RemoveFocusChanged(HandlerId id) = 0;
    virtual HandlerId AddPauseChanged(FlagHandler handler) = 0;
    virtual void RemovePauseChanged(HandlerId id) = 0;

    // Calls `action` once, from the frame loop, after `delaySeconds` of real time;
    // never from inside this call. Stopping the handle first means it never runs.
    virtual foundation::RoutineHandle StartWithDelay(Interfaces::Action action,
                                                     float delaySeconds) = 0;
    // Stops a sequence started here; its remaining steps never run.
    virtual void StopRoutine(foundation::RoutineHandle handle) = 0;

    virtual HandlerId AddStarted(Handler handler) = 0;
    virtual void RemoveStarted(HandlerId id) = 0;
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
