/*
 * Builds the SDK's service objects on demand and keeps them alive in one list. The constructor
 * creates an internal registry and stores builder functions; no service exists until a public
 * operation makes it. Several operations also register their result, and later builders look it
 * up, so calls must follow the dependencies: the bus and the dispatcher before the modules that
 * take them, prefs and platform before language, the rewards template before Appodeal adverts.
 * Nothing is cached, so a repeated call builds another object. Teardown detaches the web receiver
 * first, then destroys the list from the back.
 */
#include "sdk/bootstrap/bootstrap_factory.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "sdk/ads/appodeal/appodeal_ads.h"
#include "sdk/ads/rewards/base_rewards_template.h"
#include "sdk/ads/rewards/default_rewards_template.h"
#include "sdk/ads/web/js_callbacks.h"
#include "sdk/bootstrap/asset_type_registry.h"
#include "sdk/bootstrap/settings_asset_error.h"
#include "sdk/core/dependency_container.h"
#include "sdk/core/engine_logger.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/event_dispatcher.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/modules/common/analytics_facade.h"
#include "sdk/modules/common/device_facade.h"
#include "sdk/modules/common/remote_facade.h"
#include "sdk/modules/common/time_facade.h"
#include "sdk/modules/decoy/decoy_ads.h"
#include "sdk/modules/decoy/decoy_events_reporter.h"
#include "sdk/modules/decoy/decoy_flags.h"
#include "sdk/modules/decoy/decoy_game_ready.h"
#include "sdk/modules/decoy/decoy_gameplay_reporter.h"
#include "sdk/modules/decoy/decoy_logger.h"
#include "sdk/modules/decoy/decoy_pause_events.h"
#include "sdk/modules/decoy/decoy_platform.h"
#include "sdk/modules/decoy/decoy_player.h"
#include "sdk/modules/decoy/decoy_remote_addressables.h"
#include "sdk/modules/decoy/decoy_socials.h"
#include "sdk/modules/engine/engine_audio.h"
#include "sdk/modules/engine/engine_date_time.h"
#include "sdk/modules/engine/engine_device_browser.h"
#include "sdk/modules/engine/engine_device_cursor.h"
#include "sdk/modules/engine/engine_device_info.h"
#include "sdk/modules/engine/engine_language.h"
#include "sdk/modules/engine/engine_remote_bundles.h"
#include "sdk/modules/engine/engine_remote_streaming.h"
#include "sdk/modules/engine/engine_time_scale.h"
#include "sdk/modules/pause/base_pause_template.h"
#include "sdk/modules/pause/default_pause_template.h"
#include "sdk/modules/pause/engine_pause_events.h"
#include "sdk/modules/prefs/engine_prefs.h"
#include "sdk/overlay/overlay_minimal.h"

namespace vendrik::QuorviGames::FactoryModules {

using namespace CoreInterfaces;
using namespace Interfaces;
using CoreModules::BasePauseTemplate;
using CoreModules::BaseRewardsTemplate;
using CoreModules::LoggerSharedEvent;
using CoreModules::RuntimeAssets;
using CoreModules::RuntimeSettings;

// Fixes the module choices for the life of the factory: the profile itself is not stored, so
// changing it afterwards has no effect. The stored builders capture `this` and do their lookups
// only when run, which is why the factory can be constructed before a bus or dispatcher exists.
BootstrapFactory::BootstrapFactory(Host::IHost& host, const IPlatformMapping& platformMapping,
                                   std::shared_ptr<RuntimeAssets> runtimeAssets,
                                   RuntimeSettings runtimeSettings,
                                   adnetwork::NetworkMaker adNetwork)
    : host_(host),
      adNetwork_(std::move(adNetwork)),
      runtimeAssets_(std::move(runtimeAssets)),
      runtimeSettings_(std::move(runtimeSettings)) {
    // The member is tested, not the parameter: the parameter was moved from in the initializer
    // list and is empty by now. The test must precede the registration below, which dereferences
    // the pointer.
    if (!runtimeAssets_) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'runtimeAssets')");
    }
    // Later lookups go through this pointer, and it is set only here. It has to be set before the
    // two registrations below, which supply what Settings() and Assets() resolve.
    dependencyContainer = &CreateDependencyContainer();
    dependencyContainer->Register<RuntimeAssets>(*runtimeAssets_);
    dependencyContainer->Register<RuntimeSettings>(runtimeSettings_);

    // These calls only store functions and build nothing, so their order among themselves does not
    // matter. Each new stored function needs its call here, or the operation that runs it would
    // find it empty.
    const IPlatformMapping& mapping = platformMapping;
    CreateLoggerFactory(mapping.LoggerProvider());
    CreatePauseEventsFactory(mapping.PauseEventsProvider());
    CreateAudioFactory(mapping.AudioProvider());
    CreateAdsFactory(mapping.AdsProvider());
    CreateTimeFactory(mapping.TimeScaleProvider(), mapping.DateTimeProvider());
    CreateAnalyticsFactory(mapping.GameReadyProvider(), mapping.EventsReporterProvider(),
                           mapping.GameplayReporterProvider());
    CreateDeviceFactory(mapping.DeviceInfoProvider(), mapping.DeviceCursorProvider(),
                        mapping.DeviceBrowserProvider());
    CreateFlagsFactory(mapping.FlagsProvider());
    CreateLanguageFactory(mapping.LanguageProvider());
    CreatePlatformFactory(mapping.PlatformProvider());
    CreatePlayerFactory(mapping.PlayerProvider());
    CreateSocialsFactory(mapping.SocialsProvider());
    CreatePrefsFactory(mapping.PrefsProvider());
    CreateRemoteFactory(mapping.AddressablesProvider());
    CreateOverlayFactory(mapping.OverlayMode());
    CreateJSCallbacksFactory();
}

