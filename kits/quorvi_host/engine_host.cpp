/*
 * Implements the SDK's host interfaces on top of one engine. Most methods read or write engine
 * state directly, so a change made elsewhere in the engine shows up on the next call. State of its
 * own is limited to the adapters, the frame-events proxy and the list of web bridge receivers,
 * both reached through handles that turn null when their object is destroyed. Routines run on the
 * proxy, so Connect has to come before StartRoutine, and Disconnect ends them.
 */
#include "kits/quorvi_host/engine_host.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"

namespace quorvi_host {

namespace Host = vendrik::QuorviGames::Host;

namespace {

// One event system, held by a checked handle so that it may be kept across frames.
class EngineEventSystem final : public Host::IInputEventSystem {
  public:
    explicit EngineEventSystem(engine::EventSystem& eventSystem) : ref_(&eventSystem) {}

    bool Alive() const override { return ref_.get() != nullptr; }
    bool Enabled() const override {
        const engine::EventSystem* system = ref_.get();
        // A destroyed event system reads as disabled; use Alive to tell the two apart.
        return system != nullptr && system->enabled();
    }
    void SetEnabled(bool enabled) override {
        if (engine::EventSystem* system = ref_.get()) system->setEnabled(enabled);
    }
    bool SameAs(const Host::IInputEventSystem& other) const override {
        const auto* engineOther = dynamic_cast<const EngineEventSystem*>(&other);
        // The null check keeps two wrappers of destroyed systems from comparing equal through
        // their null pointers. A dead wrapper is therefore not even the same as itself.
        return engineOther != nullptr && ref_.get() != nullptr &&
               engineOther->ref_.get() == ref_.get();
    }

