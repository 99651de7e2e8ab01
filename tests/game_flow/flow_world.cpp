/*
 * Runs the game's real scenes in one headless engine per process, with the SDK started through its
 * shipped factory except that ads, analytics, language and platform are answered by test doubles.
 * The constructor builds the engine, registers the scenes and then starts the SDK, once for all
 * tests. Since that state is shared, reset() brings engine, preferences and doubles back to a
 * known start between tests. Tests then open a scene by name or supply a builder, step frames, and
 * use the FlowTest helpers to find and tap objects.
 */
#include "tests/game_flow/flow_world.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_system.h"
#include "game/game_scenes.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/localization/localization.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/bootstrap.h"
#include "sdk/bootstrap/bootstrap_factory.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/ibootstrap_factory.h"
#include "sdk/bootstrap/iplatform_mapping.h"
#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/bootstrap/runtime_settings.h"

namespace flow_test {

namespace {

using namespace vendrik::QuorviGames;

// The shipped factory, with four services answered by the test's own doubles. The
// shipped modules of those services are still built, so that everything built after
// them finds what it expects in the factory's registry.
class SteeredFactory final : public Interfaces::IBootstrapFactory {
  public:
    // Takes over the shipped factory but only refers to the world, which must outlive it.
    SteeredFactory(std::unique_ptr<FactoryModules::BootstrapFactory> shipped, FlowWorld& world)
        : shipped_(std::move(shipped)), world_(world) {}

    Interfaces::IPauseTemplate& ResolvePauseTemplate() override {
        return shipped_->ResolvePauseTemplate();
    }
    Interfaces::IRewardsTemplate& ResolveRewardsTemplate() override {
        return shipped_->ResolveRewardsTemplate();
    }
    CoreInterfaces::IDependencyContainer& CreateDependencyContainer() override {
        return shipped_->CreateDependencyContainer();
    }
    CoreInterfaces::IEventAggregator& CreateEventAggregator() override {
        return shipped_->CreateEventAggregator();
    }
    CoreInterfaces::IEventDispatcher& CreateEventDispatcher() override {
        return shipped_->CreateEventDispatcher();
    }
    CoreInterfaces::ILogger& CreateLogger() override { return shipped_->CreateLogger(); }
    Interfaces::IPauseEvents& CreatePauseEvents() override { return shipped_->CreatePauseEvents(); }
    void CreateOverlay() override { shipped_->CreateOverlay(); }
    void CreateJSCallbacks() override { shipped_->CreateJSCallbacks(); }
    Interfaces::IAds& CreateAds() override {
        // Called for what it registers; its result is dropped and the caller receives the world's
        // double. The analytics, language and platform methods follow the same pattern.
        shipped_->CreateAds();
        return world_.ads;
    }
    Interfaces::IAnalytics& CreateAnalytics() override {
        shipped_->CreateAnalytics();
        return world_.analytics;
    }
    Interfaces::IAudio& CreateAudio() override { return shipped_->CreateAudio(); }
    Interfaces::IDevice& CreateDevice() override { return shipped_->CreateDevice(); }
    Interfaces::IFlags& CreateFlags() override { return shipped_->CreateFlags(); }
    Interfaces::ILanguage& CreateLanguage() override {
        shipped_->CreateLanguage();
        return world_.language;
    }
    Interfaces::IPlatform& CreatePlatform() override {
        shipped_->CreatePlatform();
        return world_.platform;
    }
    Interfaces::IPlayer& CreatePlayer() override { return shipped_->CreatePlayer(); }
    Interfaces::IPrefs& CreatePrefs() override { return shipped_->CreatePrefs(); }
    Interfaces::IRemote& CreateRemote() override { return shipped_->CreateRemote(); }
    Interfaces::ISocials& CreateSocials() override { return shipped_->CreateSocials(); }
    Interfaces::ITime& CreateTime() override { return shipped_->CreateTime(); }

