#pragma once
// ConsoleHost: the smallest QuorviSDK host, for a program without an engine. It runs
// headless on a plain loop with a simulated clock of 1/60 s a frame:
//
//   ConsoleHost host(resourcesFolder);
//   Bootstrap::Initialize(host, networkMaker);
//   while (running) host.Frame();       // posted tasks, frame events, sequences, GUI pass
//
// What the SDK does to the game shows in the host: a pause sets its time scale to 0
// and silences its listener (OnPauseChanged reports each change), log lines are
// printed as "[info] QuorviSDK: ...". It has one input event system (the game's menu),
// which a pause switches off; no cursor, no real GUI (buttons are never pressed), an
// in-memory preference store, and a web bridge a test can call like a page would.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/host/host.h"

namespace console {

namespace Host = vendrik::QuorviGames::Host;

class ConsoleHost final : public Host::IHost,
                          Host::ITimeScale,
                          Host::IAudioListener,
                          Host::IInputEventSystems,
                          Host::ICursor,
                          Host::IPreferences,
                          Host::IHostLog,
                          Host::IMainThread,
                          Host::IFrameEvents,
                          Host::IImmediateGui,
                          Host::IResources,
                          Host::IDeviceFacts,
                          Host::IClock,
                          Host::IBrowser,
                          Host::IWebBridge {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit ConsoleHost(std::filesystem::path resources);

    // One frame: posted tasks, Started (first frame), Tick, due timed sequences,
    // LateTick, one GUI pass; then the clock moves on by one frame.
    void Frame();
    double Seconds() const { return seconds_; }
    std::int64_t FrameCount() const { return frames_; }
    bool MenuInputEnabled() const { return *menuEnabled_; }
    // Calls the bridge's receiver as the page would; false when none is attached.
    bool SendFromPage(const std::string& object, const std::string& method,
                      const std::string& value);
    // Told of every change of the game's pause as the SDK makes it (time scale 0 or not).
    std::function<void(bool paused)> OnPauseChanged;

    ITimeScale& TimeScale() override { return *this; }
    IAudioListener& AudioListener() override { return *this; }
    IInputEventSystems& InputEventSystems() override { return *this; }
    ICursor& Cursor() override { return *this; }
    IPreferences& Preferences() override { return *this; }
    IHostLog& Log() override { return *this; }
    IMainThread& MainThread() override { return *this; }
    IFrameEvents& FrameEvents() override { return *this; }
    IImmediateGui& Gui() override { return *this; }
    IResources& Resources() override { return *this; }
    IDeviceFacts& Device() override { return *this; }
    IClock& Clock() override { return *this; }
    IBrowser& Browser() override { return *this; }
    IWebBridge& WebBridge() override { return *this; }

  private:
    struct Sequence {
        Host::RoutineHandle handle;
        Host::Routine routine;
        double waitUntil = 0;  // game or real seconds, by the routine's wait kind
        bool stopped = false;
    };

    float TimeScale() const override { return timeScale_; }
    void SetTimeScale(float scale) override;
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = volume; }
    bool Paused() const override { return audioPaused_; }
    void SetPaused(bool paused) override { audioPaused_ = paused; }
    std::vector<std::unique_ptr<Host::IInputEventSystem>> FindAll() override;
    bool Visible() const override { return true; }
    Host::CursorLockMode LockState() const override { return Host::CursorLockMode::None; }
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void Write(Host::LogSeverity severity, std::string_view line) override;
    void Post(std::function<void()> task) override;
    void Connect(Host::IFrameEventsSink& sink) override;
    void Disconnect() override;
    Host::RoutineHandle StartRoutine(Host::Routine routine) override;
    void StopRoutine(Host::RoutineHandle handle) override;
    void Box(const Host::GuiRect&, std::string_view, const Host::GuiStyle&) override {}
    bool Button(const Host::GuiRect&, std::string_view, const Host::GuiStyle&) override {
        return false;
    }
    void Label(const Host::GuiRect&, std::string_view, const Host::GuiStyle&) override {}
    int ScreenWidth() const override { return 1280; }
    int ScreenHeight() const override { return 720; }
    nlohmann::json LoadJson(std::string_view resourcePath) const override;
    std::string LoadText(std::string_view resourcePath, std::string_view extension) const override;
    bool Exists(std::string_view resourcePath, std::string_view extension) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    Host::RuntimePlatform Platform() const override { return Host::RuntimePlatform::LinuxPlayer; }
    bool IsMobilePlatform() const override { return false; }
    Host::SystemLanguage Language() const override { return Host::SystemLanguage::English; }
    std::string DeviceModel() const override { return "Console"; }
    bool IsEditor() const override { return false; }
    std::chrono::system_clock::time_point LocalNow() const override;
    bool OpenUrl(std::string_view url) override;
    void Attach(std::string_view objectName, Host::IWebBridgeReceiver& receiver) override;
    void Detach(std::string_view objectName) override;

    // Runs a sequence to its next wait; false once it has ended.
    bool Advance(Sequence& sequence);
    std::filesystem::path FileOf(std::string_view resourcePath, std::string_view extension) const;

    std::filesystem::path resources_;
    float timeScale_ = 1;
    float volume_ = 1;
    bool audioPaused_ = false;
    std::shared_ptr<bool> menuEnabled_ = std::make_shared<bool>(true);
    std::map<std::string, std::string, std::less<>> preferences_;
    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;
    Host::IFrameEventsSink* sink_ = nullptr;
    bool started_ = false;
    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::uint64_t nextHandle_ = 1;
    std::map<std::string, Host::IWebBridgeReceiver*, std::less<>> bridge_;
    double seconds_ = 0;
    double gameSeconds_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace console