  private:
    engine::Ref<engine::EventSystem> ref_;
};

}  // namespace

EngineHost::EngineHost(engine::Engine& engine)
    : engine_(engine),
      preferences_(engine.prefs()),
      log_(engine.log()),
      resources_(engine.resources()) {}

EngineHost::~EngineHost() {
    // Clears the sink and stops the routines first; harmless if the SDK has already disconnected.
    Disconnect();
    // Receivers still attached sit on objects that survive scene loads, so they have to be
    // destroyed here.
    for (auto& [name, bridge] : bridges_) {
        if (WebBridgeReceiver* receiver = bridge.get()) engine_.destroy(receiver->gameObject());
    }
}

float EngineHost::TimeScale() const {
    return engine_.time().timeScale;
}
void EngineHost::SetTimeScale(float scale) {
    engine_.time().setTimeScale(scale);
}

float EngineHost::Volume() const {
    return engine::audioListener(engine_).volume;
}
void EngineHost::SetVolume(float volume) {
    engine::audioListener(engine_).volume = volume;
}
bool EngineHost::Paused() const {
    return engine::audioListener(engine_).pause;
}
void EngineHost::SetPaused(bool paused) {
    engine::audioListener(engine_).pause = paused;
}

// Each call makes new wrappers, so two calls return different pointers for the same event system;
// compare them with SameAs. Inactive systems are included.
std::vector<std::unique_ptr<Host::IInputEventSystem>> EngineHost::FindAll() {
    std::vector<std::unique_ptr<Host::IInputEventSystem>> found;
    for (engine::EventSystem* eventSystem :
         engine_.findObjectsOfType<engine::EventSystem>(/*includeInactive=*/true)) {
        found.push_back(std::make_unique<EngineEventSystem>(*eventSystem));
    }
    return found;
}

bool EngineHost::Visible() const {
    return engine_.cursor().visible;
}
Host::CursorLockMode EngineHost::LockState() const {
    return engine_.cursor().lockState;
}

// The advert module calls this from the network's own threads, so it must do no more than hand the
// task to the engine.
void EngineHost::Post(std::function<void()> task) {
    engine_.post(std::move(task));
}

// Connecting again while the proxy lives only swaps the sink: the object and its running routines
// stay. If the object was destroyed meanwhile, a new one is made.
void EngineHost::Connect(Host::IFrameEventsSink& sink) {
    FrameEventsProxy* proxy = proxy_.get();
    if (proxy == nullptr) {
        engine::GameObject& object = engine_.createObject("FrameEventsProxy");
        proxy = &object.addComponent<FrameEventsProxy>();
        proxy_ = engine::Ref<FrameEventsProxy>(proxy);
        engine_.dontDestroyOnLoad(object);
    }
    // Not owned: the sink must stay valid until Disconnect. The proxy's hooks skip a null sink, so
    // events are forwarded only from here on.
    proxy->sink = &sink;
}

void EngineHost::Disconnect() {
    if (FrameEventsProxy* proxy = proxy_.get()) {
        // Cleared before the destroy, so that a hook still running on the object forwards nothing.
        proxy->sink = nullptr;
        proxy->stopAllRoutines();
        engine_.destroy(proxy->gameObject());
    }
    // Dropping the handle makes the next Connect build a fresh proxy instead of finding this one.
    proxy_ = {};
}

Host::RoutineHandle EngineHost::StartRoutine(Host::Routine routine) {
    FrameEventsProxy* proxy = proxy_.get();
    // With no proxy the routine is discarded without running, and the caller gets a default
    // handle.
    if (proxy == nullptr) return {};
    return proxy->startRoutine(std::move(routine));
}

void EngineHost::StopRoutine(Host::RoutineHandle handle) {
    if (FrameEventsProxy* proxy = proxy_.get()) proxy->stopRoutine(handle);
}

void EngineHost::Box(const foundation::GuiRect& rect, std::string_view text,
                     const foundation::GuiStyle& style) {
    engine_.gui().box(rect, text, style);
}
bool EngineHost::Button(const foundation::GuiRect& rect, std::string_view text,
                        const foundation::GuiStyle& style) {
    return engine_.gui().button(rect, text, style);
}
void EngineHost::Label(const foundation::GuiRect& rect, std::string_view text,
                       const foundation::GuiStyle& style) {
    engine_.gui().label(rect, text, style);
}
int EngineHost::ScreenWidth() const {
    return engine_.screen().width;
}
int EngineHost::ScreenHeight() const {
    return engine_.screen().height;
}

foundation::RuntimePlatform EngineHost::Platform() const {
    return engine_.app().platform;
}
bool EngineHost::IsMobilePlatform() const {
    return engine_.app().isMobilePlatform;
}
foundation::SystemLanguage EngineHost::Language() const {
    return engine_.app().systemLanguage;
}
std::string EngineHost::DeviceModel() const {
    return engine_.app().deviceModel;
}
bool EngineHost::IsEditor() const {
    return engine_.app().isEditor;
}

std::chrono::system_clock::time_point EngineHost::LocalNow() const {
    return engine_.clock().localNow();
}

bool EngineHost::OpenUrl(std::string_view url) {
    return engine_.app().openUrl(url);
}

// Names are not checked for duplicates: attaching one twice makes two objects and two entries, and
// each Detach removes the older one first.
void EngineHost::Attach(std::string_view objectName, Host::IWebBridgeReceiver& receiver) {
    engine::GameObject& object = engine_.createObject(std::string(objectName));
    engine_.dontDestroyOnLoad(object);
    WebBridgeReceiver& component = object.addComponent<WebBridgeReceiver>();
    component.receiver = &receiver;
    // The name is copied because the view need not outlive this call, while Detach compares
    // against it later.
    bridges_.emplace_back(std::string(objectName), engine::Ref<WebBridgeReceiver>(&component));
}

// Removes the first entry with this name; an unknown name changes nothing.
void EngineHost::Detach(std::string_view objectName) {
    for (auto it = bridges_.begin(); it != bridges_.end(); ++it) {
        if (it->first != objectName) continue;
        if (WebBridgeReceiver* receiver = it->second.get()) {
            // From here the component's onMessage returns false, so no message can reach a
            // receiver that is about to go.
            receiver->receiver = nullptr;
            engine_.destroy(receiver->gameObject());
        }
        // Also drops an entry whose object was already destroyed. Erasing invalidates the
        // iterator, hence the immediate return.
        bridges_.erase(it);
        return;
    }
}

}  // namespace quorvi_host
