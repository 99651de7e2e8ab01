#pragma once
// QuorviSDK's host on this engine: every host interface of the SDK
// (sdk/host/host.h) implemented with one engine::Engine.
//
//   quorvi_host::EngineHost& host = engine.system<quorvi_host::EngineHost>();
//   Bootstrap::Initialize(host, [&engine] { return DesktopNetwork::fromResources(engine); });
//
// As an engine system it lives exactly as long as its engine (tests may also make one
// of their own).
// Frame events and timed sequences run on the persistent object "FrameEventsProxy"
// (made on Connect), the web bridge's receiver on a persistent object of the name the
// SDK attaches ("JSCallbacks"). Both are held by checked handles: should the object
// be destroyed, nothing more is forwarded. The engine must outlive the host, and the
// host the SDK.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/ref.h"
#include "kits/quorvi_host/engine_adapters.h"
#include "kits/quorvi_host/host_components.h"
#include "sdk/host/host.h"

namespace quorvi_host {

class EngineHost final : public engine::EngineSystem,
                         public vendrik::QuorviGames::Host::IHost,
                         vendrik::QuorviGames::Host::ITimeScale,
                         vendrik::QuorviGames::Host::IAudioListener,
                         vendrik::QuorviGames::Host::IInputEventSystems,
                         vendrik::QuorviGames::Host::ICursor,
                         vendrik::QuorviGames::Host::IMainThread,
                         vendrik::QuorviGames::Host::IFrameEvents,
                         vendrik::QuorviGames::Host::IImmediateGui,
                         vendrik::QuorviGames::Host::IDeviceFacts,
                         vendrik::QuorviGames::Host::IClock,
                         vendrik::QuorviGames::Host::IBrowser,
                         vendrik::QuorviGames::Host::IWebBridge {
  public:
    explicit EngineHost(engine::Engine& engine);
    ~EngineHost() override;
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    engine::Engine& Engine() const { return engine_; }
    // The frame-events component (empty before Connect and once its object is gone).
    engine::Ref<FrameEventsProxy> Proxy() const { return proxy_; }

    ITimeScale& TimeScale() override { return *this; }
    IAudioListener& AudioListener() override { return *this; }
    IInputEventSystems& InputEventSystems() override { return *this; }
    ICursor& Cursor() override { return *this; }
    vendrik::QuorviGames::Host::IPreferences& Preferences() override { return preferences_; }
    vendrik::QuorviGames::Host::IHostLog& Log() override { return log_; }
    IMainThread& MainThread() override { return *this; }
    IFrameEvents& FrameEvents() override { return *this; }
    IImmediateGui& Gui() override { return *this; }
    vendrik::QuorviGames::Host::IResources& Resources() override { return resources_; }
    IDeviceFacts& Device() override { return *this; }
    IClock& Clock() override { return *this; }
    IBrowser& Browser() override { return *this; }
    IWebBridge& WebBridge() override { return *this; }

  private:
    using RoutineHandle = vendrik::QuorviGames::Host::RoutineHandle;

    float TimeScale() const override;
    void SetTimeScale(float scale) override;

    float Volume() const override;
    void SetVolume(float volume) override;
    bool Paused() const override;
    void SetPaused(bool paused) override;

    std::vector<std::unique_ptr<vendrik::QuorviGames::Host::IInputEventSystem>> FindAll() override;

    bool Visible() const override;
    vendrik::QuorviGames::Host::CursorLockMode LockState() const override;

    void Post(std::function<void()> task) override;

    void Connect(vendrik::QuorviGames::Host::IFrameEventsSink& sink) override;
    void Disconnect() override;
    RoutineHandle StartRoutine(vendrik::QuorviGames::Host::Routine routine) override;
    void StopRoutine(RoutineHandle handle) override;

    void Box(const foundation::GuiRect& rect, std::string_view text,
             const foundation::GuiStyle& style) override;
    bool Button(const foundation::GuiRect& rect, std::string_view text,
                const foundation::GuiStyle& style) override;
    void Label(const foundation::GuiRect& rect, std::string_view text,
               const foundation::GuiStyle& style) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    foundation::RuntimePlatform Platform() const override;
    bool IsMobilePlatform() const override;
    foundation::SystemLanguage Language() const override;
    std::string DeviceModel() const override;
    bool IsEditor() const override;

    std::chrono::system_clock::time_point LocalNow() const override;

    bool OpenUrl(std::string_view url) override;

    void Attach(std::string_view objectName,
                vendrik::QuorviGames::Host::IWebBridgeReceiver& receiver) override;
    void Detach(std::string_view objectName) override;

    engine::Engine& engine_;
    EnginePreferences preferences_;
    EngineLog log_;
    EngineResources resources_;
    engine::Ref<FrameEventsProxy> proxy_;
    std::vector<std::pair<std::string, engine::Ref<WebBridgeReceiver>>> bridges_;
};

// The engine's SDK host, made on first use.
inline EngineHost& hostOf(engine::Engine& engine) {
    return engine.system<EngineHost>();
}

}  // namespace quorvi_host
