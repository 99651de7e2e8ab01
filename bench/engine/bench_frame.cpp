// Frame dispatch and spawning costs of the engine core.
//
//   build/bin/bench_engine
//
// BM_FrameDispatch/hooked/hookless: a frame of `hooked` objects whose component has an
// update hook and `hookless` objects whose component has no frame hook. In the same
// run, in alternating blocks of ten frames, an engine with the hooked objects alone
// and the plain loop of BM_HookCallFloor over as many hooks are timed too. Counters:
// ns_per_hooked, the frame's time per hooked component (of the hooked-alone engine
// when there are hook-less ones; goal: at most 3 ns); ratio_to_floor, that whole
// frame's time (the walk and everything else a frame does, about 0.2 us) over the
// plain loop's time over as many objects (goal: at most 1.5); ns_per_hookless, the
// frame's extra time per hook-less component against the hooked-alone engine of the
// same run (goal: about 0, a component without a hook costs nothing per frame; within
// noise it can come out slightly below 0); allocs_per_frame in steady state (goal:
// none). The label says what the ratio compares.
// The 1,000 hooked components of the first run fit the core's own caches; the
// 10,000 of the others do not, and their figure includes fetching each component
// from the shared cache.
// BM_FrameDispatchMixed/objects: a frame of objects that each hold a hooked and a
// hook-less component, made one after the other; ns_per_hooked as above (goal: at
// most 3 ns).
// BM_FrameDispatchReused/hooked: a frame of hooked components made in blocks that
// twice as many destroyed ones left in a shuffled order, so that the walk meets them
// out of memory order; ns_per_hooked as above.
// BM_HookCallFloor/n: the same hook call without the engine, the floor of any walk
// that calls one hook per component: a plain index loop over a list of n pointers to
// objects laid side by side in one array from a cache line, each the size of the
// Spinner with its field last, calling update through the base. The loop is compiled
// apart from the objects' type (hook_call_floor.cpp), as the engine's walk is from a
// game's components, so the call stays a virtual call. ns_per_call compares with
// ns_per_hooked of the same count: the difference is what the engine adds to the
// call itself.
// BM_SpawnAndDestroy reports the cost per copy of spawning and destroying copies of
// a ten-object template.
// BM_InterfaceFrame/elements/idle: a canvas of `elements` buttons (image and button
// each) with an event system and the mouse over the screen, beside `idle` objects
// that do nothing. ns_per_element: a frame's time (the pointer routed through the
// interface's layout and ray cast) per element; draw_ns_per_element: the draw list
// (what a window's renderer asks for each frame) per element. The idle objects must
// change neither (goal: the same with 0 and 10,000 idle objects).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "hook_call_floor.h"

namespace {
std::atomic<long long> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Spinner : public engine::Cloneable<Spinner> {
  public:
    float angle = 0;

  protected:
    void update() override { angle += 1.0f; }
};

engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

class Idle : public engine::Cloneable<Idle> {
  public:
    float angle = 0;
};

// ns per frame of an engine with the given counts, and allocations per frame.
struct FrameCost {
    double ns = 0;
    double allocations = 0;
};

template <class Loop>
FrameCost measureFrames(engine::Engine& engine, Loop&& loop) {
    for (int i = 0; i < 3; ++i) engine.step();  // starts done, vectors at their size
    long long before = gAllocations.load();
    auto start = std::chrono::steady_clock::now();
    std::int64_t frames = loop();
    double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    long long allocations = gAllocations.load() - before;
    return {ns / static_cast<double>(frames),
            static_cast<double>(allocations) / static_cast<double>(frames)};
}

void populate(engine::Engine& engine, int hooked, int hookless) {
    for (int i = 0; i < hooked; ++i) engine.createObject("Spinner").addComponent<Spinner>();
    for (int i = 0; i < hookless; ++i) engine.createObject("Idle").addComponent<Idle>();
}

// The floor's objects: the size of the Spinner with its field last, as it is, laid
// side by side in one array that starts on a cache line, as the pool's chunks do
// (see BM_HookCallFloor), so that where the heap puts the array does not change
// which lines the loop reads from one run to the next.
struct FloorSpinner : bench::FloorHook {
    char fields[sizeof(Spinner) - sizeof(bench::FloorHook) - sizeof(float)] = {};
    float angle = 0;
    void update() override { angle += 1.0f; }
};

class FloorObjects {
  public:
    explicit FloorObjects(std::size_t count)
        : count_(count),
          objects_(static_cast<FloorSpinner*>(
              ::operator new(count * sizeof(FloorSpinner), std::align_val_t(kLine)))) {
        for (std::size_t i = 0; i < count_; ++i) new (&objects_[i]) FloorSpinner();
    }
    FloorObjects(const FloorObjects&) = delete;
    FloorObjects& operator=(const FloorObjects&) = delete;
    ~FloorObjects() {
        for (std::size_t i = 0; i < count_; ++i) objects_[i].~FloorSpinner();
        ::operator delete(objects_, std::align_val_t(kLine));
    }
    // The list the floor loop walks: each object once, in order.
    std::vector<bench::FloorHook*> list() const {
        std::vector<bench::FloorHook*> list;
        for (std::size_t i = 0; i < count_; ++i) list.push_back(&objects_[i]);
        return list;
    }

