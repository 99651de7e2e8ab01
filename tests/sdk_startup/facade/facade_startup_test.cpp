// Start-up through the static facade. The facade can be built once per process, so
// each test here needs a process of its own: ctest runs every test of this binary
// separately (gtest_discover_tests); run by hand, use --gtest_filter with one test.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/appodeal/appodeal_ads.h"
#include "sdk/bootstrap/bootstrap.h"
#include "sdk/bootstrap/bootstrap_factory.h"
#include "sdk/bootstrap/ibootstrap_factory.h"
#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/modules/decoy/decoy_ads.h"
#include "tests/sdk_startup/startup_fixture.h"

namespace startup_test {
namespace {

// Builds the SDK's static facade in several ways and checks what it logs, which modules it holds
// and what a failed start leaves behind. The fixture's engine or a test's own sends log text to a
// vector, which serves as evidence of order and of refusals. Two tests start the shipped or
// overridden settings through Bootstrap::Initialize; two others make start-up throw, by a wrapped
// factory or an unreadable resource, and pass the remains to ExpectFailedStartUpIsHarmless. The
// facade is process-wide state, so this probe, which relies on Device() throwing std::logic_error
// before start-up, lets SetUp skip once it exists.
bool FacadeExists() {
    try {
        QuorviSDK::Device();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

// `extra` is declared before `engine`, so the resource folder is still on disk while the engine
// that reads from it is being destroyed.
class FacadeStartupTest : public testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so the null `engine`
        // pointer is not dereferenced.
        if (FacadeExists()) GTEST_SKIP() << "the facade exists already; run one test per process";
        engine = std::make_unique<engine::Engine>(HeadlessOptions(extra.Root()));
        engine->log().addSink([this](const engine::LogLine& line) { lines.push_back(line.text); });
    }

    // Keeps the lines that start with the facade's prefix, in logging order. rfind with position 0
    // can match at the very start only, so "BootstrapFactory: Custom pause template not found." is
    // left out.
    std::vector<std::string> FacadeLines() const {
        std::vector<std::string> facade;
        for (const auto& line : lines) {
            if (line.rfind("QuorviSDK: ", 0) == 0) facade.push_back(line);
        }
        return facade;
    }

    ResourceFolder extra{"sdk-startup-facade"};
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> lines;
};

TEST_F(FacadeStartupTest, ShippedSettingsLogEveryDecisionInOrderAndASecondStartIsRefused) {
    // Must come before Initialize: it shows that an accessor refuses to work until the facade is
    // built.
    EXPECT_THROW(QuorviSDK::Ads(), std::logic_error);

    FactoryModules::Bootstrap::Initialize(quorvi_host::hostOf(*engine), [&] {
        return adnetwork::DesktopNetwork::fromResources(*engine);
    });

    // Vector equality checks order and completeness together: a missing, extra or swapped facade
    // line fails. The device line ties the expected list to a Linux host.
    const std::vector<std::string> expected = {
        "QuorviSDK: Logger by Engine.",
        "QuorviSDK: Version is 3.17.13.",
        "QuorviSDK: Audio by Engine.",
        "QuorviSDK: TimeScale by Engine.",
        "QuorviSDK: DateTime by Engine.",
        "QuorviSDK: PauseEvents by Engine.",
        "QuorviSDK: GameReady by None.",
        "QuorviSDK: EventsReporter by None.",
        "QuorviSDK: GameplayReporter by None.",
        "QuorviSDK: DeviceInfo by Engine.",
        "QuorviSDK: DeviceCursor by Engine.",
        "QuorviSDK: DeviceBrowser by Engine.",
        "QuorviSDK: Device is Computer_Linux.",
        "QuorviSDK: Device mobile is False.",
        "QuorviSDK: Prefs by Engine.",
        "QuorviSDK: Flags by None.",
        "QuorviSDK: Platform by None.",
        "QuorviSDK: Platform is Unknown.",
        "QuorviSDK: Language by Engine.",
        "QuorviSDK: Language is English.",
        "QuorviSDK: Player by None.",
        "QuorviSDK: Socials by None.",
        // The shipped profile says None; the Android override says Appodeal.
        "QuorviSDK: Ads by Appodeal.",
        "QuorviSDK: Addressables by None.",
        "QuorviSDK: Broadcasting constructor success.",
    };
    EXPECT_EQ(FacadeLines(), expected);
    // Template resolution logs between the facade's lines, at the step that needs it.
    const auto at = [this](const std::string& text) {
        // Index of the first matching line in the full log, not just the facade's part. Text that
        // was not logged yields lines.size(), one past the last index.
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    // The two comparisons around the pause template bracket it: its message falls after the
    // PauseEvents line and before the GameReady line.
    EXPECT_LT(at("QuorviSDK: PauseEvents by Engine."),
              at("BootstrapFactory: Custom pause template not found."));
    EXPECT_LT(at("BootstrapFactory: Custom pause template not found."),
              at("QuorviSDK: GameReady by None."));
    EXPECT_LT(at("QuorviSDK: Ads by Appodeal."),
              at("BootstrapFactory: Custom rewards template not found."));

    Interfaces::IAds& ads = QuorviSDK::Ads();
    // The log line names a provider; the cast proves that the matching concrete class was really
    // built behind the interface.
    EXPECT_NE(dynamic_cast<AppodealSupport::AppodealAds*>(&ads), nullptr);
    EXPECT_EQ(&QuorviSDK::Ads(), &ads);

    // Written as try/catch because the message matters as well as the type: other facade errors
    // are std::logic_error too. FAIL() leaves the test if nothing is thrown.
    try {
        FactoryModules::Bootstrap::Initialize(quorvi_host::hostOf(*engine), [&] {
            return adnetwork::DesktopNetwork::fromResources(*engine);
        });
        FAIL() << "a second start-up was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QuorviSDK instance already exists!");
    }
    // The same address as before shows that the refused start did not replace the first start's
    // module.
    EXPECT_EQ(&QuorviSDK::Ads(), &ads);
    // Logger is the facade's first line, so a count of one shows that the second start was refused
    // before it logged any progress to this engine.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "QuorviSDK: Logger by Engine."), 1);
}

TEST_F(FacadeStartupTest, AnAndroidOverrideOfNoneBuildsTheDecoyEvenIfTheProfileSaysAppodeal) {
    // Written after SetUp built the engine but before Initialize loads the settings. The extra
    // root comes first in the search order, so this file takes the place of the shipped one at the
    // same path.
    extra.Write("QuorviSDK/BootstrapSettings", R"({
        "assetType": "BootstrapSettings", "RuntimePlatform": "Android_Generic",
        "RuntimeAssets": "QuorviSDK/RuntimeAssets", "AndroidAdsProvider": "None",
        "AndroidEventsReporterProvider": "None", "IOSAdsProvider": "None",
        "IOSEventsReporterProvider": "None"})");
    // The profile asks for Appodeal while the settings above give None for Android, so "Ads by
    // None." can come only from the override winning over the profile.
    extra.Write("QuorviSDK/Profiles/Android_Generic", R"({
        "assetType": "PlatformMapping", "PlatformType": "Android_Generic",
        "AdsProvider": "Appodeal", "AudioProvider": "Engine", "FlagsProvider": "None",
        "LanguageProvider": "Engine", "PlatformProvider": "None", "PlayerProvider": "None",
        "PrefsProvider": "Engine", "SocialsProvider": "None", "GameReadyProvider": "None",
        "EventsReporterProvider": "None", "GameplayReporterProvider": "None",
        "DeviceInfoProvider": "Engine", "DeviceCursorProvider": "Engine",
        "DeviceBrowserProvider": "Engine", "AddressablesProvider": "None",
        "TimeScaleProvider": "Engine", "DateTimeProvider": "Engine", "LoggerProvider": "Engine",
        "PauseEventsProvider": "Engine", "OverlayMode": "Minimal", "WrapperScript": "",
        "DecompressionFallback": false})");

