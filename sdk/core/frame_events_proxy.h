#pragma once
// The scene component behind the frame-event dispatcher: it sits on a persistent
// object of its own and turns the engine's hooks into the dispatcher's events.
//
//   first run (start)            Started
//   focus gained / lost          FocusChanged(focused)
//   application paused / resumed PauseChanged(paused)
//   every frame (update)         Tick
//   every GUI pass               GuiPass
//   every frame, after updates   LateTick
//
// Created by EventDispatcher; nothing else adds it.

#include <memory>

#include "engine/scene/component.h"
#include "sdk/core/handler_list.h"

namespace vendrik::QuorviGames::CoreModules {

class FrameEventsProxy final : public engine::Cloneable<FrameEventsProxy> {
  public:
    HandlerList<> Started;
    HandlerList<bool> FocusChanged;
    HandlerList<bool> PauseChanged;
    HandlerList<> Tick;
    HandlerList<> GuiPass;
    HandlerList<> LateTick;

    // Drops every handler and stops every timed sequence: the modules they call into
    // are gone (a start-up that failed half-way).
    void Disconnect() {
        for (HandlerList<>* list : {&Started, &Tick, &GuiPass, &LateTick}) list->Clear();
        FocusChanged.Clear();
        PauseChanged.Clear();
        stopAllRoutines();
    }

  protected:
    void start() override { Started.Raise(); }
    void onApplicationFocus(bool focused) override { FocusChanged.Raise(focused); }
    void onApplicationPause(bool paused) override { PauseChanged.Raise(paused); }
    void update() override { Tick.Raise(); }
    void onGui() override { GuiPass.Raise(); }
    void lateUpdate() override { LateTick.Raise(); }
};

}  // namespace vendrik::QuorviGames::CoreModules
