// The memory of an engine's components: handed out in creation order from the
// engine's pool, spawned copies included; handles to them stay checked when their
// memory is handed out again, after their engine is gone, and when the last one goes
// on another thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/component_pool.h"
#include "recorder.h"

using namespace enginetest;
using engine::ComponentPool;
using engine::Engine;
using engine::GameObject;

namespace {

class Small : public engine::Cloneable<Small> {
  public:
    int value = 0;

  protected:
    void update() override { ++value; }
};

class Large : public engine::Cloneable<Large> {
  public:
    char bytes[3000] = {};
};

struct alignas(64) Aligned64 {
    float lane[16];
};
class OverAligned : public engine::Cloneable<OverAligned> {
  public:
    Aligned64 data{};
};

std::uintptr_t address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(ComponentPool, BlocksAreAlignedDisjointAndFromChunksUpToTheLargestPooledSize) {
    auto pool = ComponentPool::create();
    struct Case {
        std::size_t bytes;
        std::size_t alignment;
        bool pooled;
    };
    const Case cases[] = {
        {1, 1, true},     {16, 8, true},    {24, 8, true},   {120, 16, true},
        {2048, 16, true}, {2049, 8, false}, {64, 64, false}, {100000, 16, false},
    };
    std::vector<std::pair<std::uintptr_t, std::size_t>> spans;
    std::vector<std::pair<void*, Case>> blocks;
    for (const Case& c : cases) {
        for (int copy = 0; copy < 3; ++copy) {
            void* block = pool->allocate(c.bytes, c.alignment);
            EXPECT_EQ(address(block) % c.alignment, 0u) << c.bytes << " bytes";
            EXPECT_EQ(pool->contains(block), c.pooled) << c.bytes << " bytes";
            std::memset(block, 0xab, c.bytes);
            spans.push_back({address(block), c.bytes});
            blocks.push_back({block, c});
        }
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_GE(spans[i].first, spans[i - 1].first + spans[i - 1].second);
    for (auto& [block, c] : blocks) pool->deallocate(block, c.bytes, c.alignment);
}

TEST(ComponentPool, FreedBlocksServeTheNextOfTheirSizeOnly) {
    auto pool = ComponentPool::create();
    void* a = pool->allocate(100, 8);
    void* b = pool->allocate(200, 8);
    pool->deallocate(a, 100, 8);
    pool->deallocate(b, 200, 8);
    // Sizes within one grain share a list; others take new memory.
    EXPECT_EQ(pool->allocate(112, 8), a);
    EXPECT_EQ(pool->allocate(200, 8), b);
    void* c = pool->allocate(100, 8);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    pool->deallocate(a, 112, 8);
    pool->deallocate(b, 200, 8);
    pool->deallocate(c, 100, 8);
}

TEST(ComponentPool, OutlivesItsOwnerWhileBlocksAreOut) {
    auto pool = ComponentPool::create();
    ComponentPool* raw = pool.get();
    void* block = raw->allocate(64, 8);
    pool.reset();  // the owner's hold goes; the block's keeps the pool
    std::memset(block, 0, 64);
    EXPECT_TRUE(raw->contains(block));
    void* another = raw->allocate(64, 8);
    raw->deallocate(block, 64, 8);
    raw->deallocate(another, 64, 8);  // the last hold: the pool goes (checked by ASan)
}

class Idle : public engine::Cloneable<Idle> {
  public:
    int value = 0;
};

TEST(ComponentPool, ComponentsAndSpawnedCopiesLieInCreationOrderInTheEnginesPool) {
    Engine engine(quietOptions());
    // Few enough to share the first chunk of their group.
    std::vector<Small*> made;
    for (int i = 0; i < 20; ++i)
        made.push_back(&engine.createObject("Thing").addComponent<Small>());
    GameObject& templ = engine.createTemplate("Kit");
    templ.addComponent<Small>();
    engine.createObject("Part", &templ).addComponent<Large>();
    engine.createObject("Part", &templ).addComponent<OverAligned>();
    for (int i = 0; i < 8; ++i) made.push_back(engine.instantiate(templ).getComponent<Small>());

    const ComponentPool& pool = engine.componentPool();
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_TRUE(pool.contains(made[i])) << i;
        if (i > 0) {
            EXPECT_GT(address(made[i]), address(made[i - 1])) << i;
        }
    }
    // One type's components sit one block apart, the same for each.
    const std::uintptr_t stride = address(made[1]) - address(made[0]);
    EXPECT_LE(stride, 2 * sizeof(Small));
    for (std::size_t i = 1; i < 20; ++i)
        EXPECT_EQ(address(made[i]) - address(made[i - 1]), stride) << i;

    // Components larger or more aligned than a pooled block come from the heap and
    // behave as any other.
    int large = 0, aligned = 0;
    for (GameObject* o : engine.sceneObjects()) {
        if (auto* l = o->getComponent<Large>()) {
            EXPECT_FALSE(pool.contains(l));
            ++large;
        }
        if (auto* a = o->getComponent<OverAligned>()) {
            EXPECT_EQ(address(a) % alignof(OverAligned), 0u);
            ++aligned;
        }
    }
    EXPECT_EQ(large, 8);
    EXPECT_EQ(aligned, 8);
}

TEST(ComponentPool, ComponentsWithTheSameFrameHooksLieTogetherWhateverTheOrderTheyAreMadeIn) {
    Engine engine(quietOptions());
    GameObject& templ = engine.createTemplate("Kit");
    templ.addComponent<Idle>();
    templ.addComponent<Small>();
    std::vector<std::uintptr_t> hooked, hookless;
    for (int i = 0; i < 6; ++i) {
        GameObject& o = engine.createObject("Both");
        hooked.push_back(address(&o.addComponent<Small>()));
        hookless.push_back(address(&o.addComponent<Idle>()));
        GameObject& copy = engine.instantiate(templ);
        hookless.push_back(address(copy.getComponent<Idle>()));
        hooked.push_back(address(copy.getComponent<Small>()));
    }
    // Each group in one run of blocks of its own, apart from the other's.
    for (const auto* group : {&hooked, &hookless}) {
        const std::uintptr_t stride = (*group)[1] - (*group)[0];
        EXPECT_LE(stride, 2 * sizeof(Small));
        for (std::size_t i = 1; i < group->size(); ++i)
            EXPECT_EQ((*group)[i] - (*group)[i - 1], stride) << i;
    }
    const bool apart = hooked.back() < hookless.front() || hookless.back() < hooked.front();
    EXPECT_TRUE(apart);
}

TEST(ComponentPool, ARefStaysEmptyWhenItsTargetsMemoryIsHandedOutAgain) {
    Engine engine(quietOptions());
    GameObject& object = engine.createObject("Thing");
    engine::Ref<Small> old = &object.addComponent<Small>();
    engine::ObjectRef oldObject = &object;
    engine.destroy(object);
    engine.step();
    ASSERT_FALSE(old);

    // New components of the same type, with and without a handle to the old one
    // held meanwhile: the old handle never sees them.
    std::set<std::uintptr_t> fresh;
    for (int i = 0; i < 10; ++i)
        fresh.insert(address(&engine.createObject("New").addComponent<Small>()));
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(fresh.count(address(old.rawAddress())), 0u);

    // Once the last handle goes the block is free for the next component.
    const std::uintptr_t freed = address(old.rawAddress());
    old.reset();
    engine::Ref<Small> next = &engine.createObject("Next").addComponent<Small>();
    EXPECT_EQ(address(next.get()), freed);
    EXPECT_TRUE(next);
}

TEST(ComponentPool, RefsOutliveTheirEngineAndMayGoOnAnotherThread) {
    std::vector<engine::Ref<engine::Component>> refs;
    {
        Engine engine(quietOptions());
        GameObject& templ = engine.createTemplate("Kit");
        templ.addComponent<Small>();
        for (int i = 0; i < 100; ++i) {
            GameObject& o = engine.createObject("Thing");
            refs.emplace_back(&o.addComponent<Small>());
            refs.emplace_back(engine.instantiate(templ).getComponent<Small>());
        }
        engine.step();
        for (const auto& ref : refs) ASSERT_TRUE(ref);
    }
    for (const auto& ref : refs) EXPECT_FALSE(ref);
    // The last holds of the pool go on another thread.
    std::thread([moved = std::move(refs)]() mutable { moved.clear(); }).join();
}

TEST(ComponentPool, PooledComponentsRunTheirHooksInCreationOrderAfterDestroysAndReuse) {
    Engine engine(quietOptions());
    auto journal = std::make_shared<Journal>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(&engine.createObject(std::to_string(i)));
        auto& r = objects.back()->addComponent<Recorder>();
        r.journal = journal;
        r.label = std::to_string(i);
    }
    engine.step();
    engine.destroy(*objects[1]);
    engine.destroy(*objects[4]);
    engine.step();
    // Created after the destroys: their memory may be the freed blocks, yet they
    // run after every older component.
    for (int i = 6; i < 8; ++i) {
        auto& r = engine.createObject(std::to_string(i)).addComponent<Recorder>();
        r.journal = journal;
        r.label = std::to_string(i);
    }
    engine.step();
    journal->clear();
    engine.step();
    std::vector<std::string> updates;
    for (const auto& line : *journal)
        if (line.size() > 7 && line.substr(line.size() - 7) == ".update") updates.push_back(line);
    EXPECT_EQ(updates, (std::vector<std::string>{"0.update", "2.update", "3.update", "5.update",
                                                 "6.update", "7.update"}));
}

}  // namespace
