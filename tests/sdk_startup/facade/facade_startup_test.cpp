// Start-up through the static facade. The facade can be built once per process, so
// each test here needs a process of its own: ctest runs every test of this binary
// separately (gtest_discover_tests); run by hand, use --gtest_filter with one test.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/adnetwork/desktop/desktop_network.h"
#include "sdk/ads/appodeal/appodeal_ads.h"
#include "sdk/bootstrap/bootstrap.h"
#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/modules/decoy/decoy_ads.h"
#include "tests/sdk_startup/startup_fixture.h"

namespace startup_test {
namespace {

bool FacadeExists() {
    try {
        QuorviSDK::Device();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

class FacadeStartupTest : public testing::Test {
  protected:
    void SetUp() override {
        if (FacadeExists()) GTEST_SKIP() << "the facade exists already; run one test per process";
        engine = std::make_unique<engine::Engine>(HeadlessOptions(extra.Root()));
        engine->log().addSink([this](const engine::LogLine& line) { lines.push_back(line.text); });
    }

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
    EXPECT_THROW(QuorviSDK::Ads(), std::logic_error);

    FactoryModules::Bootstrap::Initialize(*engine, adnetwork::DesktopNetwork::fromResources);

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
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_LT(at("QuorviSDK: PauseEvents by Engine."),
              at("BootstrapFactory: Custom pause template not found."));
    EXPECT_LT(at("BootstrapFactory: Custom pause template not found."),
              at("QuorviSDK: GameReady by None."));
    EXPECT_LT(at("QuorviSDK: Ads by Appodeal."),
              at("BootstrapFactory: Custom rewards template not found."));

    Interfaces::IAds& ads = QuorviSDK::Ads();
    EXPECT_NE(dynamic_cast<AppodealSupport::AppodealAds*>(&ads), nullptr);
    EXPECT_EQ(&QuorviSDK::Ads(), &ads);

    try {
        FactoryModules::Bootstrap::Initialize(*engine, adnetwork::DesktopNetwork::fromResources);
        FAIL() << "a second start-up was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QuorviSDK instance already exists!");
    }
    EXPECT_EQ(&QuorviSDK::Ads(), &ads);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "QuorviSDK: Logger by Engine."), 1);
}

TEST_F(FacadeStartupTest, AnAndroidOverrideOfNoneBuildsTheDecoyEvenIfTheProfileSaysAppodeal) {
    extra.Write("QuorviSDK/BootstrapSettings", R"({
        "assetType": "BootstrapSettings", "RuntimePlatform": "Android_Generic",
        "RuntimeAssets": "QuorviSDK/RuntimeAssets", "AndroidAdsProvider": "None",
        "AndroidEventsReporterProvider": "None", "IOSAdsProvider": "None",
        "IOSEventsReporterProvider": "None"})");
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

    FactoryModules::Bootstrap::Initialize(*engine, adnetwork::DesktopNetwork::fromResources);

    const auto facade = FacadeLines();
    EXPECT_NE(std::find(facade.begin(), facade.end(), "QuorviSDK: Ads by None."), facade.end());
    EXPECT_NE(dynamic_cast<DecoyModules::DecoyAds*>(&QuorviSDK::Ads()), nullptr);
    EXPECT_FALSE(QuorviSDK::Ads().IsRewardedReady());
}

}  // namespace
}  // namespace startup_test
