#include "sdk/bootstrap/quorvi_sdk.h"

#include <stdexcept>
#include <utility>

#include "sdk/bootstrap/bootstrap_order.h"
#include "sdk/bootstrap/ibootstrap_factory.h"
#include "sdk/bootstrap/interfaces/iaudio.h"
#include "sdk/bootstrap/interfaces/iflags.h"
#include "sdk/bootstrap/interfaces/iplayer.h"
#include "sdk/bootstrap/interfaces/iprefs.h"
#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/bootstrap/interfaces/isocials.h"
#include "sdk/bootstrap/interfaces/itime.h"
#include "sdk/bootstrap/iplatform_mapping.h"
#include "sdk/bootstrap/quorvi_version.h"
#include "sdk/core/enum_names.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/root_master_event.h"
#include "sdk/core/idependency_container.h"
#include "sdk/core/ievent_aggregator.h"

namespace vendrik::QuorviGames {

using CoreInterfaces::BoolToString;
using CoreModules::LoggerSharedEvent;
using CoreModules::RootMasterEvent;

template <class TModule>
TModule& QuorviSDK::ResolveModule() {
    return PublicRegistry().Resolve<TModule>();
}
template Interfaces::IAds& QuorviSDK::ResolveModule<Interfaces::IAds>();
template Interfaces::IAnalytics& QuorviSDK::ResolveModule<Interfaces::IAnalytics>();
template Interfaces::IDevice& QuorviSDK::ResolveModule<Interfaces::IDevice>();
template Interfaces::ILanguage& QuorviSDK::ResolveModule<Interfaces::ILanguage>();
template Interfaces::IPlatform& QuorviSDK::ResolveModule<Interfaces::IPlatform>();

QuorviSDK::~QuorviSDK() = default;

std::atomic<QuorviSDK*> QuorviSDK::instance{nullptr};
std::mutex QuorviSDK::instanceLock;

CoreInterfaces::IDependencyContainer& QuorviSDK::PublicRegistry() {
    QuorviSDK* const sdk = instance.load(std::memory_order_acquire);
    if (sdk == nullptr) throw std::logic_error("QuorviSDK must be initialized before use.");
    return *sdk->dependencyContainer;
}

bool QuorviSDK::IsPauseActive() {
    QuorviSDK* const sdk = instance.load(std::memory_order_acquire);
    if (sdk == nullptr) throw std::logic_error("QuorviSDK must be initialized before use.");
    return sdk->pauseWatch.active;
}

void QuorviSDK::Initialize(std::unique_ptr<Interfaces::IBootstrapFactory> bootstrapFactory,
                           const CoreInterfaces::IPlatformMapping& platformMapping) {
    if (!bootstrapFactory) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'bootstrapFactory')");
    }
    // Held through the check, the construction and the store, so of two threads starting at once
    // the second waits and then gets the "already exists" error instead of building a second set
    // of modules.
    const std::lock_guard<std::mutex> lock(instanceLock);
    if (instance.load(std::memory_order_acquire) != nullptr) {
        throw std::logic_error("QuorviSDK instance already exists!");
    }
    // Uses new directly because the constructor is private and std::make_unique could not call it.
    // If construction throws, nothing has been stored: instance stays null and the accessors keep
    // reporting that the SDK is not initialised.
    std::unique_ptr<QuorviSDK> sdk(new QuorviSDK(std::move(bootstrapFactory), platformMapping));
    // The facade and its modules live until the process ends. It is deliberately never
    // destroyed: modules refer to engine objects that are gone by the time static
    // destructors run.
    instance.store(sdk.release(), std::memory_order_release);
}

// Logs each decision of the profile ahead of the step it drives and files the modules
// of the public registry as they are built. The order of the steps, and why, is the
// start-up sequence's (bootstrap_order.h). Every kind of module has its own After here
// (no catch-all), so that a new kind in the sequence does not build until the facade
// says what it does with it.
struct QuorviSDK::StartupHooks {
    using Step = Interfaces::BootstrapStep;

    QuorviSDK& sdk;
    const CoreInterfaces::IPlatformMapping& mapping;

    void Log(std::string message) const { sdk.Log(std::move(message)); }
    // "Audio by Engine.": which provider the profile names for a service.
    template <class Provider>
    void By(std::string_view service, Provider provider) const {
        Log(std::string(service) + " by " + ToString(provider) + ".");
    }
    template <class Module>
    void Register(Module& module) const {
        sdk.dependencyContainer->Register<Module>(module);
    }

