#pragma once
// Everything QuorviSDK needs from a game engine, as one object of interfaces the
// game implements on its engine (this game: kits/quorvi_host/, EngineHost). The SDK's
// modules use only these; none of them knows the engine.
//
//   MyHost host(myEngine);
//   Bootstrap::Initialize(host, myNetworkFactory);
//
// Threading: every call comes from the main thread, except IMainThread::Post, which
// any thread may call. The host must outlive the SDK (in practice: the process).

#include "sdk/host/audio_listener.h"
#include "sdk/host/browser.h"
#include "sdk/host/clock.h"
#include "sdk/host/cursor.h"
#include "sdk/host/device_facts.h"
#include "sdk/host/frame_events.h"
#include "sdk/host/host_log.h"
#include "sdk/host/immediate_gui.h"
#include "sdk/host/input_event_systems.h"
#include "sdk/host/main_thread.h"
#include "sdk/host/preferences.h"
#include "sdk/host/resources.h"
#include "sdk/host/time_scale.h"
#include "sdk/host/web_bridge.h"

namespace vendrik::QuorviGames::Host {

class IHost {
  public:
    virtual ~IHost() = default;
    virtual ITimeScale& TimeScale() = 0;
    virtual IAudioListener& AudioListener() = 0;
    virtual IInputEventSystems& InputEventSystems() = 0;
    virtual ICursor& Cursor() = 0;
    virtual IPreferences& Preferences() = 0;
    virtual IHostLog& Log() = 0;
    virtual IMainThread& MainThread() = 0;
    virtual IFrameEvents& FrameEvents() = 0;
    virtual IImmediateGui& Gui() = 0;
    virtual IResources& Resources() = 0;
    virtual IDeviceFacts& Device() = 0;
    virtual IClock& Clock() = 0;
    virtual IBrowser& Browser() = 0;
    virtual IWebBridge& WebBridge() = 0;
};

}  // namespace vendrik::QuorviGames::Host
