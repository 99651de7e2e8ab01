#pragma once
// The module factory: turns one platform profile into the SDK's modules.
//
// It works in two phases. The constructor reads the profile once and, for every
// service, stores a parameterless function that will build that service's module.
// The facade's constructor later calls the public operations in its own fixed order;
// each runs the stored function and returns the module. The functions take what they
// need (bus, dispatcher, settings, templates, prefs, platform) from the factory's
// internal registry when they run, not when they were chosen.
//
// Only three choices depend on the profile: the logger (Engine or decoy), the pause
// events (Engine or decoy) and the adverts (Appodeal or decoy). Every other service
// has one module whatever its provider says; a provider whose modules this build
// does not carry silently gets that fallback.
//
// The Appodeal module runs over the ad network that the executable's wiring hands in
// (`adNetwork`); choosing Appodeal without one is a start-up error.
//
// Ownership: the factory owns everything it builds and destroys it in reverse order
// of creation. The web-callback receiver sits behind a persistent object of the
// host's web bridge; should the factory be destroyed (a failed start-up), it detaches
// the receiver from the bus and the bridge removes that object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kits/adnetwork/ad_network.h"
#include "sdk/bootstrap/ibootstrap_factory.h"
#include "sdk/bootstrap/iplatform_mapping.h"
#include "sdk/bootstrap/providers.h"
#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/inamed.h"
#include "sdk/host/host.h"

namespace vendrik::QuorviGames::CoreModules {
class JSCallbacks;
}

namespace vendrik::QuorviGames::Interfaces {
class IDeviceInfoState;
class IDeviceCursorState;
class IDeviceBrowser;
class IGameReady;
class IEventsReporter;
class IGameplayReporter;
class IRemoteBundles;
class IRemoteStreaming;
class IRemoteAddressables;
class ITimeScaleState;
class IDateTimeState;
}  // namespace vendrik::QuorviGames::Interfaces

namespace vendrik::QuorviGames::FactoryModules {

class BootstrapFactory final : public Interfaces::IBootstrapFactory, public CoreInterfaces::INamed {
  public:
    // The resource folder searched for custom templates.
    static constexpr std::string_view customTemplatesFolder = "QuorviSDK";

    // `platformMapping` is read here only; `runtimeAssets` must be set (it names the
    // default templates). Modules reach the engine through `host`, which must
    // outlive the factory.
    BootstrapFactory(Host::IHost& host, const CoreInterfaces::IPlatformMapping& platformMapping,
                     std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                     CoreModules::RuntimeSettings runtimeSettings,
                     adnetwork::NetworkMaker adNetwork = {});
    ~BootstrapFactory() override;
    BootstrapFactory(const BootstrapFactory&) = delete;
    BootstrapFactory& operator=(const BootstrapFactory&) = delete;

    std::string_view ClassName() const override { return "BootstrapFactory"; }

    Interfaces::IPauseTemplate& ResolvePauseTemplate() override;
    Interfaces::IRewardsTemplate& ResolveRewardsTemplate() override;
    CoreInterfaces::IDependencyContainer& CreateDependencyContainer() override;
    CoreInterfaces::IEventAggregator& CreateEventAggregator() override;
    CoreInterfaces::IEventDispatcher& CreateEventDispatcher() override;
    CoreInterfaces::ILogger& CreateLogger() override;
    Interfaces::IPauseEvents& CreatePauseEvents() override;
    void CreateOverlay() override;
    void CreateJSCallbacks() override;
    Interfaces::IAds& CreateAds() override;
    Interfaces::IAnalytics& CreateAnalytics() override;
    Interfaces::IAudio& CreateAudio() override;
    Interfaces::IDevice& CreateDevice() override;
    Interfaces::IFlags& CreateFlags() override;
    Interfaces::ILanguage& CreateLanguage() override;
    Interfaces::IPlatform& CreatePlatform() override;
    Interfaces::IPlayer& CreatePlayer() override;
    Interfaces::IPrefs& CreatePrefs() override;
    Interfaces::IRemote& CreateRemote() override;
    Interfaces::ISocials& CreateSocials() override;
    Interfaces::ITime& CreateTime() override;

  private:
    template <class T>
    using Factory = std::function<T&()>;
    using Action = std::function<void()>;