// With the usual build order the overlay, made last, is popped first, and the registry, made in
// the constructor, is popped last. The settings and assets members are destroyed only after this
// body, so they still exist while the modules' destructors run. The body is defined here because
// destroying jsCallbacks_ needs the complete JSCallbacks type, which the header only
// forward-declares.
BootstrapFactory::~BootstrapFactory() {
    // The web page's receiver outlives the factory as a scene object; without the bus
    // it must neither publish nor stay findable by the page.
    if (jsCallbacks_) {
        jsCallbacks_->Detach();
        jsCallbacks_.reset();
    }
    // Later objects subscribe to, or hold, earlier ones (the bus first of all).
    while (!owned_.empty()) owned_.pop_back();
}

// Puts the object at the back of owned_, so the order of Keep calls is also the reverse of the
// order of destruction. An object must therefore be kept after everything it refers to. The
// pointer must not be null, since it is dereferenced at once.
template <class T>
T& BootstrapFactory::Keep(std::unique_ptr<T> object) {
    // The reference is taken before the move, because the unique_ptr is null afterwards.
    T& kept = *object;
    // A shared_ptr<void> remembers the deleter it was created with, so one list can hold unrelated
    // types and still destroy each one as its T. If push_back throws, the temporary shared_ptr
    // destroys the object.
    owned_.push_back(std::shared_ptr<T>(std::move(object)));
    return kept;
}

