// QuorviSDK in a game that is not Boomtown: a console program with a host of its own
// (console_host.h), built against the installed package. It starts the SDK, shows the
// test network's interstitial and then its rewarded advert, reacts to the SDK's pause
// and to the reward, and exits 0 when both adverts ran to their close and the reward
// was granted (1 otherwise).
//
//   quorvi_console [--resources FOLDER]
//
// FOLDER holds the SDK's resource files (QuorviSDK/..., AdNetwork/TestNetwork.json);
// the default is the installed package's.

#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "console_host.h"
#include "kits/adnetwork/ad_types.h"
#include "kits/adnetwork/desktop/test_network.h"
#include "sdk/bootstrap/bootstrap.h"
#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/bootstrap/quorvi_version.h"

// The SDK's resource folder of the installed package the sample is built against (its
// CMakeLists.txt passes it; --resources names another). Built by hand without it, the
// sample looks in "resources" of the folder it runs in.
#ifndef QUORVI_CONSOLE_RESOURCES
#define QUORVI_CONSOLE_RESOURCES "resources"
#endif

namespace {

using vendrik::QuorviGames::QuorviSDK;
using vendrik::QuorviGames::FactoryModules::Bootstrap;

}  // namespace

int main(int argc, char** argv) {
    std::string resources = QUORVI_CONSOLE_RESOURCES;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        } else {
            std::cerr << "usage: quorvi_console [--resources FOLDER]\n";
            return 2;
        }
    }
    std::cout << "Console game on QuorviSDK " << QUORVI_SDK_VERSION << "\n";

    console::ConsoleHost host(resources);
    host.OnPauseChanged = [](bool paused) {
        std::cout << "Game " << (paused ? "paused" : "resumed") << " by the SDK.\n";
    };

    // The test network, closing its adverts by itself in this headless run. The SDK
    // owns it; the loop moves it on every frame.
    adnetwork::TestNetwork* network = nullptr;
    auto makeNetwork = [&]() -> std::unique_ptr<adnetwork::AdNetwork> {
        adnetwork::DesktopNetworkSettings settings;
        try {
            settings = adnetwork::DesktopNetworkSettings::fromJson(
                host.Resources().LoadJson(adnetwork::DesktopNetworkSettings::resourcePath));
        } catch (const std::exception& error) {
            std::cout << "[warning] Test network: default settings (" << error.what() << ")\n";
        }
        auto made = std::make_unique<adnetwork::TestNetwork>(
            settings, /*headless=*/true, [&host] { return host.Seconds(); },
            [](const std::string& line) { std::cout << "[error] " << line << "\n"; });
        network = made.get();
        return made;
    };
    try {
        Bootstrap::Initialize(host, makeNetwork);
    } catch (const std::exception& error) {
        std::cerr << "QuorviSDK start-up failed: " << error.what() << "\n";
        return 1;
    }
    if (network == nullptr) {
        std::cerr << "The profile chose no advertising network.\n";
        return 1;
    }
    const auto step = [&] {
        network->advance();
        host.Frame();
    };
    const auto runUntil = [&](const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) step();
        return done();
    };
    // A cap against a hung run, in frames: two minutes of simulated time.
    constexpr int kLimit = 60 * 120;

    // Interstitial: once loaded, request it; the close action ends it.
    bool interstitialClosed = false;
    if (!runUntil([&] { return network->isLoaded(adnetwork::AdType::Interstitial); }, kLimit)) {
        std::cerr << "No interstitial loaded.\n";
        return 1;
    }
    std::cout << "Showing the interstitial.\n";
    QuorviSDK::Ads().InvokeInterstitial([&] {
        interstitialClosed = true;
        std::cout << "Interstitial closed.\n";
    });
    if (!runUntil([&] { return interstitialClosed; }, kLimit)) {
        std::cerr << "The interstitial never closed.\n";
        return 1;
    }

    // Rewarded: the success action grants the reward, the close action ends it.
    int coins = 0;
    bool rewardedClosed = false;
    if (!runUntil([&] { return network->isLoaded(adnetwork::AdType::RewardedVideo); }, kLimit) ||
        !QuorviSDK::Ads().IsRewardedReady()) {
        std::cerr << "No rewarded advert loaded.\n";
        return 1;
    }
    std::cout << "Showing the rewarded advert.\n";
    QuorviSDK::Ads().InvokeRewarded(
        [&] {
            coins += 500;
            std::cout << "Reward granted: 500 coins (now " << coins << ").\n";
        },
        [] { std::cout << "Rewarded advert not ready.\n"; },
        [&] {
            rewardedClosed = true;
            std::cout << "Rewarded advert closed.\n";
        },
        "");
    if (!runUntil([&] { return rewardedClosed; }, kLimit)) {
        std::cerr << "The rewarded advert never closed.\n";
        return 1;
    }
    // The SDK's pause is over once the advert closed.
    if (host.TimeScale().TimeScale() != 1 || !host.MenuInputEnabled()) {
        std::cerr << "The game was left paused.\n";
        return 1;
    }
    std::cout << "Done after " << host.FrameCount() << " frames with " << coins << " coins.\n";
    return coins == 500 ? 0 : 1;
}
