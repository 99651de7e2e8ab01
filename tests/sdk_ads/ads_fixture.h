#pragma once
// A running SDK slice for advert tests: engine, bus, dispatcher, the overlay's
// stand-in and an AppodealAds module over a scripted network.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/appodeal/appodeal_ads.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "tests/sdk_ads/ads_test_support.h"

namespace ads_test {

using vendrik::QuorviGames::AppodealSupport::AppodealAds;

class AdsFixture : public ::testing::Test {
  protected:
    AdsFixture() : dispatcher(quorvi_host::hostOf(*world.engine).FrameEvents()) {}

    engine::Engine& Engine() { return *world.engine; }

    // Builds the module over a scripted network and forgets its start-up lines.
    void Build() {
        auto owned = std::make_unique<ScriptedNetwork>();
        network = owned.get();
        ads = std::make_unique<AppodealAds>(bus, dispatcher, rewards, settings,
                                            quorvi_host::hostOf(Engine()), std::move(owned));
        recorder.Take();
    }

    // The network raises a callback; the module handles it as at the next frame.
    void Deliver(adnetwork::Callback callback, bool flag = false) {
        network->raise(Record(callback, flag));
        ads->DeliverQueuedCallbacks();
    }

    // A game callback that writes `name` among the bus lines when it runs.
    vendrik::QuorviGames::Interfaces::Action Note(std::string name) {
        return [this, name] { recorder.Add(name); };
    }

    static std::string Msg(const std::string& text) { return "Message AppodealAds: " + text; }
    static std::string Warn(const std::string& text) { return "Warning AppodealAds: " + text; }

    ClockedEngine world;
    CM::EventAggregator bus;
    BusRecorder recorder{bus};
    OverlayStandIn overlay{bus};
    CM::EventDispatcher dispatcher;
    CM::RuntimeSettings settings;
    NoRewards rewards;
    ScriptedNetwork* network = nullptr;  // owned by `ads`
    std::unique_ptr<AppodealAds> ads;
};

using Lines = std::vector<std::string>;

}  // namespace ads_test