// Works only after CreateEventAggregator has registered the bus; until then the registry has no
// entry for it. Log and Warn depend on it as well.
IEventAggregator& BootstrapFactory::Bus() const {
    return dependencyContainer->Resolve<IEventAggregator>();
}
// Needs CreateEventDispatcher to have run first, just as Bus() needs CreateEventAggregator.
IEventDispatcher& BootstrapFactory::Dispatcher() const {
    return dependencyContainer->Resolve<IEventDispatcher>();
}
const RuntimeSettings& BootstrapFactory::Settings() const {
    return dependencyContainer->Resolve<RuntimeSettings>();
}
const RuntimeAssets& BootstrapFactory::Assets() const {
    return dependencyContainer->Resolve<RuntimeAssets>();
}
// Messages travel as events on the bus rather than by a direct call to a logger, with the factory
// passed as the named sender. The factory thus needs a bus, but no ILogger, to report something.
void BootstrapFactory::Log(std::string message) const {
    Bus().Publish(LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}
void BootstrapFactory::Warn(std::string message) const {
    Bus().Publish(LoggerSharedEvent::CreateWarning(*this, std::move(message)));
}

// ---- choosers

void BootstrapFactory::CreateLoggerFactory(LoggerProvider loggerProvider) {
    if (loggerProvider == LoggerProvider::Engine) {
        // The explicit reference return type matters in these builders: a deduced one would drop
        // the reference and try to return the object by value.
        loggerFactory = [this]() -> ILogger& {
            const RuntimeSettings& settings = Settings();
            // The editor-logger setting is handed over as a function, so it is read whenever that
            // function is called, not once at construction. The function refers to the settings
            // object, which must outlive the logger.
            ILogger& logger = Keep(std::make_unique<EngineModules::EngineLogger>(
                host_, Bus(), [&settings] { return settings.EditorLogger(); }));
            dependencyContainer->Register<ILogger>(logger);
            return logger;
        };
    } else {
        loggerFactory = [this]() -> ILogger& {
            ILogger& logger = Keep(std::make_unique<DecoyModules::DecoyLogger>());
            dependencyContainer->Register<ILogger>(logger);
            return logger;
        };
    }
}

void BootstrapFactory::CreatePauseEventsFactory(PauseEventsProvider pauseEventsProvider) {
    if (pauseEventsProvider == PauseEventsProvider::Engine) {
        pauseEventsFactory = [this]() -> IPauseEvents& {
            // Only this variant needs the bus and the dispatcher; the decoy below is built without
            // either.
            return Keep(std::make_unique<EngineModules::EnginePauseEvents>(Bus(), Dispatcher()));
        };
    } else {
        pauseEventsFactory = [this]() -> IPauseEvents& {
            return Keep(std::make_unique<DecoyModules::DecoyPauseEvents>());
        };
    }
}

void BootstrapFactory::CreateAudioFactory(AudioProvider) {
    audioFactory = [this]() -> IAudio& {
        // The host's audio listener is requested when the builder runs, not when the module is
        // chosen.
        return Keep(std::make_unique<EngineModules::EngineAudio>(Bus(), host_.AudioListener()));
    };
}

void BootstrapFactory::CreateAdsFactory(AdsProvider adsProvider) {
    if (adsProvider == AdsProvider::Appodeal) {
        adsFactory = [this]() -> IAds& {
            // The check runs when the adverts are built, not in the constructor. A profile that
            // selects Appodeal without a network maker is therefore accepted at construction, and
            // the exception comes from CreateAds, after the earlier build steps have already run.
            // The decoy choice ignores the maker.
            if (!adNetwork_) {
                throw std::logic_error(
                    "The Appodeal advert module needs an ad network, and none was given to "
                    "the start-up.");
            }
            // The rewards template must already be registered by ResolveRewardsTemplate. The
            // network maker is called here, so no network is requested from it unless this module
            // is really built.
            return Keep(std::make_unique<AppodealSupport::AppodealAds>(
                Bus(), Dispatcher(), dependencyContainer->Resolve<IRewardsTemplate>(), Settings(),
                host_, adNetwork_()));
        };
    } else {
        adsFactory = [this]() -> IAds& {
            return Keep(std::make_unique<DecoyModules::DecoyAds>(Bus()));
        };
    }
}

// Clock and time scale get separate builders because CreateTime registers each part under its own
// interface before joining them.
void BootstrapFactory::CreateTimeFactory(TimeScaleProvider, DateTimeProvider) {
    timeScaleFactory = [this]() -> ITimeScaleState& {
        return Keep(std::make_unique<EngineModules::EngineTimeScale>(Bus(), host_.TimeScale()));
    };
    dateTimeFactory = [this]() -> IDateTimeState& {
        return Keep(std::make_unique<EngineModules::EngineDateTime>());
    };
}

void BootstrapFactory::CreateAnalyticsFactory(GameReadyProvider, EventsReporterProvider,
                                              GameplayReporterProvider) {
    gameReadyFactory = [this]() -> IGameReady& {
        return Keep(std::make_unique<DecoyModules::DecoyGameReady>(Bus()));
    };
    eventsReporterFactory = [this]() -> IEventsReporter& {
        return Keep(std::make_unique<DecoyModules::DecoyEventsReporter>(Bus()));
    };
    gameplayReporterFactory = [this]() -> IGameplayReporter& {
        return Keep(std::make_unique<DecoyModules::DecoyGameplayReporter>(Bus()));
    };
}

void BootstrapFactory::CreateDeviceFactory(DeviceInfoProvider, DeviceCursorProvider,
                                           DeviceBrowserProvider) {
    // The three device parts are stored separately and joined by CreateDevice; only the cursor and
    // browser parts take the bus.
    deviceInfoFactory = [this]() -> IDeviceInfoState& {
        return Keep(std::make_unique<EngineModules::EngineDeviceInfo>(Settings(), host_.Device()));
    };
    deviceCursorFactory = [this]() -> IDeviceCursorState& {
        return Keep(std::make_unique<EngineModules::EngineDeviceCursor>(Bus(), host_.Cursor()));
    };
    deviceBrowserFactory = [this]() -> IDeviceBrowser& {
        return Keep(std::make_unique<EngineModules::EngineDeviceBrowser>(Bus()));
    };
}

void BootstrapFactory::CreateFlagsFactory(FlagsProvider) {
    flagsFactory = [this]() -> IFlags& {
        return Keep(std::make_unique<DecoyModules::DecoyFlags>());
    };
}

void BootstrapFactory::CreateLanguageFactory(LanguageProvider) {
    languageFactory = [this]() -> ILanguage& {
        // Prefs and platform are looked up at this moment, so CreatePrefs and CreatePlatform must
        // both have run. In the start-up sequence they are steps 12 and 14, and language is step
        // 15.
        ILanguage& language = Keep(std::make_unique<EngineModules::EngineLanguage>(
            Bus(), dependencyContainer->Resolve<IPrefs>(),
            dependencyContainer->Resolve<IPlatform>(), Settings(), host_.Device()));
        dependencyContainer->Register<ILanguage>(language);
        return language;
    };
}

void BootstrapFactory::CreatePlatformFactory(PlatformProvider) {
    platformFactory = [this]() -> IPlatform& {
        return Keep(std::make_unique<DecoyModules::DecoyPlatform>());
    };
}

void BootstrapFactory::CreatePlayerFactory(PlayerProvider) {
    playerFactory = [this]() -> IPlayer& {
        return Keep(std::make_unique<DecoyModules::DecoyPlayer>(Bus()));
    };
}

void BootstrapFactory::CreateSocialsFactory(SocialsProvider) {
    socialsFactory = [this]() -> ISocials& {
        // Needs prefs in the registry, so CreatePrefs has to come first; the platform is not
        // needed here.
        return Keep(std::make_unique<DecoyModules::DecoySocials>(
            Bus(), dependencyContainer->Resolve<IPrefs>()));
    };
}

void BootstrapFactory::CreatePrefsFactory(PrefsProvider) {
    prefsFactory = [this]() -> IPrefs& {
        IPrefs& prefs = Keep(std::make_unique<EngineModules::EnginePrefs>(host_));
        // Registration is what makes prefs available to the language and socials builders.
        dependencyContainer->Register<IPrefs>(prefs);
        return prefs;
    };
}

void BootstrapFactory::CreateRemoteFactory(AddressablesProvider) {
    remoteAddressablesFactory = [this]() -> IRemoteAddressables& {
        return Keep(std::make_unique<DecoyModules::DecoyRemoteAddressables>(Bus()));
    };
    remoteBundlesFactory = [this]() -> IRemoteBundles& {
        return Keep(std::make_unique<EngineModules::EngineRemoteBundles>(Bus(), Dispatcher()));
    };
    remoteStreamingFactory = [this]() -> IRemoteStreaming& {
        return Keep(std::make_unique<EngineModules::EngineRemoteStreaming>(Bus(), Dispatcher()));
    };
    // Unlike the analytics, device and time facades, the remote facade is assembled inside a
    // stored builder, which runs the three part builders stored above.
    remoteFactory = [this]() -> IRemote& {
        // Named locals fix the order of creation; as arguments of one call the parts could be
        // built in any order. The facade is kept after its parts, so it is destroyed before them.
        IRemoteBundles& bundles = remoteBundlesFactory();
        IRemoteStreaming& streaming = remoteStreamingFactory();
        IRemoteAddressables& addressables = remoteAddressablesFactory();
        return Keep(
            std::make_unique<CommonModules::RemoteFacade>(bundles, streaming, addressables));
    };
}

// Both overlay modes build the minimal overlay, which lives through its subscriptions.
void BootstrapFactory::CreateOverlayFactory(OverlayMode) {
    overlayFactory = [this]() {
        // Nothing is returned to the caller, so the entry in owned_ is what keeps the overlay
        // alive.
        Keep(std::make_unique<OverlayService::OverlayMinimal>(host_, Bus(), Dispatcher(), Assets(),
                                                              Settings()));
    };
}

void BootstrapFactory::CreateJSCallbacksFactory() {
    jsCallbacksFactory = [this]() {
        // The receiver is held in its own member instead of owned_, so that the destructor can
        // detach it before any module or the bus is destroyed.
        jsCallbacks_ = CoreModules::JSCallbacks::CreatePersistent(host_.WebBridge(), Bus());
    };
}

// ---- public operations

IDependencyContainer& BootstrapFactory::CreateDependencyContainer() {
    // Each call makes a new registry and leaves the factory's own pointer alone. The constructor
    // stores its result as the internal registry; a later caller gets a separate one that holds
    // none of the factory's registrations.
    return Keep(std::make_unique<CoreModules::DependencyContainer>());
}

IEventAggregator& BootstrapFactory::CreateEventAggregator() {
    IEventAggregator& bus = Keep(std::make_unique<CoreModules::EventAggregator>());
    // From here on Bus() can succeed, so this has to happen before any builder that takes the bus
    // is run.
    dependencyContainer->Register<IEventAggregator>(bus);
    return bus;
}

IEventDispatcher& BootstrapFactory::CreateEventDispatcher() {
    // The dispatcher is built on the host's frame events and does not take the bus, but modules
    // that use both need both registered.
    IEventDispatcher& dispatcher =
        Keep(std::make_unique<CoreModules::EventDispatcher>(host_.FrameEvents()));
    dependencyContainer->Register<IEventDispatcher>(dispatcher);
    return dispatcher;
}

void BootstrapFactory::CreateJSCallbacks() {
    // The builder resolves the bus, so CreateEventAggregator must come first.
    jsCallbacksFactory();
}
void BootstrapFactory::CreateOverlay() {
    overlayFactory();
}
ILogger& BootstrapFactory::CreateLogger() {
    // The constructor fills every stored function, so this call and the similar ones below do not
    // meet an empty std::function, which would throw std::bad_function_call.
    return loggerFactory();
}
IPauseEvents& BootstrapFactory::CreatePauseEvents() {
    return pauseEventsFactory();
}
IAds& BootstrapFactory::CreateAds() {
    return adsFactory();
}
IAudio& BootstrapFactory::CreateAudio() {
    return audioFactory();
}
IFlags& BootstrapFactory::CreateFlags() {
    return flagsFactory();
}
ILanguage& BootstrapFactory::CreateLanguage() {
    return languageFactory();
}
IPlayer& BootstrapFactory::CreatePlayer() {
    return playerFactory();
}
IPrefs& BootstrapFactory::CreatePrefs() {
    return prefsFactory();
}
IRemote& BootstrapFactory::CreateRemote() {
    return remoteFactory();
}
ISocials& BootstrapFactory::CreateSocials() {
    return socialsFactory();
}

// Builds the three reporters one after another and then the facade over them. Keeping the facade
// last means it is destroyed before the parts it was given.
IAnalytics& BootstrapFactory::CreateAnalytics() {
    IGameReady& gameReady = gameReadyFactory();
    IEventsReporter& eventsReporter = eventsReporterFactory();
    IGameplayReporter& gameplayReporter = gameplayReporterFactory();
    return Keep(std::make_unique<CommonModules::AnalyticsFacade>(gameReady, eventsReporter,
                                                                 gameplayReporter));
}

// Builds the parts first and the facade last, for the same order of destruction as in
// CreateAnalytics. Only the joined device is registered, not its three parts.
IDevice& BootstrapFactory::CreateDevice() {
    IDeviceInfoState& info = deviceInfoFactory();
    IDeviceCursorState& cursor = deviceCursorFactory();
    IDeviceBrowser& browser = deviceBrowserFactory();
    IDevice& device = Keep(std::make_unique<CommonModules::DeviceFacade>(info, cursor, browser));
    dependencyContainer->Register<IDevice>(device);
    return device;
}

IPlatform& BootstrapFactory::CreatePlatform() {
    IPlatform& platform = platformFactory();
    // The stored builder only constructs the platform; it is registered here, and CreateLanguage
    // relies on that entry.
    dependencyContainer->Register<IPlatform>(platform);
    return platform;
}

// Registers the time scale and the clock individually and returns the facade, which is not itself
// registered in the internal registry.
ITime& BootstrapFactory::CreateTime() {
    ITimeScaleState& timeScale = timeScaleFactory();
    dependencyContainer->Register<ITimeScaleState>(timeScale);
    IDateTimeState& dateTime = dateTimeFactory();
    dependencyContainer->Register<IDateTimeState>(dateTime);
    return Keep(std::make_unique<CommonModules::TimeFacade>(timeScale, dateTime));
}

// ---- templates: a custom one under the resource folder, else the default

namespace {

// The resource path of the default template of a kind. The runtime assets must name
// one: template resolution starts from it, and a custom template only replaces it.
const std::string& DefaultTemplatePath(const RuntimeAssets& assets,
                                       const CoreModules::AssetReference& reference,
                                       const std::string& field, const std::string& kind) {
    // An unset reference is reported with the asset and field at fault, before any load is
    // attempted. For the kind "pause" the text reads "no asset is referenced; the default pause
    // template is required".
    if (!reference.IsSet()) {
        throw CoreModules::SettingsAssetError(
            assets.Asset(), field,
            "no asset is referenced; the default " + kind + " template is required");
    }
    return reference.Path();
}

}  // namespace

// Loads the default template, lets a custom one replace it, then keeps, initializes and registers
// the winner. Needs the bus, both for the template and for the messages logged on the way.
IPauseTemplate& BootstrapFactory::ResolvePauseTemplate() {
    IEventAggregator& bus = Bus();
    const RuntimeAssets& assets = Assets();
    // The default is loaded even if a custom template will replace it, so an unset default
    // reference throws in either case.
    std::unique_ptr<BasePauseTemplate> chosen = CoreModules::LoadAsset<BasePauseTemplate>(
        host_,
        DefaultTemplatePath(assets, assets.DefaultPauseTemplate(), "DefaultPauseTemplate", "pause"),
        CoreModules::DefaultPauseTemplate::DefaultAssetTypes());
    std::vector<std::unique_ptr<BasePauseTemplate>> custom =
        CoreModules::LoadAllAssets<BasePauseTemplate>(host_, customTemplatesFolder);
    if (!custom.empty()) {
        Log("Custom pause template load success.");
        // The first template found wins. With three found, the second and third are destroyed with
        // the vector when the method returns; the default is destroyed by this assignment.
        chosen = std::move(custom.front());
    } else {
        Warn("Custom pause template not found.");
    }
    BasePauseTemplate& pauseTemplate = Keep(std::move(chosen));
    // Only the chosen template is initialized, and this happens before registration, so whoever
    // resolves it gets one that already has its bus.
    pauseTemplate.Initialize(bus);
    dependencyContainer->Register<IPauseTemplate>(pauseTemplate);
    return pauseTemplate;
}

// Follows the same steps as ResolvePauseTemplate for the rewards kind. It must run before
// CreateAds when Appodeal is chosen, because that builder resolves the template registered at the
// end.
IRewardsTemplate& BootstrapFactory::ResolveRewardsTemplate() {
    IEventAggregator& bus = Bus();
    const RuntimeAssets& assets = Assets();
    std::unique_ptr<BaseRewardsTemplate> chosen = CoreModules::LoadAsset<BaseRewardsTemplate>(
        host_,
        DefaultTemplatePath(assets, assets.DefaultRewardsTemplate(), "DefaultRewardsTemplate",
                            "rewards"),
        CoreModules::DefaultRewardsTemplate::DefaultAssetTypes());
    std::vector<std::unique_ptr<BaseRewardsTemplate>> custom =
        CoreModules::LoadAllAssets<BaseRewardsTemplate>(host_, customTemplatesFolder);
    if (!custom.empty()) {
        Log("Custom rewards template load success.");
        chosen = std::move(custom.front());
        // The count is read through `chosen`, since the vector's first element is null after the
        // move. It reflects the template as loaded, before Initialize: with four actions the
        // message says "contains 4 products."
        Log("Custom rewards template contains " + std::to_string(chosen->Actions().size()) +
            " products.");
    } else {
        Warn("Custom rewards template not found.");
    }
    // Ownership passes to the factory here and `chosen` becomes null, so the remaining steps use
    // the returned reference.
    BaseRewardsTemplate& rewardsTemplate = Keep(std::move(chosen));
    rewardsTemplate.Initialize(bus);
    dependencyContainer->Register<IRewardsTemplate>(rewardsTemplate);
    return rewardsTemplate;
}

}  // namespace vendrik::QuorviGames::FactoryModules