    FactoryModules::Bootstrap::Initialize(quorvi_host::hostOf(*engine), [&] {
        return adnetwork::DesktopNetwork::fromResources(*engine);
    });

    const auto facade = FacadeLines();
    EXPECT_NE(std::find(facade.begin(), facade.end(), "QuorviSDK: Ads by None."), facade.end());
    // Checks the object as well as the log line, since a correct message alone would not show
    // which class was built.
    EXPECT_NE(dynamic_cast<DecoyModules::DecoyAds*>(&QuorviSDK::Ads()), nullptr);
    EXPECT_FALSE(QuorviSDK::Ads().IsRewardedReady());
}

// A real factory whose operation number `failAt` (counted from 0, in the order the
// facade calls them) throws instead of building its module.
class FailingFactory final : public Interfaces::IBootstrapFactory {
  public:
    // Takes ownership of the real factory. A `failAt` at or beyond the number of calls made turns
    // this into a plain pass-through.
    FailingFactory(std::unique_ptr<Interfaces::IBootstrapFactory> real, int failAt)
        : real_(std::move(real)), failAt_(failAt) {}

    bool Failed() const { return failed_; }

    // This and the other overrides hand Step a pointer to the interface's member function. Calling
    // through it is still virtual, so it reaches the real factory's override and not this one.
    Interfaces::IPauseTemplate& ResolvePauseTemplate() override {
        return Step(&Interfaces::IBootstrapFactory::ResolvePauseTemplate);
    }
    Interfaces::IRewardsTemplate& ResolveRewardsTemplate() override {
        return Step(&Interfaces::IBootstrapFactory::ResolveRewardsTemplate);
    }
    CoreInterfaces::IDependencyContainer& CreateDependencyContainer() override {
        return Step(&Interfaces::IBootstrapFactory::CreateDependencyContainer);
    }
    CoreInterfaces::IEventAggregator& CreateEventAggregator() override {
        return Step(&Interfaces::IBootstrapFactory::CreateEventAggregator);
    }
    CoreInterfaces::IEventDispatcher& CreateEventDispatcher() override {
        return Step(&Interfaces::IBootstrapFactory::CreateEventDispatcher);
    }
    CoreInterfaces::ILogger& CreateLogger() override {
        return Step(&Interfaces::IBootstrapFactory::CreateLogger);
    }
    Interfaces::IPauseEvents& CreatePauseEvents() override {
        return Step(&Interfaces::IBootstrapFactory::CreatePauseEvents);
    }
    // Result is deduced as void here, which Step's return statement allows, so operations without
    // a result are counted like the rest.
    void CreateOverlay() override { Step(&Interfaces::IBootstrapFactory::CreateOverlay); }
    void CreateJSCallbacks() override { Step(&Interfaces::IBootstrapFactory::CreateJSCallbacks); }
    Interfaces::IAds& CreateAds() override {
        return Step(&Interfaces::IBootstrapFactory::CreateAds);
    }
    Interfaces::IAnalytics& CreateAnalytics() override {
        return Step(&Interfaces::IBootstrapFactory::CreateAnalytics);
    }
    Interfaces::IAudio& CreateAudio() override {
        return Step(&Interfaces::IBootstrapFactory::CreateAudio);
    }
    Interfaces::IDevice& CreateDevice() override {
        return Step(&Interfaces::IBootstrapFactory::CreateDevice);
    }
    Interfaces::IFlags& CreateFlags() override {
        return Step(&Interfaces::IBootstrapFactory::CreateFlags);
    }
    Interfaces::ILanguage& CreateLanguage() override {
        return Step(&Interfaces::IBootstrapFactory::CreateLanguage);
    }
    Interfaces::IPlatform& CreatePlatform() override {
        return Step(&Interfaces::IBootstrapFactory::CreatePlatform);
    }
    Interfaces::IPlayer& CreatePlayer() override {
        return Step(&Interfaces::IBootstrapFactory::CreatePlayer);
    }
    Interfaces::IPrefs& CreatePrefs() override {
        return Step(&Interfaces::IBootstrapFactory::CreatePrefs);
    }
    Interfaces::IRemote& CreateRemote() override {
        return Step(&Interfaces::IBootstrapFactory::CreateRemote);
    }
    Interfaces::ISocials& CreateSocials() override {
        return Step(&Interfaces::IBootstrapFactory::CreateSocials);
    }
    Interfaces::ITime& CreateTime() override {
        return Step(&Interfaces::IBootstrapFactory::CreateTime);
    }

