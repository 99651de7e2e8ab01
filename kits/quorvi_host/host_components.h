#pragma once
// The two scene components the engine host puts on persistent objects of their own:
//
//   FrameEventsProxy  on "FrameEventsProxy": turns the engine's hooks into the SDK's
//                     frame events (start, focus, pause, update, GUI pass, late
//                     update) and runs the SDK's timed sequences, so scene loads end
//                     neither
//   WebBridgeReceiver on "JSCallbacks" (or the name the SDK attaches): hands the
//                     page's named messages to the SDK's receiver
//
// Made by EngineHost only.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/host/frame_events.h"
#include "sdk/host/web_bridge.h"

namespace quorvi_host {

class FrameEventsProxy final : public engine::Cloneable<FrameEventsProxy> {
  public:
    // Not owned: the SDK's dispatcher, which disconnects before it goes.
    vendrik::QuorviGames::Host::IFrameEventsSink* sink = nullptr;

  protected:
    void start() override {
        if (sink != nullptr) sink->OnStarted();
    }
    void onApplicationFocus(bool focused) override {
        if (sink != nullptr) sink->OnFocusChanged(focused);
    }
    void onApplicationPause(bool paused) override {
        if (sink != nullptr) sink->OnPauseChanged(paused);
    }
    void update() override {
        if (sink != nullptr) sink->OnTick();
    }
    void onGui() override {
        if (sink != nullptr) sink->OnGuiPass();
    }
    void lateUpdate() override {
        if (sink != nullptr) sink->OnLateTick();
    }
};

class WebBridgeReceiver final : public engine::Cloneable<WebBridgeReceiver> {
  public:
    // Not owned: the SDK's receiver, which detaches before it goes.
    vendrik::QuorviGames::Host::IWebBridgeReceiver* receiver = nullptr;

    bool onMessage(std::string_view method, const std::string& argument) override {
        return receiver != nullptr && receiver->Receive(method, argument);
    }
};

}  // namespace quorvi_host
