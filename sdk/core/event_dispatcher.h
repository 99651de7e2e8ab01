#pragma once
// The frame-event dispatcher: creates the persistent scene object "FrameEventsProxy"
// with its FrameEventsProxy component and forwards every add and remove to it. Timed
// sequences run on that component, so scene loads do not end them.
//
// The proxy is held by a checked handle: should its object ever be destroyed, adds
// return an empty id, starts an empty handle, and nothing runs. The dispatcher lives as
// long as the SDK; it is destroyed only when start-up fails, and then takes its proxy
// object with it.

#include <string_view>

#include "engine/scene/ref.h"
#include "sdk/core/frame_events_proxy.h"
#include "sdk/core/ievent_dispatcher.h"

namespace engine {
class Engine;
}

namespace vendrik::QuorviGames::CoreModules {

class EventDispatcher final : public CoreInterfaces::IEventDispatcher {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<EventDispatcher>) {
        return "vendrik::QuorviGames::CoreModules::EventDispatcher";
    }

    explicit EventDispatcher(engine::Engine& engine);
    // Disconnects the proxy and destroys its object: the handlers and sequences on it
    // belong to modules that go with the dispatcher.
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    CoreInterfaces::HandlerId AddGuiPass(Handler handler) override;
    void RemoveGuiPass(CoreInterfaces::HandlerId id) override;
    CoreInterfaces::HandlerId AddLateTick(Handler handler) override;
    void RemoveLateTick(CoreInterfaces::HandlerId id) override;
    CoreInterfaces::HandlerId AddFocusChanged(FlagHandler handler) override;
    void RemoveFocusChanged(CoreInterfaces::HandlerId id) override;
    CoreInterfaces::HandlerId AddPauseChanged(FlagHandler handler) override;
    void RemovePauseChanged(CoreInterfaces::HandlerId id) override;
    engine::RoutineHandle StartWithDelay(Interfaces::Action action, float delaySeconds) override;
    void StopRoutine(engine::RoutineHandle handle) override;
    CoreInterfaces::HandlerId AddStarted(Handler handler) override;
    void RemoveStarted(CoreInterfaces::HandlerId id) override;

    // The proxy component (empty once its object is gone).
    engine::Ref<FrameEventsProxy> Proxy() const { return proxy; }

  private:
    template <class... Args>
    CoreInterfaces::HandlerId Add(HandlerList<Args...> FrameEventsProxy::*event,
                                  std::function<void(Args...)> handler);
    template <class... Args>
    void Remove(HandlerList<Args...> FrameEventsProxy::*event, CoreInterfaces::HandlerId id);

    engine::Ref<FrameEventsProxy> proxy;
};

}  // namespace vendrik::QuorviGames::CoreModules
