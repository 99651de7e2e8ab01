// Costs of the SDK's two core services: delivering one record to N subscribers, and
// resolving a module from a registry filled like the facade's.
//
// Counters: time_per_delivery is the time of one Publish divided by its subscribers;
// allocs_per_publish the heap allocations made inside the timed loop per Publish.
// The bus itself allocates nothing per Publish; a record with long texts (a log
// record) allocates when it is copied for its subscriber, which BM_PublishLogRecord
// shows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "counting_allocator.h"
#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/bootstrap/interfaces/ianalytics.h"
#include "sdk/bootstrap/interfaces/iaudio.h"
#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/bootstrap/interfaces/iflags.h"
#include "sdk/bootstrap/interfaces/ilanguage.h"
#include "sdk/bootstrap/interfaces/iplatform.h"
#include "sdk/bootstrap/interfaces/iplayer.h"
#include "sdk/bootstrap/interfaces/iremote.h"
#include "sdk/bootstrap/interfaces/isocials.h"
#include "sdk/bootstrap/interfaces/itime.h"
#include "sdk/core/dependency_container.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/ads_master_event.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/pause_shared_event.h"

namespace {

using namespace vendrik::QuorviGames;
using CoreModules::AdsMasterEvent;

// Reads a field of every record it gets and keeps the result, so the delivery has an effect that
// BM_Publish can observe afterwards.
class CountingSubscriber final : public CoreInterfaces::ISubscriber<AdsMasterEvent> {
  public:
    // The added 1 makes a delivery change the sum even when warningSeconds is 0. The parameter is
    // taken by value, so the handler works on its own copy.
    void OnEvent(AdsMasterEvent eventToHandle) override { sum += eventToHandle.warningSeconds + 1; }
    std::int64_t sum = 0;
};

// OnEvent stays empty because BM_Publish publishes only AdsMasterEvent, so these sinks add
// registrations to the bus but no handler time.
template <class TEvent>
struct Sink final : CoreInterfaces::ISubscriber<TEvent> {
    void OnEvent(TEvent) override {}
};

void BM_Publish(benchmark::State& state) {
    const auto subscriberCount = static_cast<std::size_t>(state.range(0));
    CoreModules::EventAggregator bus;
    // Lists of other record types, as in the running SDK.
    Sink<CoreModules::AdsPlatformEvent> platformSink;
    Sink<CoreModules::LoggerSharedEvent> loggerSink;
    Sink<CoreModules::PauseSharedEvent> pauseSink;
    bus.Subscribe(platformSink);
    bus.Subscribe(loggerSink);
    bus.Subscribe(pauseSink);
    // The vector gets its full size before the first Subscribe, so no later growth moves a
    // subscriber the bus already knows.
    std::vector<CountingSubscriber> subscribers(subscriberCount);
    for (CountingSubscriber& s : subscribers) bus.Subscribe(s);

    const AdsMasterEvent record = AdsMasterEvent::InvokeCountdown(5, 3);
    // The count is process-wide and only grows, so a loop's share is a difference. Reading it here
    // leaves out the vector and the subscriptions.
    const std::uint64_t allocationsBefore = sdkbench::AllocationCount();
    for (auto _ : state) {
        bus.Publish(record);
        // Makes the compiler assume memory is read here, so the writes to the sums cannot be
        // merged across iterations.
        benchmark::ClobberMemory();
    }
    // Taken before the counters are filled in, because adding an entry to that map allocates too.
    const std::uint64_t allocations = sdkbench::AllocationCount() - allocationsBefore;

    std::int64_t total = 0;
    for (const CountingSubscriber& s : subscribers) total += s.sum;
    benchmark::DoNotOptimize(total);

    // kIsRate divides this by the elapsed time and kInvert flips the result into seconds per
    // delivery. With 100 subscribers, 1,000 iterations and 520 us, there are 100,000 deliveries,
    // which gives 5.2 ns each.
    const double deliveries =
        static_cast<double>(state.iterations()) * static_cast<double>(subscriberCount);
    // Seconds per delivery, printed with an SI prefix ("5.2n" is 5.2 ns).
    state.counters["time_per_delivery"] =
        benchmark::Counter(deliveries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_publish"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// The three sizes separate the fixed cost of a Publish, which dominates at 1 subscriber, from the
// cost per subscriber, which dominates at 100.
BENCHMARK(BM_Publish)->Arg(1)->Arg(10)->Arg(100);

struct LogSink final : CoreInterfaces::ISubscriber<CoreModules::LoggerSharedEvent> {
    // The copy is made for the by-value parameter before the body runs; adding up the size only
    // keeps the record in use.
    void OnEvent(CoreModules::LoggerSharedEvent e) override { length += e.message.size(); }
    std::size_t length = 0;
};

void BM_PublishLogRecord(benchmark::State& state) {
    CoreModules::EventAggregator bus;
    LogSink sink;
    bus.Subscribe(sink);
    // Built before the count is read, so its own strings are left out. The second text has 45
    // characters, more than common std::string implementations store inline, so copying such a
    // string needs the heap.
    const auto record = CoreModules::LoggerSharedEvent::CreateMessage(
        "DefaultPauseTemplate", "Pause sources changed, the game stays paused.");
    const std::uint64_t allocationsBefore = sdkbench::AllocationCount();
    for (auto _ : state) bus.Publish(record);
    benchmark::DoNotOptimize(sink.length);
    // Since C++17 the right side of an assignment is evaluated first, so the map entry created on
    // the left is not counted.
    state.counters["allocs_per_publish"] =
        static_cast<double>(sdkbench::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_PublishLogRecord);

// Module objects for every interface the facade's registry holds.
struct AdsModule final : Interfaces::IAds {
    bool IsRewardedReady() const override { return true; }
    void InvokeInterstitial(Interfaces::Action) override {}
    void InvokeRewarded(Interfaces::Action, Interfaces::Action, Interfaces::Action,
                        std::string) override {}
};
struct LanguageModule final : Interfaces::ILanguage {
    Interfaces::LanguageType Current() const override { return Interfaces::LanguageType::English; }
};
struct PlatformModule final : Interfaces::IPlatform {
    Interfaces::PlatformType Current() const override { return Interfaces::PlatformType::Unknown; }
};
// One object stands in for eight interfaces. The overrides below leave no pure virtual function,
// without which BM_Resolve could not create it.
struct OtherModules final : Interfaces::IAnalytics,
                            Interfaces::IAudio,
                            Interfaces::IDevice,
                            Interfaces::IFlags,
                            Interfaces::IPlayer,
                            Interfaces::IRemote,
                            Interfaces::ISocials,
                            Interfaces::ITime {
    void GameIsReady() override {}
    bool IsMobile() const override { return true; }
    Interfaces::DeviceType Type() const override { return Interfaces::DeviceType::Unknown; }
};

void BM_Resolve(benchmark::State& state) {
    CoreModules::DependencyContainer registry;
    AdsModule ads;
    LanguageModule language;
    PlatformModule platform;
    OtherModules others;
    // The explicit interface selects the registry key and the base of `others` to convert to;
    // deduction would see only OtherModules.
    registry.Register<Interfaces::IAudio>(others);
    registry.Register<Interfaces::ITime>(others);
    registry.Register<Interfaces::IAnalytics>(others);
    registry.Register<Interfaces::IDevice>(others);
    registry.Register<Interfaces::IFlags>(others);
    registry.Register<Interfaces::IPlatform>(platform);
    registry.Register<Interfaces::ILanguage>(language);
    registry.Register<Interfaces::IPlayer>(others);
    registry.Register<Interfaces::ISocials>(others);
    registry.Register<Interfaces::IAds>(ads);
    registry.Register<Interfaces::IRemote>(others);

    const std::uint64_t allocationsBefore = sdkbench::AllocationCount();
    for (auto _ : state) {
        // This reference hides the module object of the same name above. Passing its address to
        // DoNotOptimize keeps the otherwise unused lookup in the loop.
        Interfaces::IAds& ads = registry.Resolve<Interfaces::IAds>();
        benchmark::DoNotOptimize(&ads);
    }
    state.counters["allocs_per_resolve"] =
        static_cast<double>(sdkbench::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_Resolve);

}  // namespace

BENCHMARK_MAIN();
