// A "+50" pop allocates nothing once the pool is made: this binary counts every
// allocation of the process (a replaced global operator new) around the pops, so it
// runs on its own, apart from the other game tests.

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/ui/canvas.h"
#include "game/destruction/score_pops.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

std::atomic<long> allocations{0};

void* counted(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every replaceable form that allocates with malloc is replaced, and so is every form
// that frees such memory, so that no pair mixes this file's functions with the
// library's (the aligned forms stay the library's, both ways).
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

using engine::Vec3;

class PopsAllocationTest : public game_test::GameFixture {};

TEST_F(PopsAllocationTest, NoPopAllocatesAfterThePoolIsMade) {
    playerLook().transform().setPosition(Vec3(0, 1, 0));
    engine::GameObject& c = canvas();
    auto& pops = c.addComponent<ScorePops>();
    pops.canvas = *c.getComponent<engine::Canvas>();
    frames(1);
    pops.Pop(Vec3(0, 1, 5), 50);  // warm-up: every pool entry says "+50" once
    for (int i = 0; i < ScorePops::kPool; ++i) pops.Pop(Vec3(0, 1, 5), 50);

    // The counter sees allocations at all.
    const long probe = allocations.load();
    const volatile std::size_t size = 16;
    const std::vector<char> probeBuffer(size);
    ASSERT_GT(allocations.load(), probe);

    const long before = allocations.load();
    for (int i = 0; i < 500; ++i) pops.Pop(Vec3(static_cast<float>(i % 7), 1, 5), 50);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(pops.Live(), ScorePops::kPool);
}

}  // namespace
