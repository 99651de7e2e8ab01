// The module factory: which module each profile value builds, what the internal
// registry holds, and how custom templates are found.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/appodeal/appodeal_ads.h"
#include "sdk/ads/rewards/base_rewards_template.h"
#include "sdk/ads/rewards/default_rewards_template.h"
#include "sdk/ads/web/js_callbacks.h"
#include "sdk/bootstrap/asset_type_registry.h"
#include "sdk/bootstrap/bootstrap_order.h"
#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/bootstrap/settings_asset_error.h"
#include "sdk/bootstrap/settings_asset_reader.h"
#include "sdk/core/engine_logger.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/overlay_master_event.h"
#include "sdk/core/idependency_container.h"
#include "sdk/core/isubscriber.h"
#include "sdk/modules/decoy/decoy_ads.h"
#include "sdk/modules/decoy/decoy_logger.h"
#include "sdk/modules/decoy/decoy_pause_events.h"
#include "sdk/modules/pause/default_pause_template.h"
#include "sdk/modules/pause/engine_pause_events.h"
#include "sdk/overlay/overlay_minimal.h"
#include "tests/sdk_startup/startup_fixture.h"

namespace startup_test {
namespace {

using CoreInterfaces::AdsProvider;
using CoreInterfaces::LoggerProvider;
using CoreInterfaces::OverlayMode;
using CoreInterfaces::PauseEventsProvider;
using CoreModules::PlatformMapping;

// The modules the tests look at, kept as the facade's start-up sequence builds them.
struct Built : Interfaces::IgnoreBootstrapSteps {
    using IgnoreBootstrapSteps::After;
    // The using declaration above keeps the base class's overloads visible; without it, the ones
    // declared here would hide them for the steps this struct does not capture. The recorder is
    // created inside this step so that it is already listening when the later modules are built
    // and log their messages.
    void After(Interfaces::BootstrapStep, CoreInterfaces::IEventAggregator& built) {
        bus = &built;
        if (recorder != nullptr) *recorder = std::make_unique<LogRecorder>(built);
    }
    void After(Interfaces::BootstrapStep, CoreInterfaces::ILogger& built) { logger = &built; }
    void After(Interfaces::BootstrapStep, Interfaces::IPauseTemplate& built) {
        pauseTemplate = &built;
    }
    void After(Interfaces::BootstrapStep, Interfaces::IPauseEvents& built) { pauseEvents = &built; }
    void After(Interfaces::BootstrapStep, Interfaces::IRewardsTemplate& built) {
        rewardsTemplate = &built;
    }
    void After(Interfaces::BootstrapStep, Interfaces::IAds& built) { ads = &built; }

    // Points at the caller's own unique_ptr, so the recorder outlives this struct, which is
    // returned by value. Null means nothing is recorded.
    std::unique_ptr<LogRecorder>* recorder = nullptr;
    // The pointers from here down do not own anything: they refer to modules made by the factory,
    // so a test has to keep the factory alive while it uses them. One whose step did not run stays
    // null.
    CoreInterfaces::IEventAggregator* bus = nullptr;
    CoreInterfaces::ILogger* logger = nullptr;
    Interfaces::IPauseTemplate* pauseTemplate = nullptr;
    Interfaces::IPauseEvents* pauseEvents = nullptr;
    Interfaces::IRewardsTemplate* rewardsTemplate = nullptr;
    Interfaces::IAds* ads = nullptr;
};

// `recorder`, when given, starts recording right after the bus exists.
Built BuildInFacadeOrder(FactoryModules::BootstrapFactory& factory,
                         std::unique_ptr<LogRecorder>* recorder = nullptr) {
    Built built;
    // Has to be set before the build starts, because the bus step that reads it runs inside the
    // call below.
    built.recorder = recorder;
    Interfaces::BuildInBootstrapOrder(factory, built);
    return built;
}

// Every overlay record published on a bus, in order.
class OverlayRecords final : public CoreInterfaces::ISubscriber<CoreModules::OverlayMasterEvent> {
  public:
    // Subscribes for the whole life of the object, so the bus has to outlive it. Records published
    // before construction are not seen, which lets a test attach after the build and count only
    // the answers to its own requests.
    explicit OverlayRecords(CoreInterfaces::IEventAggregator& bus) : bus_(bus) {
        bus_.Subscribe<CoreModules::OverlayMasterEvent>(*this);
    }
    // A copy would unsubscribe in its destructor without ever having subscribed.
    OverlayRecords(const OverlayRecords&) = delete;
    OverlayRecords& operator=(const OverlayRecords&) = delete;
    ~OverlayRecords() override { bus_.Unsubscribe<CoreModules::OverlayMasterEvent>(*this); }
    void OnEvent(CoreModules::OverlayMasterEvent record) override { records.push_back(record); }
    std::vector<CoreModules::OverlayMasterEvent> records;