  private:
    // Result is deduced from the operation, reference or void, so a module reference passes
    // through without a copy.
    template <class Result>
    Result Step(Result (Interfaces::IBootstrapFactory::*operation)()) {
        // The call is counted before the comparison decides its fate: with `failAt` 3, calls 0, 1
        // and 2 reach the real factory and the fourth throws. The throw precedes forwarding, so
        // the failing step builds nothing while earlier modules already exist.
        if (calls_++ == failAt_) {
            failed_ = true;
            throw std::runtime_error("start-up step failed");
        }
        return ((*real_).*operation)();
    }

    std::unique_ptr<Interfaces::IBootstrapFactory> real_;
    int failAt_;
    // Shared by all operations, template resolution included, so a step number means a position in
    // the whole sequence and not a count per operation.
    int calls_ = 0;
    bool failed_ = false;
};

// After a failed start-up: a call from the web page, frames with focus changes, and a
// facade call. None may reach the freed modules; each call gets an error line.
void ExpectFailedStartUpIsHarmless(engine::Engine& engine, const std::vector<std::string>& lines,
                                   const std::string& label) {
    EXPECT_THROW(QuorviSDK::Ads(), std::logic_error) << label;
    try {
        QuorviSDK::Device();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QuorviSDK must be initialized before use.") << label;
    }
    // Taken just before the message so that exactly one new line can be demanded. The ASSERT below
    // also guards lines.back(); it returns from this helper, not from the calling test.
    const std::size_t before = lines.size();
    EXPECT_FALSE(engine.sendMessage("JSCallbacks", "OnRewardedEvent", "Begin")) << label;
    ASSERT_EQ(lines.size(), before + 1) << label;
    const std::string& answer = lines.back();
    // Two answers are accepted because a start may fail before or after a JSCallbacks object is
    // there: either the object is missing, or it answers that the facade is not initialized.
    EXPECT_TRUE(answer.find("QuorviSDK must be initialized before use.") != std::string::npos ||
                answer.find("no active object named 'JSCallbacks'") != std::string::npos)
        << label << ": " << answer;
    for (int frame = 0; frame < 3; ++frame) {
        // Frames 0, 1 and 2 send focus false, true, false and pause true, false, true, so both
        // directions of each change are delivered with steps between them.
        engine.notifyFocus(frame % 2 == 1);
        engine.notifyPause(frame % 2 == 0);
        engine.step();
    }
    // After the three steps one answer remains acceptable: the receiver must be gone, even if it
    // still answered before them.
    EXPECT_FALSE(engine.sendMessage("JSCallbacks", "OnExternalPause", "True")) << label;
    EXPECT_NE(lines.back().find("no active object named 'JSCallbacks'"), std::string::npos)
        << label << ": " << lines.back();
}

