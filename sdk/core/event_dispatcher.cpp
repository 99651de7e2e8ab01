/*
 * Routes handler registration and timed routines to one FrameEventsProxy component on an object
 * kept across scene loads. Each public add or remove names one of the proxy's handler lists and
 * leaves the work to the private Add and Remove templates, which check the proxy handle first.
 * StartWithDelay wraps its action in a coroutine and goes through StartRoutine, so it gets the
 * same check.
 */
#include "sdk/core/event_dispatcher.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace vendrik::QuorviGames::CoreModules {

namespace {

// Two steps: wait real time (runs out at time scale 0 too), then call the action.
engine::Routine DelayedCall(Interfaces::Action action, float delaySeconds) {
    // The action is a by-value parameter and therefore lives in the coroutine frame during the
    // wait; a reference would dangle once StartWithDelay has returned.
    co_await engine::WaitRealtime{delaySeconds};
    if (action) action();
}

}  // namespace

EventDispatcher::EventDispatcher(engine::Engine& engine) {
    engine::GameObject& object = engine.createObject("FrameEventsProxy");
    // The handle is taken from the component, not the object, and each later call asks it again
    // instead of keeping a raw pointer.
    proxy = engine::Ref<FrameEventsProxy>(object.addComponent<FrameEventsProxy>());
    engine.dontDestroyOnLoad(object);
}

EventDispatcher::~EventDispatcher() {
    if (FrameEventsProxy* target = proxy.get()) {
        // Disconnect needs the component, so it comes before the object is destroyed. If the
        // handle is already empty there is nothing left to undo.
        target->Disconnect();
        target->engine().destroy(target->gameObject());
    }
}

// `event` is a pointer to member that picks the list on the proxy. Args is deduced from both the
// list and the handler, so a handler whose signature differs from the list's does not compile. The
// template body can stay in this file because its callers are here.
template <class... Args>
CoreInterfaces::HandlerId EventDispatcher::Add(HandlerList<Args...> FrameEventsProxy::*event,
                                               std::function<void(Args...)> handler) {
    FrameEventsProxy* target = proxy.get();
    if (target == nullptr) return {};
    return (target->*event).Add(std::move(handler));
}

template <class... Args>
void EventDispatcher::Remove(HandlerList<Args...> FrameEventsProxy::*event,
                             CoreInterfaces::HandlerId id) {
    // The id is looked up in the given list alone, so an id from AddLateTick has to go back
    // through RemoveLateTick.
    if (FrameEventsProxy* target = proxy.get()) (target->*event).Remove(id);
}

engine::RoutineHandle EventDispatcher::StartRoutine(engine::Routine routine) {
    FrameEventsProxy* target = proxy.get();
    // The routine was passed by value, so it is destroyed here without having been started.
    if (target == nullptr) return {};
    return target->startRoutine(std::move(routine));
}

engine::RoutineHandle EventDispatcher::StartWithDelay(Interfaces::Action action,
                                                      float delaySeconds) {
    // An empty action still occupies a routine for the whole delay and then does nothing. Keep the
    // returned handle if the call may have to be cancelled through StopRoutine.
    return StartRoutine(DelayedCall(std::move(action), delaySeconds));
}

void EventDispatcher::StopRoutine(engine::RoutineHandle handle) {
    if (FrameEventsProxy* target = proxy.get()) target->stopRoutine(handle);
}

CoreInterfaces::HandlerId EventDispatcher::AddGuiPass(Handler handler) {
    return Add(&FrameEventsProxy::GuiPass, std::move(handler));
}
void EventDispatcher::RemoveGuiPass(CoreInterfaces::HandlerId id) {
    Remove(&FrameEventsProxy::GuiPass, id);
}
CoreInterfaces::HandlerId EventDispatcher::AddLateTick(Handler handler) {
    return Add(&FrameEventsProxy::LateTick, std::move(handler));
}
void EventDispatcher::RemoveLateTick(CoreInterfaces::HandlerId id) {
    Remove(&FrameEventsProxy::LateTick, id);
}
CoreInterfaces::HandlerId EventDispatcher::AddFocusChanged(FlagHandler handler) {
    return Add(&FrameEventsProxy::FocusChanged, std::move(handler));
}
void EventDispatcher::RemoveFocusChanged(CoreInterfaces::HandlerId id) {
    Remove(&FrameEventsProxy::FocusChanged, id);
}
CoreInterfaces::HandlerId EventDispatcher::AddPauseChanged(FlagHandler handler) {
    return Add(&FrameEventsProxy::PauseChanged, std::move(handler));
}
void EventDispatcher::RemovePauseChanged(CoreInterfaces::HandlerId id) {
    Remove(&FrameEventsProxy::PauseChanged, id);
}
CoreInterfaces::HandlerId EventDispatcher::AddStarted(Handler handler) {
    return Add(&FrameEventsProxy::Started, std::move(handler));
}
void EventDispatcher::RemoveStarted(CoreInterfaces::HandlerId id) {
    Remove(&FrameEventsProxy::Started, id);
}

}  // namespace vendrik::QuorviGames::CoreModules
