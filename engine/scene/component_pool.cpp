#include "engine/scene/component_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

// Under AddressSanitizer a block in a free list and the unused rest of a chunk are
// marked unreadable, so that a use after free of a pooled component is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define BOOMTOWN_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOOMTOWN_POOL_ASAN 1
#endif
#endif

#ifdef BOOMTOWN_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

bool pooled(std::size_t bytes, std::size_t alignment) {
    return bytes <= ComponentPool::kLargestPooled && alignment <= ComponentPool::kGrain;
}

std::size_t rounded(std::size_t bytes) {
    constexpr std::size_t grain = ComponentPool::kGrain;
    return bytes == 0 ? grain : (bytes + grain - 1) / grain * grain;
}

}  // namespace

struct ComponentPool::Store {
    // Chunks start on a cache line: blocks of one size then sit alike on their lines,
    // so a component spans as few lines as its size allows.
    static constexpr std::size_t kLine = 64;
    struct ChunkDelete {
        void operator()(std::byte* bytes) const noexcept {
            ::operator delete(bytes, std::align_val_t(kLine));
        }
    };
    struct Chunk {
        std::unique_ptr<std::byte, ChunkDelete> bytes;
        std::size_t size;
    };
    struct Group {
        std::byte* next = nullptr;  // the unused rest of the group's newest chunk
        std::byte* end = nullptr;
        std::size_t nextChunkBytes = kFirstChunkBytes;
        // Freed blocks by size (index: size / kGrain), each the head of a list linked
        // through the blocks' first bytes.
        std::array<void*, kLargestPooled / kGrain + 1> free{};
    };

    ~Store() {
#ifdef BOOMTOWN_POOL_ASAN
        for (auto& chunk : chunks) POOL_UNPOISON(chunk.bytes.get(), chunk.size);
#endif
    }

    // Puts `bytes` (a multiple of kGrain) at `block` on its free list; lock held.
    static void pushFree(Group& group, std::byte* block, std::size_t bytes) noexcept {
        if (bytes > kLargestPooled) return;  // no block is that large: left unused
        POOL_UNPOISON(block, sizeof(void*));
        void*& head = group.free[bytes / kGrain];
        *reinterpret_cast<void**>(block) = head;
        head = block;
        POOL_POISON(block, bytes);
    }

    void* take(Group& group, std::size_t size) {
        void*& head = group.free[size / kGrain];
        if (head != nullptr) {
            void* block = head;
            POOL_UNPOISON(block, size);
            head = *static_cast<void**>(block);
            return block;
        }
        if (static_cast<std::size_t>(group.end - group.next) < size) {
            const std::size_t chunkBytes = group.nextChunkBytes;
            group.nextChunkBytes = std::min(chunkBytes * 2, kChunkBytes);
            std::unique_ptr<std::byte, ChunkDelete> bytes(
                static_cast<std::byte*>(::operator new(chunkBytes, std::align_val_t(kLine))));
            chunks.push_back({std::move(bytes), chunkBytes});
            // The rest of the old chunk serves a later block of its size.
            if (group.next != group.end)
                pushFree(group, group.next, static_cast<std::size_t>(group.end - group.next));
            group.next = chunks.back().bytes.get();
            group.end = group.next + chunkBytes;
            POOL_POISON(group.next, chunkBytes);
        }
        std::byte* block = group.next;
        group.next += size;
        POOL_UNPOISON(block, size);
        return block;
    }

    // One for the owner and one for each block handed out.
    std::atomic<std::size_t> holds{1};
    mutable std::mutex mutex;
    std::vector<Chunk> chunks;
    std::array<Group, kGroups> groups;
};

ComponentPool::ComponentPool() : store_(std::make_unique<Store>()) {}

ComponentPool::~ComponentPool() = default;

ComponentPool::Owner ComponentPool::create() {
    return Owner(new ComponentPool());
}

void ComponentPool::release() noexcept {
    if (store_->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void* ComponentPool::allocate(std::size_t bytes, std::size_t alignment, unsigned group) {
    void* block = nullptr;
    if (pooled(bytes, alignment)) {
        std::lock_guard<std::mutex> lock(store_->mutex);
        block = store_->take(store_->groups[group % kGroups], rounded(bytes));
    } else {
        block = ::operator new(bytes, std::align_val_t(alignment));
    }
    store_->holds.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void ComponentPool::deallocate(void* block, std::size_t bytes, std::size_t alignment,
                               unsigned group) noexcept {
    if (pooled(bytes, alignment)) {
        std::lock_guard<std::mutex> lock(store_->mutex);
        Store::pushFree(store_->groups[group % kGroups], static_cast<std::byte*>(block),
                        rounded(bytes));
    } else {
        ::operator delete(block, std::align_val_t(alignment));
    }
    release();
}

bool ComponentPool::contains(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::lock_guard<std::mutex> lock(store_->mutex);
    for (const auto& chunk : store_->chunks) {
        const auto first = reinterpret_cast<std::uintptr_t>(chunk.bytes.get());
        if (at >= first && at < first + chunk.size) return true;
    }
    return false;
}

}  // namespace engine
