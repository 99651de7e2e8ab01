/*
 * Passes the host's frame events on to handler lists and hands timed sequences to the host's frame
 * loop. The object is the host's sink from construction to destruction. An Add call returns an id
 * that belongs to its own list, so it must go back to the Remove of the same event.
 */
#include "sdk/core/event_dispatcher.h"

#include <utility>

namespace vendrik::QuorviGames::CoreModules {

namespace {

// Two steps: wait real time (runs out at time scale 0 too), then call the action.
foundation::Routine DelayedCall(Interfaces::Action action, float delaySeconds) {
    // The action is a by-value parameter, so the coroutine keeps its own copy through the wait.
    co_await foundation::WaitRealtime{delaySeconds};
    if (action) action();
}

}  // namespace

EventDispatcher::EventDispatcher(Host::IFrameEvents& frameEvents) : frameEvents_(frameEvents) {
    // The handler lists are already constructed when the body runs, so an event raised during the
    // connection finds them ready.
    frameEvents_.Connect(*this);
}

EventDispatcher::~EventDispatcher() {
    // Runs before the handler lists are destroyed, so the host lets go of the sink while they
    // still exist.
    frameEvents_.Disconnect();
}

foundation::RoutineHandle EventDispatcher::StartRoutine(foundation::Routine routine) {
    return frameEvents_.StartRoutine(std::move(routine));
}

foundation::RoutineHandle EventDispatcher::StartWithDelay(Interfaces::Action action,
                                                          float delaySeconds) {
    // The returned handle can be given to StopRoutine during the wait to cancel the call.
    return StartRoutine(DelayedCall(std::move(action), delaySeconds));
}

void EventDispatcher::StopRoutine(foundation::RoutineHandle handle) {
    frameEvents_.StopRoutine(handle);
}

CoreInterfaces::HandlerId EventDispatcher::AddGuiPass(Handler handler) {
    return GuiPass.Add(std::move(handler));
}
void EventDispatcher::RemoveGuiPass(CoreInterfaces::HandlerId id) {
    GuiPass.Remove(id);
}
CoreInterfaces::HandlerId EventDispatcher::AddLateTick(Handler handler) {
    return LateTick.Add(std::move(handler));
}
void EventDispatcher::RemoveLateTick(CoreInterfaces::HandlerId id) {
    LateTick.Remove(id);
}
CoreInterfaces::HandlerId EventDispatcher::AddFocusChanged(FlagHandler handler) {
    return FocusChanged.Add(std::move(handler));
}
void EventDispatcher::RemoveFocusChanged(CoreInterfaces::HandlerId id) {
    FocusChanged.Remove(id);
}
CoreInterfaces::HandlerId EventDispatcher::AddPauseChanged(FlagHandler handler) {
    return PauseChanged.Add(std::move(handler));
}
void EventDispatcher::RemovePauseChanged(CoreInterfaces::HandlerId id) {
    PauseChanged.Remove(id);
}
CoreInterfaces::HandlerId EventDispatcher::AddStarted(Handler handler) {
    return Started.Add(std::move(handler));
}
void EventDispatcher::RemoveStarted(CoreInterfaces::HandlerId id) {
    Started.Remove(id);
}

}  // namespace vendrik::QuorviGames::CoreModules