    void Before(Step step) const {
        switch (step) {
            case Step::Audio:
                By("Audio", mapping.AudioProvider());
                break;
            case Step::Time:
                By("TimeScale", mapping.TimeScaleProvider());
                By("DateTime", mapping.DateTimeProvider());
                break;
            case Step::PauseTemplate:
                By("PauseEvents", mapping.PauseEventsProvider());
                break;
            case Step::Analytics:
                By("GameReady", mapping.GameReadyProvider());
                By("EventsReporter", mapping.EventsReporterProvider());
                By("GameplayReporter", mapping.GameplayReporterProvider());
                break;
            case Step::Device:
                By("DeviceInfo", mapping.DeviceInfoProvider());
                By("DeviceCursor", mapping.DeviceCursorProvider());
                By("DeviceBrowser", mapping.DeviceBrowserProvider());
                break;
            case Step::Prefs:
                By("Prefs", mapping.PrefsProvider());
                break;
            case Step::Flags:
                By("Flags", mapping.FlagsProvider());
                break;
            case Step::Platform:
                By("Platform", mapping.PlatformProvider());
                break;
            case Step::Language:
                By("Language", mapping.LanguageProvider());
                break;
            case Step::Player:
                By("Player", mapping.PlayerProvider());
                break;
            case Step::Socials:
                By("Socials", mapping.SocialsProvider());
                break;
            case Step::RewardsTemplate:
                By("Ads", mapping.AdsProvider());
                break;
            case Step::Remote:
                By("Addressables", mapping.AddressablesProvider());
                break;
            default:
                break;
        }
    }

    void After(Step, CoreInterfaces::IDependencyContainer& registry) const {
        sdk.dependencyContainer = &registry;
    }
    void After(Step, CoreInterfaces::IEventAggregator& bus) const {
        sdk.eventAggregator = &bus;
        // Subscribed before the pause policy exists, so that no announcement is missed.
        // The facade lives for the run, so the subscription is never removed.
        bus.Subscribe<CoreModules::PauseMasterEvent>(sdk.pauseWatch);
    }
    void After(Step, CoreInterfaces::ILogger&) const {
        // From here on, log records reach the logger.
        By("Logger", mapping.LoggerProvider());
        Log("Version is " QUORVI_SDK_VERSION ".");
    }
    void After(Step, Interfaces::IDevice& device) const {
        Log("Device is " + ToString(device.Type()) + ".");
        Log("Device mobile is " + std::string(BoolToString(device.IsMobile())) + ".");
        Register(device);
    }
    void After(Step, Interfaces::IPlatform& platform) const {
        Log("Platform is " + ToString(platform.Current()) + ".");
        Register(platform);
    }
    void After(Step, Interfaces::ILanguage& language) const {
        Log("Language is " + ToString(language.Current()) + ".");
        Register(language);
    }
    void After(Step, Interfaces::IAudio& audio) const { Register(audio); }
    void After(Step, Interfaces::ITime& time) const { Register(time); }
    void After(Step, Interfaces::IAnalytics& analytics) const { Register(analytics); }
    void After(Step, Interfaces::IPrefs& prefs) const { Register(prefs); }
    void After(Step, Interfaces::IFlags& flags) const { Register(flags); }
    void After(Step, Interfaces::IPlayer& player) const { Register(player); }
    void After(Step, Interfaces::ISocials& socials) const { Register(socials); }
    void After(Step, Interfaces::IAds& ads) const { Register(ads); }
    void After(Step, Interfaces::IRemote& remote) const { Register(remote); }
    // Kept by the factory for the modules that use them.
    void After(Step, CoreInterfaces::IEventDispatcher&) const {}
    void After(Step, Interfaces::IPauseTemplate&) const {}
    void After(Step, Interfaces::IPauseEvents&) const {}
    void After(Step, Interfaces::IRewardsTemplate&) const {}
    // The web callbacks and the overlay.
    void After(Step) const {}
};

QuorviSDK::QuorviSDK(std::unique_ptr<Interfaces::IBootstrapFactory> factory,
                     const CoreInterfaces::IPlatformMapping& mapping)
    : bootstrapFactory(std::move(factory)) {
    StartupHooks hooks{*this, mapping};
    Interfaces::BuildInBootstrapOrder(*bootstrapFactory, hooks);

    Log("Broadcasting constructor success.");
    eventAggregator->Publish(RootMasterEvent::constructorSuccess);
}

void QuorviSDK::Log(std::string message) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

}  // namespace vendrik::QuorviGames
