/*
 * Holds one table row per network callback and turns a row and its record into log text.
 * AppodealAds first gets the row from RuleFor(), then passes it with the record to
 * FormatMessage(), and takes the event and the flag from the same row. Rows are found by position,
 * so their order is checked at compile time. FormatNumber() writes the reward amount without using
 * a fixed precision.
 */
#include "sdk/ads/appodeal/appodeal_callback_rules.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "sdk/core/enum_names.h"
#include "sdk/core/replace_all.h"

namespace vendrik::QuorviGames::AppodealSupport {

namespace {

using adnetwork::Callback;
using CoreModules::AdsPlatformEvent;
constexpr std::optional<AdsPlatformEvent> none = std::nullopt;

// In the order of the Callback enumeration, so that RuleFor can index it.
constexpr std::array<CallbackRule, 22> rules{{
    {Callback::SdkInitialized, "Initialization finished.", none, VisibilityFlag::None, false},
    {Callback::BannerLoaded, "Banner loaded.", none, VisibilityFlag::None, false},
    {Callback::BannerFailedToLoad, "Banner failed to load.", none, VisibilityFlag::None, false},
    {Callback::BannerShown, "Banner shown.", none, VisibilityFlag::Banner, true},
    {Callback::BannerShowFailed, "Banner show failed.", none, VisibilityFlag::Banner, false},
    {Callback::BannerClicked, "Banner clicked.", none, VisibilityFlag::None, false},
    {Callback::BannerExpired, "Banner expired.", none, VisibilityFlag::Banner, false},
    {Callback::InterstitialLoaded, "Interstitial loaded.", none, VisibilityFlag::None, false},
    {Callback::InterstitialFailedToLoad, "Interstitial failed to load.", none, VisibilityFlag::None,
     false},
    {Callback::InterstitialShown, "Interstitial shown.", AdsPlatformEvent::interstitialBegin,
     VisibilityFlag::Interstitial, true},
    {Callback::InterstitialShowFailed, "Interstitial show failed.",
     AdsPlatformEvent::interstitialError, VisibilityFlag::Interstitial, false},
    {Callback::InterstitialClosed, "Interstitial closed.", AdsPlatformEvent::interstitialClose,
     VisibilityFlag::Interstitial, false},
    {Callback::InterstitialClicked, "Interstitial clicked.", none, VisibilityFlag::None, false},
    {Callback::InterstitialExpired, "Interstitial expired.", none, VisibilityFlag::None, false},
    {Callback::RewardedLoaded, "[APDEngine] [Callback] OnRewardedVideoLoaded(bool isPrecache:{0}).",
     none, VisibilityFlag::None, false},
    {Callback::RewardedFailedToLoad, "[APDEngine] [Callback] OnRewardedVideoFailedToLoad().", none,
     VisibilityFlag::None, false},
    {Callback::RewardedShown, "[APDEngine] [Callback] OnRewardedVideoShown().",
     AdsPlatformEvent::rewardedBegin, VisibilityFlag::Rewarded, true},
    {Callback::RewardedShowFailed, "[APDEngine] [Callback] OnRewardedVideoShowFailed().",
     AdsPlatformEvent::rewardedError, VisibilityFlag::Rewarded, false},
    {Callback::RewardedClosed, "[APDEngine] [Callback] OnRewardedVideoClosed(bool finished:{0}).",
     AdsPlatformEvent::rewardedClose, VisibilityFlag::Rewarded, false},
    {Callback::RewardedFinished,
     "[APDEngine] [Callback] OnRewardedVideoFinished(double amount:{0}, string name:{1}).",
     AdsPlatformEvent::rewardedSuccess, VisibilityFlag::Rewarded, false},
    {Callback::RewardedClicked, "[APDEngine] [Callback] OnRewardedVideoClicked().", none,
     VisibilityFlag::None, false},
    {Callback::RewardedExpired, "[APDEngine] [Callback] OnRewardedVideoExpired().", none,
     VisibilityFlag::None, false},
}};

constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (static_cast<std::size_t>(rules[i].callback) != i) return false;
    }
    return true;
}
// A row moved or inserted out of place stops the build. An enumerator added at the end of Callback
// does not, since only the existing rows are compared; it needs a row of its own and a larger
// array size.
static_assert(InEnumerationOrder(), "rules must follow the order of adnetwork::Callback");

}  // namespace

// The enumerator's value is the row index. The reference points into a constant table, so it stays
// valid for the whole run.
const CallbackRule& RuleFor(Callback callback) {
    const auto index = static_cast<std::size_t>(callback);
    // A value past the last row, 22 or more, throws instead of reading outside the table.
    if (index >= rules.size()) throw std::out_of_range("Unknown network callback.");
    return rules[index];
}

std::string FormatMessage(const CallbackRule& rule, const adnetwork::CallbackRecord& record) {
    using CoreInterfaces::ReplaceAll;
    const std::string text(rule.message);
    // The one callback whose "{0}" is a number and not the flag. The currency goes in last, so a
    // "{0}" inside its name is left alone.
    if (record.callback == Callback::RewardedFinished) {
        return ReplaceAll(ReplaceAll(text, "{0}", FormatNumber(record.amount)), "{1}",
                          record.currency);
    }
    // Most texts have no placeholder and come out unchanged, so the flag needs no check by
    // callback.
    return ReplaceAll(text, "{0}", CoreInterfaces::BoolToString(record.flag));
}

// Finds the shortest digits in scientific form, then uses their exponent to choose the notation.
// For 1500 one digit gives "2e+03", which reads back as 2000; two give "1.5e+03", which matches.
// The exponent 3 is in the fixed range, so the result is "1500".
std::string FormatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 as well, so it is written without a sign.
    if (value == 0) return "0";

    // The fewest significant digits that read back as the same double.
    char buffer[64];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    // If no shorter text matched, the loop ends with digits at 17 and the buffer still holding the
    // 16-digit attempt, so it is printed again. Seventeen significant digits are enough for any
    // double.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const std::string scientific(buffer);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    // Within these bounds the fixed text has at most 17 - 1 + 4 = 20 decimals, which fits the
    // buffer.
    if (exponent > -5 && exponent < 15) {
        // The digits left after the decimal point: 0.00015 is "1.5e-04", so 2 - 1 + 4 = 5
        // decimals. For 1500 the result is 2 - 1 - 3 = -2, which is raised to 0.
        const int decimals = digits - 1 - exponent;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals > 0 ? decimals : 0, value);
        return buffer;
    }
    std::string mantissa = scientific.substr(0, e);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has a sign and at least two digits: 0.00001 becomes "1" + "E-05", and 1e100
    // ends in "E+100".
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    return mantissa + buffer;
}

}  // namespace vendrik::QuorviGames::AppodealSupport