  private:
    CoreInterfaces::IEventAggregator& bus_;
};

// Tests the dynamic type behind an interface pointer. A null pointer gives false and does not
// crash, so a module that was never built fails an expectation of true.
template <class T, class Base>
bool Is(Base* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

// The four enum values are the input profile and the three flags are the expected outcome: true
// for the real module, false for its decoy. The overlay mode has no flag because the test expects
// the same overlay behaviour from both modes.
struct ChoiceCase {
    const char* name;
    LoggerProvider logger;
    PauseEventsProvider pauseEvents;
    AdsProvider ads;
    OverlayMode overlay;
    bool engineLogger;
    bool enginePauseEvents;
    bool appodealAds;
};

// GoogleTest finds this function through the argument's namespace and prints the case name in
// failures instead of the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class FactoryChoiceTest : public StartupTest, public testing::WithParamInterface<ChoiceCase> {};

// Builds everything from one profile and checks the concrete types. For "YandexFallsToDecoy", the
// logger value None gives DecoyLogger, the pause value Engine gives EnginePauseEvents, and the
// adverts value YandexGames, which has no module of its own here, gives DecoyAds.
TEST_P(FactoryChoiceTest, BuildsTheModuleOfEachProviderValue) {
    const ChoiceCase& c = GetParam();
    PlatformMapping::Fields fields;
    fields.LoggerProvider = c.logger;
    fields.PauseEventsProvider = c.pauseEvents;
    fields.AdsProvider = c.ads;
    fields.OverlayMode = c.overlay;
    auto factory = MakeFactory(fields);
    const Built built = BuildInFacadeOrder(*factory);

    // Each module is checked against both its real type and its decoy, with opposite expectations.
    // Exactly one of the two has to match, so a null pointer or some third type fails as well.
    EXPECT_EQ(Is<EngineModules::EngineLogger>(built.logger), c.engineLogger);
    EXPECT_EQ(Is<DecoyModules::DecoyLogger>(built.logger), !c.engineLogger);
    EXPECT_EQ(Is<EngineModules::EnginePauseEvents>(built.pauseEvents), c.enginePauseEvents);
    EXPECT_EQ(Is<DecoyModules::DecoyPauseEvents>(built.pauseEvents), !c.enginePauseEvents);
    EXPECT_EQ(Is<AppodealSupport::AppodealAds>(built.ads), c.appodealAds);
    EXPECT_EQ(Is<DecoyModules::DecoyAds>(built.ads), !c.appodealAds);
    // Both overlay modes build exactly one minimal overlay, which subscribes to the bus:
    // each advert request is answered by one loading record.
    OverlayRecords overlay(*built.bus);
    // The two requests should leave exactly two records, rewarded first. Without an overlay the
    // list would be empty, and with two overlays each request would be answered twice, giving
    // four. The comparison directly after publishing also relies on the bus delivering before
    // Publish returns.
    built.bus->Publish(CoreModules::AdsMasterEvent::invokeRewarded);
    built.bus->Publish(CoreModules::AdsMasterEvent::invokeInterstitial);
    EXPECT_EQ(overlay.records, (std::vector<CoreModules::OverlayMasterEvent>{
                                   CoreModules::OverlayMasterEvent::rewardedLoading,
                                   CoreModules::OverlayMasterEvent::interstitialLoading}));
}

// Besides the plain real and decoy profiles, the cases mix the values so that each module is seen
// to follow its own field: the logger is real while pause events are not, and the other way round.
// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Profiles, FactoryChoiceTest,
    testing::Values(
        ChoiceCase{"AllEngineAppodeal", LoggerProvider::Engine, PauseEventsProvider::Engine,
                   AdsProvider::Appodeal, OverlayMode::Minimal, true, true, true},
        ChoiceCase{"NoneDecoys", LoggerProvider::None, PauseEventsProvider::None, AdsProvider::None,
                   OverlayMode::Everything, false, false, false},
        ChoiceCase{"IronSourceFallsToDecoy", LoggerProvider::Engine, PauseEventsProvider::None,
                   AdsProvider::IronSource, OverlayMode::Minimal, true, false, false},
        ChoiceCase{"YandexFallsToDecoy", LoggerProvider::None, PauseEventsProvider::Engine,
                   AdsProvider::YandexGames, OverlayMode::Everything, false, true, false},
        ChoiceCase{"AppodealWithEverything", LoggerProvider::None, PauseEventsProvider::None,
                   AdsProvider::Appodeal, OverlayMode::Everything, false, false, true}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

using FactoryTest = StartupTest;

// Uses two factories from the same profile: one built in the full start-up order, which succeeds,
// and one asked for adverts too early, which has to throw.
TEST_F(FactoryTest, AppodealIsBuiltAfterTheDefaultRewardsTemplate) {
    PlatformMapping::Fields fields;
    fields.AdsProvider = AdsProvider::Appodeal;
    auto factory = MakeFactory(fields);
    const Built built = BuildInFacadeOrder(*factory);
    ASSERT_TRUE(Is<CoreModules::DefaultRewardsTemplate>(built.rewardsTemplate));
    EXPECT_TRUE(Is<AppodealSupport::AppodealAds>(built.ads));

    // The module takes the template from the registry when it is built, so asked for
    // before the template exists it fails, naming what is missing.
    auto early = MakeFactory(fields);
    // These steps are run first so that the rewards template is the first thing the adverts module
    // finds missing; otherwise the error could name another type and the exact text below would
    // not match.
    early->CreateDependencyContainer();
    early->CreateEventAggregator();
    early->CreateEventDispatcher();
    try {
        early->CreateAds();
        // FAIL returns from the test and does not throw, so it cannot be swallowed by the handler
        // below.
        FAIL() << "the Appodeal module was built before any rewards template";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(
            error.what(),
            "No registration for type vendrik::QuorviGames::Interfaces::IRewardsTemplate found.");
    }
}

// The first container is still used after the second has been created, so the factory must keep
// earlier containers alive and not replace them.
TEST_F(FactoryTest, EveryDependencyContainerIsNewAndIndependent) {
    auto factory = MakeFactory({});
    CoreInterfaces::IDependencyContainer& first = factory->CreateDependencyContainer();
    CoreInterfaces::IDependencyContainer& second = factory->CreateDependencyContainer();
    EXPECT_NE(&first, &second);
    CoreInterfaces::IEventAggregator& bus = factory->CreateEventAggregator();
    // The bus is registered by hand in the first container only. That the second still throws,
    // although the same factory made the bus, shows that the factory does not add its modules to
    // the containers it hands out.
    first.Register<CoreInterfaces::IEventAggregator>(bus);
    EXPECT_EQ(&first.Resolve<CoreInterfaces::IEventAggregator>(), &bus);
    EXPECT_THROW(second.Resolve<CoreInterfaces::IEventAggregator>(), std::logic_error);
}

TEST_F(FactoryTest, AModuleBuiltBeforeWhatItNeedsFailsWithTheRegistryError) {
    auto factory = MakeFactory({});
    // The bus is built first so that the error names the platform and not the bus.
    factory->CreateEventAggregator();
    try {
        factory->CreatePrefs();
        factory->CreateLanguage();  // the platform is not built yet
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "No registration for type vendrik::QuorviGames::Interfaces::IPlatform found.");
    }
}

// Runs a complete start-up and counts the receivers in the scene, so both a missing receiver and a
// second one fail the test.
TEST_F(FactoryTest, TheSceneHoldsOnePersistentJSCallbacksObject) {
    auto factory = MakeFactory({});
    BuildInFacadeOrder(*factory);
    int found = 0;
    for (auto* callbacks : engine.findObjectsOfType<quorvi_host::WebBridgeReceiver>(true)) {
        EXPECT_EQ(callbacks->gameObject().name(), "JSCallbacks");
        ++found;
    }
    EXPECT_EQ(found, 1);
}

// ---- custom templates

class CountingPauseTemplate final : public CoreModules::BasePauseTemplate {
  public:
    explicit CountingPauseTemplate(vendrik::QuorviGames::Host::IHost& host)
        : BasePauseTemplate(host) {}
    // The same string is used as the registered type name and as the "assetType" value in the JSON
    // assets below; the three have to stay equal for the asset to be created as this class.
    std::string_view ClassName() const override { return "CountingPauseTemplate"; }

  protected:
    // Pause and Resume do nothing on purpose: the test reads IsPauseActive, whose state the base
    // class keeps without help from these overrides.
    void Pause() override {}
    void Resume() override {}
};

class ThreeRewardsTemplate final : public CoreModules::BaseRewardsTemplate {
  public:
    ThreeRewardsTemplate() {
        // The number of tags matters, not what they do: three entries here are what makes the
        // factory log "contains 3 products". The actions are empty because no test runs them.
        for (const char* tag : {"reward_1", "reward_2", "reward_3"}) actions_[tag] = [] {};
    }
    std::string_view ClassName() const override { return "ThreeRewardsTemplate"; }
    const ActionMap& Actions() const override { return actions_; }

  private:
    ActionMap actions_;
};

class TemplateTest : public StartupTest {
  protected:
    // Registers the custom types before any test of the suite builds a factory, since an asset's
    // type name can only be turned into an object once it is known. MissingDefaultTemplate
    // inherits this function, so it runs again for that suite and registers the same names a
    // second time when both suites run in one process.
    static void SetUpTestSuite() {
        CoreModules::AssetTypes<CoreModules::BasePauseTemplate>().Register<CountingPauseTemplate>(
            "CountingPauseTemplate");
        CoreModules::AssetTypes<CoreModules::BaseRewardsTemplate>().Register<ThreeRewardsTemplate>(
            "ThreeRewardsTemplate");
    }

    // Keeps only the factory's own messages, in the order they were logged. A recorded line is the
    // severity, a space, the source, a colon and the text, so the search includes the space before
    // the name and the colon after it. Build has to run first, as the recorder is null until then.
    std::vector<std::string> FactoryLines() const {
        std::vector<std::string> lines;
        for (const auto& line : recorder->lines) {
            if (line.find(" BootstrapFactory: ") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    // Call this once per test, after writing any extra assets: the search for custom templates
    // happens during the build, and a second call would replace the factory while the recorder is
    // still attached to the first one's bus.
    Built Build() {
        factory = MakeFactory({});
        return BuildInFacadeOrder(*factory, &recorder);
    }

    // Declared before the recorder so that it is destroyed after it; the recorder is attached to a
    // bus that comes from this factory.
    std::unique_ptr<FactoryModules::BootstrapFactory> factory;
    std::unique_ptr<LogRecorder> recorder;
};

// The whole list is compared, which also fixes the order: the pause template is resolved before
// the rewards template, and nothing else is logged by the factory in between or afterwards.
TEST_F(TemplateTest, WithoutCustomTemplatesTheDefaultsAreUsedWithAWarningEach) {
    const Built built = Build();
    EXPECT_TRUE(Is<CoreModules::DefaultPauseTemplate>(built.pauseTemplate));
    EXPECT_TRUE(Is<CoreModules::DefaultRewardsTemplate>(built.rewardsTemplate));
    EXPECT_EQ(FactoryLines(), (std::vector<std::string>{
                                  "Warning BootstrapFactory: Custom pause template not found.",
                                  "Warning BootstrapFactory: Custom rewards template not found.",
                              }));
}

TEST_F(TemplateTest, OfTwoCustomPauseTemplatesExactlyOneIsUsed) {
    // Both assets name the same type, so the test holds whichever of the two the factory picks. It
    // deliberately does not say which one wins.
    extra.Write("QuorviSDK/Custom/PauseA", R"({"assetType": "CountingPauseTemplate"})");
    extra.Write("QuorviSDK/Custom/PauseB", R"({"assetType": "CountingPauseTemplate"})");
    const Built built = Build();
    EXPECT_TRUE(Is<CountingPauseTemplate>(built.pauseTemplate));
    const auto lines = FactoryLines();
    // The messages are counted instead of comparing the whole list, because the rewards template
    // is not part of this test. One success line for two candidates shows that the second is not
    // loaded as another active template.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Message BootstrapFactory: Custom pause template load success."),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Warning BootstrapFactory: Custom pause template not found."),
              0);
    // The chosen template is the live one: it answers pause requests on the bus.
    auto& counting = dynamic_cast<CountingPauseTemplate&>(*built.pauseTemplate);
    // The reference cast above throws if the template has the wrong type, so this point is reached
    // only with the custom one. Publishing a pause request with the value true must then change
    // the state of that very object, which proves it is subscribed to the bus.
    built.bus->Publish(
        CoreModules::PauseSharedEvent(CoreInterfaces::EventSource::ApplicationFocus, true));
    EXPECT_TRUE(counting.IsPauseActive());
}

TEST_F(TemplateTest, ACustomRewardsTemplateReportsItsProductCount) {
    extra.Write("QuorviSDK/Custom/Rewards", R"({"assetType": "ThreeRewardsTemplate"})");
    const Built built = Build();
    EXPECT_TRUE(Is<ThreeRewardsTemplate>(built.rewardsTemplate));
    const auto lines = FactoryLines();
    // The count line follows the success line and appears only for a custom template; with the
    // default rewards template the factory logs just the "not found" warning.
    const std::vector<std::string> expected = {
        "Warning BootstrapFactory: Custom pause template not found.",
        "Message BootstrapFactory: Custom rewards template load success.",
        "Message BootstrapFactory: Custom rewards template contains 3 products.",
    };
    EXPECT_EQ(lines, expected);
}

// Runtime assets without a default template: resolving that kind of template fails
// with an error naming the runtime assets and the field.
struct MissingDefaultCase {
    // Used as the suffix of the generated test name.
    const char* name;
    // Serves both as the JSON key to change and as the field name expected in the error.
    const char* field;
    nlohmann::json value;  // what the field holds; discarded means left out
};

void PrintTo(const MissingDefaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Inherits the custom type registration and the factory member, but each test builds the factory
// itself because it needs altered runtime assets.
class MissingDefaultTemplate : public TemplateTest,
                               public ::testing::WithParamInterface<MissingDefaultCase> {};

TEST_P(MissingDefaultTemplate, IsAnErrorNamingTheRuntimeAssetsAndTheField) {
    const std::string assetPath = "QuorviSDK/RuntimeAssets";
    // Starts from the complete asset and changes a single field of an in-memory copy, so the
    // missing template is the only difference and the file itself stays untouched.
    nlohmann::json document = engine.resources().loadJson(assetPath);
    // A discarded value is only a marker in the test case and cannot stand for real JSON content,
    // so the key is erased. The null cases take the other branch and keep the key with a null
    // value; both forms have to lead to the same error.
    if (GetParam().value.is_discarded()) {
        document.erase(GetParam().field);
    } else {
        document[GetParam().field] = GetParam().value;
    }
    // Reading the altered asset happens outside the try block, so it has to succeed. A missing
    // default is reported only when the factory needs the template, not when the asset is parsed.
    auto assets = std::make_shared<CoreModules::RuntimeAssets>(
        CoreModules::RuntimeAssets::FromAsset(CoreModules::SettingsAssetReader(assetPath, document),
                                              quorvi_host::hostOf(engine).Resources()));
    const CoreModules::PlatformMapping mapping(CoreModules::PlatformMapping::Fields{});
    factory = std::make_unique<FactoryModules::BootstrapFactory>(
        quorvi_host::hostOf(engine), mapping, assets,
        CoreModules::RuntimeSettings::Load(quorvi_host::hostOf(engine).Resources()));
    try {
        // No custom template has been written, so the factory has to fall back to the default, and
        // that is where the empty reference is noticed.
        BuildInFacadeOrder(*factory);
        FAIL() << "built without a default template";
    } catch (const CoreModules::SettingsAssetError& error) {
        EXPECT_EQ(error.Asset(), assetPath);
        EXPECT_EQ(error.Field(), GetParam().field);
        // The kind of template in the message follows from the field. For "DefaultRewardsTemplate"
        // the text ends with: field "DefaultRewardsTemplate": no asset is referenced; the default
        // rewards template is required.
        EXPECT_EQ(
            std::string(error.what()),
            "Settings asset \"QuorviSDK/RuntimeAssets\", field \"" + std::string(GetParam().field) +
                "\": no asset is referenced; the default " +
                (std::string(GetParam().field) == "DefaultPauseTemplate" ? "pause" : "rewards") +
                " template is required");
    }
}

// Covers both fields, each once left out and once null. The nullptr in a case turns into a JSON
// null through the json constructor.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDefaultTemplate,
    ::testing::Values(MissingDefaultCase{"PauseLeftOut", "DefaultPauseTemplate",
                                         nlohmann::json(nlohmann::json::value_t::discarded)},
                      MissingDefaultCase{"PauseNull", "DefaultPauseTemplate", nullptr},
                      MissingDefaultCase{"RewardsLeftOut", "DefaultRewardsTemplate",
                                         nlohmann::json(nlohmann::json::value_t::discarded)},
                      MissingDefaultCase{"RewardsNull", "DefaultRewardsTemplate", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
