// The test network's settings asset and a short advert sequence, both from the input:
//
//   <settings JSON> NUL <one byte per action, at most 256>
//
// The JSON is read as the asset "AdNetwork/TestNetwork" is (empty: the defaults).
// Settings it refuses must be refused with std::invalid_argument; accepted settings
// drive the network's model through the actions: initialise, let time pass (from a
// frame to days), show, close and click adverts, and change settings on the way.
//
// Checked on every input: no crash, no hang; time never runs backwards; one advance
// does bounded work; the advert on screen has a sane countdown.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/json_reader.h"
#include "kits/adnetwork/ad_types.h"
#include "kits/adnetwork/desktop/desktop_network_model.h"
#include "kits/adnetwork/desktop/desktop_network_settings.h"

namespace {

using adnetwork::DesktopNetworkModel;
using adnetwork::DesktopNetworkSettings;

void require(bool condition) {
    if (!condition) std::abort();
}

// Real-time steps, from one frame to a year.
constexpr double steps[] = {0, 1.0 / 60, 0.05, 0.1, 0.25, 0.5,     1,      2,
                            5, 10,       60,   600, 3600, 86400.0, 3.15e7, 1e-9};
constexpr int showStyles[] = {adnetwork::ShowStyle::Interstitial,
                              adnetwork::ShowStyle::RewardedVideo,
                              adnetwork::ShowStyle::BannerTop,
                              adnetwork::ShowStyle::BannerBottom,
                              0,
                              -1,
                              3,
                              64};

// A short sequence: longer inputs would mostly repeat the same steps, slower.
constexpr std::size_t maxActions = 256;

// Steps the model can take in one advance, times the callbacks one step can raise.
constexpr std::size_t maxCallbacksPerAdvance = DesktopNetworkModel::maxStepsPerAdvance * 4;

void checkScreen(const DesktopNetworkModel& model, double now) {
    if (const std::optional<adnetwork::ShownAdvert> advert = model.fullScreenAdvert(now)) {
        require(std::isfinite(advert->elapsedSeconds) && advert->elapsedSeconds >= 0);
        require(advert->secondsLeft() >= 0);
    }
}

void run(DesktopNetworkSettings settings, std::string_view actions) {
    const DesktopNetworkSettings original = settings;
    DesktopNetworkModel model(settings, actions.size() % 2 == 0);
    double now = 0;
    for (const char byte : actions) {
        const auto action = static_cast<unsigned char>(byte);
        const unsigned argument = action >> 3;
        switch (action & 7) {
            case 0:
                model.initialize(static_cast<int>(argument & 15), now);
                break;
            case 1:
                now += steps[argument & 15];
                require(model.advance(now).size() <= maxCallbacksPerAdvance);
                break;
            case 2:
                model.show(showStyles[argument & 7], now);
                break;
            case 3:
                model.close(now);
                break;
            case 4:
                model.clickAdvert(now);
                break;
            case 5:
                model.clickBanner(now);
                break;
            case 6:
                // A tester switching failures on and off while adverts run.
                settings.failInterstitialLoads = argument & 1;
                settings.failRewardedLoads = argument & 2;
                settings.failInterstitialShows = argument & 4;
                settings.failRewardedShows = argument & 8;
                model.setSettings(argument & 16 ? original : settings, argument & 16);
                break;
            default:
                model.isLoaded(static_cast<int>(argument & 15));
                model.bannerOnScreen();
                break;
        }
        require(model.lastTime() <= now);
        checkScreen(model, now);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view json = input.substr(0, split);
    const std::string_view actions = split == std::string_view::npos
                                         ? std::string_view{}
                                         : input.substr(split + 1).substr(0, maxActions);

    DesktopNetworkSettings settings;
    if (!json.empty()) {
        engine::JsonRead read = engine::readJson(json);
        if (!read.value) return 0;
        try {
            settings = DesktopNetworkSettings::fromJson(*read.value);
        } catch (const std::invalid_argument&) {
            return 0;
        }
    }
    run(settings, actions);
    return 0;
}
