#include "sdk/bootstrap/quorvi_sdk.h"

#include <stdexcept>
#include <utility>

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
    return sdk->dependencyContainer;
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
    const std::lock_guard<std::mutex> lock(instanceLock);
    if (instance.load(std::memory_order_acquire) != nullptr) {
        throw std::logic_error("QuorviSDK instance already exists!");
    }
    std::unique_ptr<QuorviSDK> sdk(new QuorviSDK(std::move(bootstrapFactory), platformMapping));
    // The facade and its modules live until the process ends. It is deliberately never
    // destroyed: modules refer to engine objects that are gone by the time static
    // destructors run.
    instance.store(sdk.release(), std::memory_order_release);
}

// Builds the modules in their dependency order: the pause template before the pause
// events, prefs and platform before language and socials, the rewards template before
// the adverts, and the overlay last so that it can subscribe to everything above.
QuorviSDK::QuorviSDK(std::unique_ptr<Interfaces::IBootstrapFactory> factory,
                     const CoreInterfaces::IPlatformMapping& mapping)
    : bootstrapFactory(std::move(factory)),
      dependencyContainer(bootstrapFactory->CreateDependencyContainer()),
      eventAggregator(bootstrapFactory->CreateEventAggregator()) {
    Interfaces::IBootstrapFactory& f = *bootstrapFactory;
    CoreInterfaces::IDependencyContainer& registry = dependencyContainer;
    // Subscribed before the pause policy exists, so that no announcement is missed.
    // The facade lives for the run, so the subscription is never removed.
    eventAggregator.Subscribe<CoreModules::PauseMasterEvent>(pauseWatch);

    f.CreateEventDispatcher();
    f.CreateJSCallbacks();
    f.CreateLogger();  // from here on, log records reach the logger
    Log("Logger by " + ToString(mapping.LoggerProvider()) + ".");
    Log("Version is " QUORVI_SDK_VERSION ".");

    Log("Audio by " + ToString(mapping.AudioProvider()) + ".");
    registry.Register<Interfaces::IAudio>(f.CreateAudio());

    Log("TimeScale by " + ToString(mapping.TimeScaleProvider()) + ".");
    Log("DateTime by " + ToString(mapping.DateTimeProvider()) + ".");
    registry.Register<Interfaces::ITime>(f.CreateTime());

    Log("PauseEvents by " + ToString(mapping.PauseEventsProvider()) + ".");
    f.ResolvePauseTemplate();
    f.CreatePauseEvents();

    Log("GameReady by " + ToString(mapping.GameReadyProvider()) + ".");
    Log("EventsReporter by " + ToString(mapping.EventsReporterProvider()) + ".");
    Log("GameplayReporter by " + ToString(mapping.GameplayReporterProvider()) + ".");
    registry.Register<Interfaces::IAnalytics>(f.CreateAnalytics());

    Log("DeviceInfo by " + ToString(mapping.DeviceInfoProvider()) + ".");
    Log("DeviceCursor by " + ToString(mapping.DeviceCursorProvider()) + ".");
    Log("DeviceBrowser by " + ToString(mapping.DeviceBrowserProvider()) + ".");
    Interfaces::IDevice& device = f.CreateDevice();
    Log("Device is " + ToString(device.Type()) + ".");
    Log("Device mobile is " + std::string(BoolToString(device.IsMobile())) + ".");
    registry.Register<Interfaces::IDevice>(device);

    Log("Prefs by " + ToString(mapping.PrefsProvider()) + ".");
    registry.Register<Interfaces::IPrefs>(f.CreatePrefs());

    Log("Flags by " + ToString(mapping.FlagsProvider()) + ".");
    registry.Register<Interfaces::IFlags>(f.CreateFlags());

    Log("Platform by " + ToString(mapping.PlatformProvider()) + ".");
    Interfaces::IPlatform& platform = f.CreatePlatform();
    Log("Platform is " + ToString(platform.Current()) + ".");
    registry.Register<Interfaces::IPlatform>(platform);

    Log("Language by " + ToString(mapping.LanguageProvider()) + ".");
    Interfaces::ILanguage& language = f.CreateLanguage();
    Log("Language is " + ToString(language.Current()) + ".");
    registry.Register<Interfaces::ILanguage>(language);

    Log("Player by " + ToString(mapping.PlayerProvider()) + ".");
    registry.Register<Interfaces::IPlayer>(f.CreatePlayer());

    Log("Socials by " + ToString(mapping.SocialsProvider()) + ".");
    registry.Register<Interfaces::ISocials>(f.CreateSocials());

    Log("Ads by " + ToString(mapping.AdsProvider()) + ".");
    f.ResolveRewardsTemplate();
    registry.Register<Interfaces::IAds>(f.CreateAds());

    Log("Addressables by " + ToString(mapping.AddressablesProvider()) + ".");
    registry.Register<Interfaces::IRemote>(f.CreateRemote());

    f.CreateOverlay();

    Log("Broadcasting constructor success.");
    eventAggregator.Publish(RootMasterEvent::constructorSuccess);
}

void QuorviSDK::Log(std::string message) {
    eventAggregator.Publish(LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

}  // namespace vendrik::QuorviGames