  private:
    std::unique_ptr<FactoryModules::BootstrapFactory> shipped_;
    FlowWorld& world_;
};

engine::EngineOptions headlessOptions() {
    engine::EngineOptions options;
    options.echoLog = false;
    // The Linux link to the running executable is the starting point for finding resources, so the
    // tests do not depend on the working directory.
    options.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
    return options;
}

}  // namespace

FlowWorld& FlowWorld::get() {
    // One per process: QuorviSDK can be started only once.
    static FlowWorld world;
    return world;
}

FlowWorld::FlowWorld() : engine_(std::make_unique<engine::Engine>(headlessOptions())) {
    engine::Engine& e = *engine_;
    // Added before anything else is set up, so that warnings and errors from registering scenes
    // and starting the SDK are collected too.
    e.log().addSink([this](const engine::LogLine& line) {
        if (line.severity != engine::LogSeverity::Info) warnings.push_back(line.text);
    });
    registerGameScenes(e);
    e.scenes().add("FlowEmpty", [](engine::Engine&) {});
    // The name is registered once, but the builder is looked up at each load. openTestScene() can
    // therefore swap the content without registering again, and an unset builder gives an empty
    // scene.
    e.scenes().add("FlowTestScene", [this](engine::Engine& engine) {
        if (testScene_) testScene_(engine);
    });

    auto bootstrapSettings =
        CoreModules::BootstrapSettings::Load(quorvi_host::hostOf(e).Resources());
    CoreInterfaces::IPlatformMapping& mapping =
        bootstrapSettings.GetPlatformMapping(Interfaces::PlatformType::Android_Generic);
    // Applied before the factory is built, which receives its runtime assets from these same
    // settings.
    FactoryModules::Bootstrap::ApplyAndroidOverrides(bootstrapSettings, mapping);
    auto shipped = std::make_unique<FactoryModules::BootstrapFactory>(
        quorvi_host::hostOf(e), mapping, bootstrapSettings.RuntimeAssets(),
        CoreModules::RuntimeSettings::Load(quorvi_host::hostOf(e).Resources()),
        [&] { return adnetwork::DesktopNetwork::fromResources(e); });
    // This runs in the constructor's body, when the doubles are already constructed and can be
    // handed out if the SDK asks for them during its start.
    QuorviSDK::Initialize(std::make_unique<SteeredFactory>(std::move(shipped), *this), mapping);
}

// The empty scene comes first, so that anything the old scene writes while it closes is wiped by
// the steps after it. The warnings are cleared last, which also drops those raised by the reset
// itself.
void FlowWorld::reset() {
    open("FlowEmpty");
    engine_->prefs().deleteAll();
    // A test may have ended with the game paused or finished, which leaves the time scale at 0.
    engine_->time().setTimeScale(1);
    engine::audioListener(*engine_).volume = 1;
    engine_->cursor() = engine::Cursor{};
    kits::localization::Localization::of(*engine_).setCurrentLanguage("English");
    // Assigned in place. The SDK was given a reference to this very object, so the double may be
    // changed but not replaced by another one.
    ads = CountingAds{};
    platform.current = PlatformType::Unknown;
    language.current = LanguageType::English;
    analytics.gameReady = 0;
    warnings.clear();
}

void FlowWorld::openTestScene(std::function<void(engine::Engine&)> build) {
    // Stored before loading, because the registered scene calls it during the load. It stays set
    // until the next call.
    testScene_ = std::move(build);
    open("FlowTestScene");
}

void FlowWorld::open(const std::string& scene) {
    engine_->scenes().loadScene(scene);
    frames(2);
}

void FlowWorld::frames(int count) {
    for (int i = 0; i < count; ++i) engine_->step();
}

// Measured in real time, so the limit also holds while the game's time scale is 0. The condition
// is tested before the first step, so zero seconds just evaluates it, and once more at the end, so
// success in the last step still counts. It must bear being called repeatedly.
bool FlowWorld::stepUntil(const std::function<bool()>& done, double seconds) {
    const double end = realTime() + seconds;
    while (!done() && realTime() < end) engine_->step();
    return done();
}

// ADD_FAILURE marks the test as failed but lets it run on. A reference has to be returned, so a
// newly created object takes the place of the missing one and the caller does not crash.
engine::GameObject& FlowTest::object(const std::string& name) {
    engine::GameObject* found = engine().find(name);
    if (found == nullptr) {
        ADD_FAILURE() << "no active object " << name;
        found = &engine().createObject("missing " + name);
    }
    return *found;
}

void FlowTest::tap(const std::string& name) {
    // An empty result means the tap went through; otherwise it holds the reason for the refusal,
    // which goes into the failure message.
    const auto refused = engine().system<engine::UiSystem>().tap(name);
    EXPECT_FALSE(refused.has_value()) << name << ": " << refused.value_or("");
}

}  // namespace flow_test
