/*
 * Turns a JSON object into checked desktop network settings and converts the auto-close modes to
 * and from their names. fromJson() starts from the defaults and passes the keys other than
 * AutoClose to small typed readers; these share read(), which checks a value before storing it.
 * The first bad value ends the reading with an exception that names its key, so a caller gets
 * complete settings or none.
 */
#include "kits/adnetwork/desktop/desktop_network_settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace adnetwork {

std::string_view toString(AutoCloseMode mode) {
    switch (mode) {
        case AutoCloseMode::Never:
            return "Never";
        case AutoCloseMode::Headless:
            return "Headless";
        case AutoCloseMode::Always:
            return "Always";
    }
    // Reached only by a value cast from outside the enumerators; tryParse() never compares with
    // it, so "Unknown" is not accepted as a name.
    return "Unknown";
}

bool tryParse(std::string_view name, AutoCloseMode& mode) {
    // Names are matched through toString(), so the two directions cannot drift apart, but a new
    // mode must join this list or its name is refused. The match is exact: "always" fails and
    // leaves mode as it was.
    for (AutoCloseMode m : {AutoCloseMode::Never, AutoCloseMode::Headless, AutoCloseMode::Always}) {
        if (toString(m) == name) {
            mode = m;
            return true;
        }
    }
    return false;
}

bool DesktopNetworkSettings::autoCloses(bool headless) const {
    return autoClose == AutoCloseMode::Always || (autoClose == AutoCloseMode::Headless && headless);
}

namespace {

[[noreturn]] void badValue(const char* key, const char* expected) {
    throw std::invalid_argument(std::string("Test network setting \"") + key + "\" must be " +
                                expected + ".");
}

// Reads `key` into `out` when present; `valid` checks the JSON value first.
template <class T, class Valid>
void read(const nlohmann::json& json, const char* key, T& out, Valid valid, const char* expected) {
    auto it = json.find(key);
    // A missing key leaves the default in out. A key set to null is present, so it goes on to the
    // check and is refused.
    if (it == json.end()) return;
    if (!valid(*it)) badValue(key, expected);
    out = it->template get<T>();
}

// The kind is tested before the value is read, since get<double>() on a text throws the JSON
// library's own exception, without the hint that badValue() gives.
void readSeconds(const nlohmann::json& json, const char* key, double& out) {
    read(
        json, key, out,
        [](const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0; },
        "a number of seconds, 0 or more");
}

// Times that end a wait which restarts itself (a failed load retried, a loaded advert
// expiring and loading again): a tiny one would repeat thousands of times a frame.
void readRepeatSeconds(const nlohmann::json& json, const char* key, double& out, bool zeroIsOff,
                       const char* expected) {
    read(
        json, key, out,
        [zeroIsOff](const nlohmann::json& v) {
            if (!v.is_number()) return false;
            const double seconds = v.get<double>();
            // With zeroIsOff, 0 and 0.1 pass and 0.05 is refused; without it 0 is refused too, so
            // a failed load always waits before its retry.
            return (zeroIsOff && seconds == 0) ||
                   seconds >= DesktopNetworkSettings::minimumRepeatSeconds;
        },
        expected);
}

void readNumber(const nlohmann::json& json, const char* key, double& out) {
    read(
        json, key, out, [](const nlohmann::json& v) { return v.is_number(); }, "a number");
}

// 50 passes, but 50.0 is refused: the JSON library parses it as a floating-point number.
void readInt(const nlohmann::json& json, const char* key, int& out) {
    read(
        json, key, out, [](const nlohmann::json& v) { return v.is_number_integer(); },
        "a whole number");
}

void readBool(const nlohmann::json& json, const char* key, bool& out) {
    read(
        json, key, out, [](const nlohmann::json& v) { return v.is_boolean(); }, "true or false");
}

void readText(const nlohmann::json& json, const char* key, std::string& out) {
    read(
        json, key, out, [](const nlohmann::json& v) { return v.is_string(); }, "a text");
}

}  // namespace

DesktopNetworkSettings DesktopNetworkSettings::fromJson(const nlohmann::json& json) {
    if (!json.is_object())
        throw std::invalid_argument("Test network settings must be a JSON object.");
    DesktopNetworkSettings s;
    readSeconds(json, "InitializeDelaySeconds", s.initializeDelaySeconds);
    readSeconds(json, "LoadDelaySeconds", s.loadDelaySeconds);
    readRepeatSeconds(json, "LoadRetrySeconds", s.loadRetrySeconds, false,
                      "a number of seconds, 0.1 or more");
    readRepeatSeconds(json, "ExpireSeconds", s.expireSeconds, true,
                      "0 (never) or a number of seconds, 0.1 or more");
    readSeconds(json, "InterstitialSeconds", s.interstitialSeconds);
    readSeconds(json, "RewardedSeconds", s.rewardedSeconds);
    readNumber(json, "RewardAmount", s.rewardAmount);
    readText(json, "RewardCurrency", s.rewardCurrency);
    readInt(json, "BannerHeight", s.bannerHeight);
    readBool(json, "LoadsArePrecache", s.loadsArePrecache);
    if (auto it = json.find("AutoClose"); it != json.end()) {
        // The kind is checked first so that a number here also ends in badValue(), not in the
        // library's type error.
        if (!it->is_string() || !tryParse(it->get<std::string>(), s.autoClose)) {
            badValue("AutoClose", "\"Headless\", \"Always\" or \"Never\"");
        }
    }
    readSeconds(json, "AutoCloseInterstitialSeconds", s.autoCloseInterstitialSeconds);
    readSeconds(json, "AutoCloseRewardedSeconds", s.autoCloseRewardedSeconds);
    readBool(json, "FailInterstitialLoads", s.failInterstitialLoads);
    readBool(json, "FailRewardedLoads", s.failRewardedLoads);
    readBool(json, "FailBannerLoads", s.failBannerLoads);
    readBool(json, "FailInterstitialShows", s.failInterstitialShows);
    readBool(json, "FailRewardedShows", s.failRewardedShows);
    readBool(json, "FailBannerShows", s.failBannerShows);
    return s;
}

}  // namespace adnetwork