    void CreateLoggerFactory(CoreInterfaces::LoggerProvider loggerProvider);
    void CreatePauseEventsFactory(CoreInterfaces::PauseEventsProvider pauseEventsProvider);
    void CreateAudioFactory(CoreInterfaces::AudioProvider audioProvider);
    void CreateAdsFactory(CoreInterfaces::AdsProvider adsProvider);
    void CreateTimeFactory(CoreInterfaces::TimeScaleProvider timeScaleProvider,
                           CoreInterfaces::DateTimeProvider dateTimeProvider);
    void CreateAnalyticsFactory(CoreInterfaces::GameReadyProvider gameReadyProvider,
                                CoreInterfaces::EventsReporterProvider eventsReporterProvider,
                                CoreInterfaces::GameplayReporterProvider gameplayReporterProvider);
    void CreateDeviceFactory(CoreInterfaces::DeviceInfoProvider deviceInfoProvider,
                             CoreInterfaces::DeviceCursorProvider deviceCursorProvider,
                             CoreInterfaces::DeviceBrowserProvider deviceBrowserProvider);
    void CreateFlagsFactory(CoreInterfaces::FlagsProvider flagsProvider);
    void CreateLanguageFactory(CoreInterfaces::LanguageProvider languageProvider);
    void CreatePlatformFactory(CoreInterfaces::PlatformProvider platformProvider);
    void CreatePlayerFactory(CoreInterfaces::PlayerProvider playerProvider);
    void CreateSocialsFactory(CoreInterfaces::SocialsProvider socialsProvider);
    void CreatePrefsFactory(CoreInterfaces::PrefsProvider prefsProvider);
    void CreateRemoteFactory(CoreInterfaces::AddressablesProvider addressablesProvider);
    void CreateOverlayFactory(CoreInterfaces::OverlayMode overlayMode);
    void CreateJSCallbacksFactory();

    // Takes ownership of a built object and returns it.
    template <class T>
    T& Keep(std::unique_ptr<T> object);

    // Shared pieces, from the internal registry at the moment of the call.
    CoreInterfaces::IEventAggregator& Bus() const;
    CoreInterfaces::IEventDispatcher& Dispatcher() const;
    const CoreModules::RuntimeSettings& Settings() const;
    const CoreModules::RuntimeAssets& Assets() const;
    void Log(std::string message) const;
    void Warn(std::string message) const;

    Host::IHost& host_;
    adnetwork::NetworkMaker adNetwork_;
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets_;
    CoreModules::RuntimeSettings runtimeSettings_;
    // Everything built, in order of creation; destroyed from the back.
    std::vector<std::shared_ptr<void>> owned_;

    CoreInterfaces::IDependencyContainer* dependencyContainer = nullptr;
    // The web page's receiver, once made; detached when the factory goes.
    std::unique_ptr<CoreModules::JSCallbacks> jsCallbacks_;
    Action jsCallbacksFactory;
    Factory<CoreInterfaces::ILogger> loggerFactory;
    Action overlayFactory;
    Factory<Interfaces::IPauseEvents> pauseEventsFactory;
    Factory<Interfaces::IAds> adsFactory;
    Factory<Interfaces::IGameReady> gameReadyFactory;
    Factory<Interfaces::IEventsReporter> eventsReporterFactory;
    Factory<Interfaces::IGameplayReporter> gameplayReporterFactory;
    Factory<Interfaces::IAudio> audioFactory;
    Factory<Interfaces::IDeviceInfoState> deviceInfoFactory;
    Factory<Interfaces::IDeviceCursorState> deviceCursorFactory;
    Factory<Interfaces::IDeviceBrowser> deviceBrowserFactory;
    Factory<Interfaces::IFlags> flagsFactory;
    Factory<Interfaces::ILanguage> languageFactory;
    Factory<Interfaces::IPlatform> platformFactory;
    Factory<Interfaces::IPlayer> playerFactory;
    Factory<Interfaces::IPrefs> prefsFactory;
    Factory<Interfaces::IRemoteBundles> remoteBundlesFactory;
    Factory<Interfaces::IRemoteStreaming> remoteStreamingFactory;
    Factory<Interfaces::IRemoteAddressables> remoteAddressablesFactory;
    Factory<Interfaces::IRemote> remoteFactory;
    Factory<Interfaces::ISocials> socialsFactory;
    Factory<Interfaces::ITimeScaleState> timeScaleFactory;
    Factory<Interfaces::IDateTimeState> dateTimeFactory;
};

}  // namespace vendrik::QuorviGames::FactoryModules