TEST_F(FacadeStartupTest, AFailureAtAnyStartUpStepLeavesNoObjectThatReachesFreedModules) {
    int step = 0;
    // Has no upper bound: each pass fails one step later, until `step` exceeds the last factory
    // call and start-up succeeds. Repeating this in one process works only while a failed start
    // leaves no facade registered.
    for (;; ++step) {
        ResourceFolder stepResources("sdk-startup-step");
        std::vector<std::string> stepLines;  // outlives the engine that writes to it
        engine::Engine stepEngine(HeadlessOptions(stepResources.Root()));
        stepEngine.log().addSink(
            [&stepLines](const engine::LogLine& line) { stepLines.push_back(line.text); });
        CoreModules::BootstrapSettings settings =
            CoreModules::BootstrapSettings::Load(quorvi_host::hostOf(stepEngine).Resources());
        CoreInterfaces::IPlatformMapping& mapping =
            settings.GetPlatformMapping(Interfaces::PlatformType::Android_Generic);
        // The overrides must be in the mapping before the factory and the facade receive it, as
        // they decide which providers are chosen.
        FactoryModules::Bootstrap::ApplyAndroidOverrides(settings, mapping);
        auto real = std::make_unique<FactoryModules::BootstrapFactory>(
            quorvi_host::hostOf(stepEngine), mapping, settings.RuntimeAssets(),
            CoreModules::RuntimeSettings::Load(quorvi_host::hostOf(stepEngine).Resources()),
            [&] { return adnetwork::DesktopNetwork::fromResources(stepEngine); });
        auto failing = std::make_unique<FailingFactory>(std::move(real), step);
        // Bound before the pointer is moved away; moving a unique_ptr leaves the object where it
        // is. It is read on the success path alone, since a failed start may already have
        // destroyed the factory.
        const FailingFactory& watch = *failing;
        try {
            // A std::logic_error, such as the one for an existing facade, is not caught below and
            // would fail the test, so a leftover from an earlier pass cannot look like the planned
            // failure.
            QuorviSDK::Initialize(std::move(failing), mapping);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "start-up step failed");
            ExpectFailedStartUpIsHarmless(stepEngine, stepLines,
                                          "failure at step " + std::to_string(step));
            continue;
        }
        // Every step ran: the facade now exists and works.
        EXPECT_FALSE(watch.Failed());
        // The counterpart of the refusals above: with the facade built, the same object and method
        // are found and accept the call.
        EXPECT_TRUE(stepEngine.sendMessage("JSCallbacks", "OnExternalPause", "False"));
        EXPECT_NO_THROW(QuorviSDK::Ads());
        break;
    }
    // On leaving the loop, `step` is the number of factory calls that succeeded without reaching
    // the failure point. The lower bound keeps the loop from passing after trying just a few
    // steps.
    EXPECT_GE(step, 20);  // the facade's sequence has more steps than that
}

