#pragma once
// Shared pieces of the advert module tests: a settable clock, a scripted network,
// a recorder of everything published on the bus, and a stand-in for the overlay's
// answer to advert requests.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/adnetwork/ad_network.h"
#include "kits/adnetwork/callback_record.h"
#include "sdk/ads/rewards/irewards_template.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/event_dispatcher.h"
#include "sdk/core/event_source.h"
#include "sdk/core/event_type.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/overlay_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/isubscriber.h"

namespace ads_test {

namespace CI = vendrik::QuorviGames::CoreInterfaces;
namespace CM = vendrik::QuorviGames::CoreModules;

// Real time that moves only when a test says so, in whole seconds if it likes, so
// that "exactly 60 seconds later" is exact.
class ManualClock final : public engine::Clock {
  public:
    double beginFrame() override {
        const double delta = now_ - last_;
        last_ = now_;
        return delta > 0 ? delta : 1.0 / 60.0;
    }
    double now() const override { return now_; }
    std::chrono::system_clock::time_point localNow() const override {
        return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(now_));
    }
    bool simulated() const override { return true; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
    double last_ = 0;
};

// A headless engine running on a ManualClock.
struct ClockedEngine {
    ClockedEngine() {
        engine::Backends backends = engine::Backends::headless();
        auto owned = std::make_unique<ManualClock>();
        clock = owned.get();
        backends.clock = std::move(owned);
        engine::EngineOptions options;
        options.echoLog = false;
        engine = std::make_unique<engine::Engine>(options, std::move(backends));
    }
    ManualClock* clock;  // owned by the engine
    std::unique_ptr<engine::Engine> engine;
};

// A network whose state the test sets and whose callbacks the test raises.
class ScriptedNetwork final : public adnetwork::AdNetwork {
  public:
    struct Initialization {
        std::string appKey;
        int adTypes = 0;
        bool hadListener = false;
        std::size_t sdkHandlers = 0;
        std::size_t interstitialHandlers = 0;
    };

    void initialize(std::string_view appKey, int adTypes,
                    InitializationListener listener) override {
        initializations.push_back({std::string(appKey), adTypes, static_cast<bool>(listener),
                                   callbacks_.sdk.onInitialized.handlerCount(),
                                   callbacks_.interstitial.onLoaded.handlerCount()});
    }
    bool isLoaded(int adType) const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return (loaded & adType) != 0;
    }
    bool show(int showStyle) override {
        std::lock_guard<std::mutex> lock(mutex_);
        shows.push_back(showStyle);
        return true;
    }
    adnetwork::NetworkCallbacks& callbacks() override { return callbacks_; }

    void raise(const adnetwork::CallbackRecord& record) { adnetwork::raise(callbacks_, record); }
    void setLoaded(int adTypes) {
        std::lock_guard<std::mutex> lock(mutex_);
        loaded = adTypes;
    }
    std::vector<int> showCalls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return shows;
    }

    std::vector<Initialization> initializations;

  private:
    mutable std::mutex mutex_;
    int loaded = adnetwork::AdType::Interstitial | adnetwork::AdType::RewardedVideo;
    std::vector<int> shows;
    adnetwork::NetworkCallbacks callbacks_;
};

inline adnetwork::CallbackRecord Record(adnetwork::Callback callback, bool flag = false) {
    adnetwork::CallbackRecord record{callback};
    record.flag = flag;
    return record;
}

// Writes every record of interest as one line, in publication order, with the
// thread it was published on.
class BusRecorder final : public CI::ISubscriber<CM::LoggerSharedEvent>,
                          public CI::ISubscriber<CM::AdsMasterEvent>,
                          public CI::ISubscriber<CM::AdsPlatformEvent>,
                          public CI::ISubscriber<CM::PauseSharedEvent> {
  public:
    explicit BusRecorder(CI::IEventAggregator& bus) : bus(bus) {
        bus.Subscribe<CM::LoggerSharedEvent>(*this);
        bus.Subscribe<CM::AdsMasterEvent>(*this);
        bus.Subscribe<CM::AdsPlatformEvent>(*this);
        bus.Subscribe<CM::PauseSharedEvent>(*this);
    }
    ~BusRecorder() override {
        bus.Unsubscribe<CM::LoggerSharedEvent>(*this);
        bus.Unsubscribe<CM::AdsMasterEvent>(*this);
        bus.Unsubscribe<CM::AdsPlatformEvent>(*this);
        bus.Unsubscribe<CM::PauseSharedEvent>(*this);
    }

    void OnEvent(CM::LoggerSharedEvent e) override {
        Add(CI::ToString(e.eventType) + " " + e.sourceName + ": " + e.message);
    }
    void OnEvent(CM::AdsMasterEvent e) override {
        Add("master " + CI::ToString(e.eventSource) + " " + CI::ToString(e.eventType));
    }
    void OnEvent(CM::AdsPlatformEvent e) override {
        Add("platform " + CI::ToString(e.eventSource) + " " + CI::ToString(e.eventType));
    }
    void OnEvent(CM::PauseSharedEvent e) override {
        Add("pause " + CI::ToString(e.eventSource) + (e.pauseValue ? " True" : " False"));
    }

    // The lines since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    // Add a line of the test's own (a game callback running, say), in order.
    void Add(std::string line) {
        lines.push_back(std::move(line));
        threads.push_back(std::this_thread::get_id());
    }

    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;

  private:
    CI::IEventAggregator& bus;
};

// Answers the wrapper's requests as the overlay service does: an Invoke with its
// Loading event.
class OverlayStandIn final : public CI::ISubscriber<CM::AdsMasterEvent> {
  public:
    explicit OverlayStandIn(CI::IEventAggregator& bus) : bus(bus) {
        bus.Subscribe<CM::AdsMasterEvent>(*this);
    }
    ~OverlayStandIn() override { bus.Unsubscribe<CM::AdsMasterEvent>(*this); }
    void OnEvent(CM::AdsMasterEvent e) override {
        if (e == CM::AdsMasterEvent::invokeInterstitial) {
            bus.Publish(CM::OverlayMasterEvent::interstitialLoading);
        } else if (e == CM::AdsMasterEvent::invokeRewarded) {
            bus.Publish(CM::OverlayMasterEvent::rewardedLoading);
        }
    }

  private:
    CI::IEventAggregator& bus;
};

struct NoRewards final : vendrik::QuorviGames::Interfaces::IRewardsTemplate {};

}  // namespace ads_test
