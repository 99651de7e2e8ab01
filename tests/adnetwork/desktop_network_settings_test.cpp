// the desktop network's settings asset.

#include "kits/adnetwork/desktop/desktop_network_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace adnetwork {
namespace {

// Compares the asset with a default-constructed object, so a default changed only in the code or
// only in the JSON fails here.
TEST(DesktopNetworkSettingsAsset, ShippedAssetHoldsTheDefaultsAndClosesAdvertsInHeadlessRuns) {
    std::ifstream file(std::string(BOOMTOWN_SOURCE_RESOURCES) + "/AdNetwork/TestNetwork.json");
    ASSERT_TRUE(file.good());
    const DesktopNetworkSettings s = DesktopNetworkSettings::fromJson(nlohmann::json::parse(file));
    EXPECT_EQ(s, DesktopNetworkSettings{});
    // The argument says whether the run is headless: under the default mode adverts close by
    // themselves for true and stay open for false.
    EXPECT_TRUE(s.autoCloses(true));
    EXPECT_FALSE(s.autoCloses(false));
    // Pinned as literals, because the equality check above would still pass if the asset and the
    // code defaults moved together.
    EXPECT_EQ(s.autoCloseInterstitialSeconds, 2.0);
    EXPECT_EQ(s.autoCloseRewardedSeconds, 5.0);
}

TEST(DesktopNetworkSettingsAsset, ReadsKeysOverTheDefaults) {
    const auto s = DesktopNetworkSettings::fromJson(nlohmann::json::parse(
        R"({"AutoClose":"Always","FailRewardedShows":true,"RewardCurrency":"gems","LoadDelaySeconds":0})"));
    EXPECT_EQ(s.autoClose, AutoCloseMode::Always);
    // Always closes adverts in a run that is not headless too, where the default mode answers
    // false.
    EXPECT_TRUE(s.autoCloses(false));
    EXPECT_TRUE(s.failRewardedShows);
    EXPECT_EQ(s.rewardCurrency, "gems");
    EXPECT_EQ(s.loadDelaySeconds, 0.0);
    // This key is absent from the JSON, so the field must keep its default and not drop to zero.
    EXPECT_EQ(s.initializeDelaySeconds, DesktopNetworkSettings{}.initializeDelaySeconds);
}

TEST(DesktopNetworkSettingsAsset, RejectsBadValuesNamingTheKey) {
    const struct {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"AutoClose":"Sometimes"})", "AutoClose"},
        {R"({"AutoClose":true})", "AutoClose"},
        {R"({"LoadDelaySeconds":-1})", "LoadDelaySeconds"},
        {R"({"RewardedSeconds":"5"})", "RewardedSeconds"},
        {R"({"FailBannerLoads":1})", "FailBannerLoads"},
        {R"({"BannerHeight":2.5})", "BannerHeight"},
        {R"({"RewardCurrency":3})", "RewardCurrency"},
        // A failed load retried, or an advert expiring, this often hung the frame loop.
        {R"({"LoadRetrySeconds":0})", "LoadRetrySeconds"},
        {R"({"LoadRetrySeconds":0.05})", "LoadRetrySeconds"},
        {R"({"ExpireSeconds":1e-9})", "ExpireSeconds"},
        {R"({"ExpireSeconds":-1})", "ExpireSeconds"},
    };
    for (const auto& c : cases) {
        try {
            DesktopNetworkSettings::fromJson(nlohmann::json::parse(c.json));
            // Reached only when fromJson returns normally. Without it, a wrongly accepted value
            // would pass unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
    // An array is valid JSON, so parsing succeeds and the refusal has to come from fromJson
    // itself.
    EXPECT_THROW(DesktopNetworkSettings::fromJson(nlohmann::json::array()), std::invalid_argument);
    // The accepted side of the limits: 0.1 passes where 0.05 is refused, and an ExpireSeconds of
    // exactly 0 passes although the tiny positive 1e-9 does not.
    const auto s = DesktopNetworkSettings::fromJson(
        nlohmann::json::parse(R"({"LoadRetrySeconds":0.1, "ExpireSeconds":0})"));
    EXPECT_EQ(s.loadRetrySeconds, 0.1);
    EXPECT_EQ(s.expireSeconds, 0);
}

}  // namespace
}  // namespace adnetwork