  private:
    static constexpr std::size_t kLine = 64;
    std::size_t count_;
    FloorSpinner* objects_;
};

void BM_FrameDispatch(benchmark::State& state) {
    const auto hooked = static_cast<int>(state.range(0));
    const auto hookless = static_cast<int>(state.range(1));
    engine::Engine engine(quiet());
    populate(engine, hooked, hookless);
    // In the same run, in alternating blocks of ten: the same hooked count alone (for
    // the hook-less components' share) and the plain loop over as many hooks (the
    // floor), so that all three figures see the same machine load.
    engine::Engine reference(quiet());
    populate(reference, hooked, 0);
    const FloorObjects floorObjects(static_cast<std::size_t>(hooked));
    const std::vector<bench::FloorHook*> floorHooks = floorObjects.list();
    for (int i = 0; i < 3; ++i) {
        engine.step();
        reference.step();
    }
    using Clock = std::chrono::steady_clock;
    double ownNs = 0, aloneNs = 0, floorNs = 0;
    long long allocations = 0;
    std::int64_t frames = 0;
    int block = 0;
    for (auto _ : state) {
        const long long before = gAllocations.load();
        auto t0 = Clock::now();
        engine.step();
        auto t1 = Clock::now();
        allocations += gAllocations.load() - before;
        ownNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        ++frames;
        if (++block == 10) {
            block = 0;
            state.PauseTiming();
            // Each in a block of its own, as the engine's frames are: run one after the
            // other, a walk finds in the caches what its previous pass left there.
            for (int i = 0; i < 10; ++i) {
                auto r0 = Clock::now();
                reference.step();
                aloneNs += std::chrono::duration<double, std::nano>(Clock::now() - r0).count();
            }
            for (int i = 0; i < 10; ++i) {
                auto r0 = Clock::now();
                bench::floorPass(floorHooks);
                floorNs += std::chrono::duration<double, std::nano>(Clock::now() - r0).count();
            }
            state.ResumeTiming();
        }
    }
    const auto blocks = static_cast<double>(frames / 10 * 10);
    const double own = ownNs / static_cast<double>(frames);
    const double alone = blocks > 0 ? aloneNs / blocks : own;
    const double floor = blocks > 0 ? floorNs / blocks : 0;
    if (hooked > 0) {
        state.counters["ns_per_hooked"] = (hookless > 0 ? alone : own) / hooked;
        if (floor > 0) {
            state.counters["ratio_to_floor"] = (hookless > 0 ? alone : own) / floor;
            state.SetLabel(hookless > 0 ? "ratio_to_floor: frame of the hooked alone / plain "
                                          "virtual-call loop, same count, same run"
                                        : "ratio_to_floor: whole frame / plain virtual-call "
                                          "loop, same count, same run");
        }
    }
    if (hookless > 0)
        state.counters["ns_per_hookless"] = (own - (hooked > 0 ? alone : 0)) / hookless;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameDispatch)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 10000})
    ->Args({0, 10000})
    ->ArgNames({"hooked", "hookless"})
    ->Unit(benchmark::kMicrosecond);

void BM_HookCallFloor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const FloorObjects objects(count);
    const std::vector<bench::FloorHook*> list = objects.list();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) bench::floorPass(list);
    double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ns_per_call"] =
        ns / (static_cast<double>(count) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HookCallFloor)->Arg(1000)->Arg(10000)->ArgName("hooked");

