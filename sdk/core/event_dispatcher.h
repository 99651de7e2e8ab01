#pragma once
// The frame-event dispatcher: connects itself to the host's frame events
// (Host::IFrameEvents) and raises its handler lists from them; timed sequences run on
// the host's frame loop, so scene loads do not end them.
//
//   host frame event      raises
//   OnStarted             Started (once)
//   OnFocusChanged(f)     FocusChanged(f)
//   OnPauseChanged(p)     PauseChanged(p)
//   OnTick                Tick (no module listens)
//   OnGuiPass             GuiPass
//   OnLateTick            LateTick
//
// The dispatcher lives as long as the SDK; it is destroyed only when start-up fails,
// and then disconnects from the host, which stops every sequence started here.

#include <string_view>

#include "sdk/core/handler_list.h"
#include "sdk/core/ievent_dispatcher.h"
#include "sdk/host/frame_events.h"

namespace vendrik::QuorviGames::CoreModules {

class EventDispatcher final : public CoreInterfaces::IEventDispatcher,
                              private Host::IFrameEventsSink {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<EventDispatcher>) {
        return "vendrik::QuorviGames::CoreModules::EventDispatcher";
    }

    explicit EventDispatcher(Host::IFrameEvents& frameEvents);
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    foundation::RoutineHandle StartRoutine(foundation::Routine routine) override;
    CoreInterfaces::HandlerId AddGuiPass(Handler handler) override;
    void RemoveGuiPass(CoreInterfaces::HandlerId id) override;
    CoreInterfaces::HandlerId AddLateTick(Handler handler) override;
    void RemoveLateTick(CoreInterfaces::HandlerId id) override;
    CoreInterfaces::HandlerId AddFocusChanged(FlagHandler handler) override;
    void RemoveFocusChanged(CoreInterfaces::HandlerId id) override;
    CoreInterfaces::HandlerId AddPauseChanged(FlagHandler handler) override;
    void RemovePauseChanged(CoreInterfaces::HandlerId id) override;
    foundation::RoutineHandle StartWithDelay(Interfaces::Action action,
                                             float delaySeconds) override;
    void StopRoutine(foundation::RoutineHandle handle) override;
    CoreInterfaces::HandlerId AddStarted(Handler handler) override;
    void RemoveStarted(CoreInterfaces::HandlerId id) override;

  private:
    void OnStarted() override { Started.Raise(); }
    void OnFocusChanged(bool focused) override { FocusChanged.Raise(focused); }
    void OnPauseChanged(bool paused) override { PauseChanged.Raise(paused); }
    void OnTick() override { Tick.Raise(); }
    void OnGuiPass() override { GuiPass.Raise(); }
    void OnLateTick() override { LateTick.Raise(); }

    Host::IFrameEvents& frameEvents_;
    HandlerList<> Started;
    HandlerList<bool> FocusChanged;
    HandlerList<bool> PauseChanged;
    HandlerList<> Tick;
    HandlerList<> GuiPass;
    HandlerList<> LateTick;
};

}  // namespace vendrik::QuorviGames::CoreModules
