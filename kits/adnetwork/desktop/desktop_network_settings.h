#pragma once
// Settings of the desktop network, read from the settings asset "AdNetwork/TestNetwork"
// (resources/AdNetwork/TestNetwork.json). Every key is optional; a missing key keeps
// the default below. Times are seconds of real time.
//
//   InitializeDelaySeconds        initialize() to sdk.onInitialized
//   LoadDelaySeconds              initialised, closed, failed to show or expired, to
//                                 the next advert of that type loaded
//   LoadRetrySeconds              a failed load to the next attempt (0.1 or more)
//   ExpireSeconds                 a loaded, unshown advert expires (0: never; else
//                                 0.1 or more)
//   InterstitialSeconds           length of an interstitial (its countdown)
//   RewardedSeconds               length of a rewarded advert: finished when played
//                                 to the end, no reward when closed before
//   RewardAmount, RewardCurrency  what a finished rewarded advert reports
//   BannerHeight                  reported by banner loads
//   LoadsArePrecache              loaded callbacks report precache adverts
//   AutoClose                     "Headless" (only in headless runs), "Always", "Never"
//   AutoCloseInterstitialSeconds, AutoCloseRewardedSeconds
//                                 when a shown advert closes itself
//   FailInterstitialLoads, FailRewardedLoads, FailBannerLoads
//   FailInterstitialShows, FailRewardedShows, FailBannerShows
//                                 make every load or show of that type fail

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace adnetwork {

enum class AutoCloseMode { Never, Headless, Always };

std::string_view toString(AutoCloseMode mode);
// False for an unknown name.
bool tryParse(std::string_view name, AutoCloseMode& mode);

struct DesktopNetworkSettings {
    static constexpr std::string_view resourcePath = "AdNetwork/TestNetwork";
    // The shortest LoadRetrySeconds and (when not 0) ExpireSeconds the asset may give.
    static constexpr double minimumRepeatSeconds = 0.1;

    double initializeDelaySeconds = 0.5;
    double loadDelaySeconds = 1.0;
    double loadRetrySeconds = 5.0;
    double expireSeconds = 0;
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 5.0;
    double rewardAmount = 1.0;
    std::string rewardCurrency = "coins";
    int bannerHeight = 50;
    bool loadsArePrecache = false;
    AutoCloseMode autoClose = AutoCloseMode::Headless;
    double autoCloseInterstitialSeconds = 2.0;
    double autoCloseRewardedSeconds = 5.0;
    bool failInterstitialLoads = false;
    bool failRewardedLoads = false;
    bool failBannerLoads = false;
    bool failInterstitialShows = false;
    bool failRewardedShows = false;
    bool failBannerShows = false;

    bool operator==(const DesktopNetworkSettings&) const = default;

    // Whether shown adverts close themselves in a run that is (or is not) headless.
    bool autoCloses(bool headless) const;

    // Reads the keys present in `json` over the defaults. Throws std::invalid_argument
    // naming the key for a value of the wrong kind, a negative time, a repeat time
    // below minimumRepeatSeconds or an unknown AutoClose name.
    static DesktopNetworkSettings fromJson(const nlohmann::json& json);
};

}  // namespace adnetwork