void BM_FrameDispatchMixed(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    engine::Engine engine(quiet());
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& object = engine.createObject("Both");
        object.addComponent<Spinner>();
        object.addComponent<Idle>();
    }
    FrameCost cost = measureFrames(engine, [&] {
        for (auto _ : state) engine.step();
        return static_cast<std::int64_t>(state.iterations());
    });
    state.counters["ns_per_hooked"] = cost.ns / objects;
    state.counters["allocs_per_frame"] = cost.allocations;
}
void BM_InterfaceFrame(benchmark::State& state) {
    const auto elements = static_cast<int>(state.range(0));
    const auto idle = static_cast<int>(state.range(1));
    engine::Engine engine(quiet());
    auto& root = engine.createObject("Canvas");
    root.addComponent<engine::Canvas>(engine::Vec2(1920, 1080), 0.5f);
    engine.createObject("EventSystem").addComponent<engine::EventSystem>();
    for (int i = 0; i < elements; ++i) {
        auto& button = engine.createObject("Button", &root);
        button.addComponent<engine::UiRect>(engine::UiRect::at(
            {0.5f, 0.5f}, {static_cast<float>(i % 20) * 90 - 900, static_cast<float>(i / 20) * 40},
            {80, 30}));
        button.addComponent<engine::Image>(engine::Color{0.2f, 0.5f, 0.9f, 1});
        button.addComponent<engine::Button>();
    }
    populate(engine, 0, idle);
    engine.cursor().lockState = engine::CursorLockMode::None;
    engine.input().setMousePosition({640, 360});
    auto& ui = engine.system<engine::UiSystem>();
    FrameCost cost = measureFrames(engine, [&] {
        for (auto _ : state) engine.step();
        return static_cast<std::int64_t>(state.iterations());
    });
    const int draws = 200;
    auto start = std::chrono::steady_clock::now();
    std::size_t items = 0;
    for (int i = 0; i < draws; ++i) items += ui.drawList().size();
    const double drawNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        draws;
    benchmark::DoNotOptimize(items);
    state.counters["ns_per_element"] = cost.ns / elements;
    state.counters["draw_ns_per_element"] = drawNs / elements;
}
BENCHMARK(BM_InterfaceFrame)
    ->Args({100, 0})
    ->Args({100, 10000})
    ->ArgNames({"elements", "idle"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FrameDispatchMixed)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("objects")
    ->Unit(benchmark::kMicrosecond);

void BM_FrameDispatchReused(benchmark::State& state) {
    const auto hooked = static_cast<std::size_t>(state.range(0));
    engine::Engine engine(quiet());
    // Twice as many made and destroyed in a shuffled order: the pool hands their
    // blocks out again last freed first, so the hooked components made next lie in
    // an order of their own, not that of the list.
    std::vector<engine::GameObject*> made;
    for (std::size_t i = 0; i < 2 * hooked; ++i) {
        made.push_back(&engine.createObject("Spinner"));
        made.back()->addComponent<Spinner>();
    }
    std::shuffle(made.begin(), made.end(), std::mt19937(23));
    for (engine::GameObject* object : made) engine.destroy(*object);
    engine.step();
    populate(engine, static_cast<int>(hooked), 0);
    FrameCost cost = measureFrames(engine, [&] {
        for (auto _ : state) engine.step();
        return static_cast<std::int64_t>(state.iterations());
    });
    state.counters["ns_per_hooked"] = cost.ns / static_cast<double>(hooked);
    state.counters["allocs_per_frame"] = cost.allocations;
}
BENCHMARK(BM_FrameDispatchReused)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("hooked")
    ->Unit(benchmark::kMicrosecond);

void BM_SpawnAndDestroy(benchmark::State& state) {
    engine::Engine engine(quiet());
    engine::GameObject& templ = engine.createTemplate("House");
    for (int i = 0; i < 9; ++i) {
        engine.createObject("Part", &templ).addComponent<Spinner>();
    }
    templ.addComponent<Spinner>();
    const int copies = 1000;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < copies; ++i) engine.destroy(engine.instantiate(templ));
        engine.step();
    }
    double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["us_per_copy"] = us / (copies * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SpawnAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