TEST_F(FacadeStartupTest, AnUnreadableAssetAtStartUpLeavesNoObjectThatReachesFreedModules) {
    // Here the real factory fails by itself. The first case is JSON cut off after a key; the
    // second parses but holds text where a number belongs, so it fails later, when the value is
    // read.
    const struct {
        const char* name;
        const char* resourcePath;
        const char* json;
    } cases[] = {
        {"MalformedCustomAsset", "QuorviSDK/Custom/Broken", "{\"assetType\": "},
        {"FontSizeNotANumber", "QuorviSDK/Styles/MessageStyle",
         R"({"assetType": "ElementStyle", "fontSize": "big"})"},
    };
    for (const auto& c : cases) {
        ResourceFolder caseResources("sdk-startup-asset");
        caseResources.Write(c.resourcePath, c.json);
        std::vector<std::string> caseLines;
        engine::Engine caseEngine(HeadlessOptions(caseResources.Root()));
        caseEngine.log().addSink(
            [&caseLines](const engine::LogLine& line) { caseLines.push_back(line.text); });
        // The exception's type is left open because parsing and value conversion may report
        // differently. The second case can start at all only if the first left no facade behind.
        EXPECT_ANY_THROW(FactoryModules::Bootstrap::Initialize(
            quorvi_host::hostOf(caseEngine),
            [&] { return adnetwork::DesktopNetwork::fromResources(caseEngine); }))
            << c.name;
        ExpectFailedStartUpIsHarmless(caseEngine, caseLines, c.name);
    }
}

}  // namespace
}  // namespace startup_test
