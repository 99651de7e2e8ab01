#include "engine/scene/component_pool.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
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
    // and a walk's look-ahead of a component's first two lines covers its fields.
    static constexpr std::size_t kLine = 64;
    struct Chunk {
        alignas(kLine) std::byte bytes[kChunkBytes];
    };

    ~Store() {
#ifdef BOOMTOWN_POOL_ASAN
        for (auto& chunk : chunks) POOL_UNPOISON(chunk->bytes, kChunkBytes);
#endif
    }

    // Puts `bytes` (a multiple of kGrain) at `block` on its free list; lock held.
    void pushFree(std::byte* block, std::size_t bytes) noexcept {
        if (bytes > kLargestPooled) return;  // no block is that large: left unused
        POOL_UNPOISON(block, sizeof(void*));
        void*& head = free[bytes / kGrain];
        *reinterpret_cast<void**>(block) = head;
        head = block;
        POOL_POISON(block, bytes);
    }

    void* take(std::size_t size) {
        void*& head = free[size / kGrain];
        if (head != nullptr) {
            void* block = head;
            POOL_UNPOISON(block, size);
            head = *static_cast<void**>(block);
            return block;
        }
        if (static_cast<std::size_t>(end - next) < size) {
            chunks.push_back(std::unique_ptr<Chunk>(new Chunk));
            // The rest of the old chunk serves a later block of its size.
            if (next != end) pushFree(next, static_cast<std::size_t>(end - next));
            next = chunks.back()->bytes;
            end = next + kChunkBytes;
            POOL_POISON(next, kChunkBytes);
        }
        std::byte* block = next;
        next += size;
        POOL_UNPOISON(block, size);
        return block;
    }

    // One for the owner and one for each block handed out.
    std::atomic<std::size_t> holds{1};
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Chunk>> chunks;
    std::byte* next = nullptr;  // the unused rest of the newest chunk
    std::byte* end = nullptr;
    // Freed blocks by size (index: size / kGrain), each the head of a list linked
    // through the blocks' first bytes.
    std::array<void*, kLargestPooled / kGrain + 1> free{};
};

ComponentPool::ComponentPool() : store_(std::make_unique<Store>()) {}

ComponentPool::~ComponentPool() = default;

ComponentPool::Owner ComponentPool::create() {
    return Owner(new ComponentPool());
}

void ComponentPool::release() noexcept {
    if (store_->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void* ComponentPool::allocate(std::size_t bytes, std::size_t alignment) {
    void* block = nullptr;
    if (pooled(bytes, alignment)) {
        std::lock_guard<std::mutex> lock(store_->mutex);
        block = store_->take(rounded(bytes));
    } else {
        block = ::operator new(bytes, std::align_val_t(alignment));
    }
    store_->holds.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void ComponentPool::deallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept {
    if (pooled(bytes, alignment)) {
        std::lock_guard<std::mutex> lock(store_->mutex);
        store_->pushFree(static_cast<std::byte*>(block), rounded(bytes));
    } else {
        ::operator delete(block, std::align_val_t(alignment));
    }
    release();
}

bool ComponentPool::contains(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::lock_guard<std::mutex> lock(store_->mutex);
    for (const auto& chunk : store_->chunks) {
        const auto first = reinterpret_cast<std::uintptr_t>(chunk->bytes);
        if (at >= first && at < first + kChunkBytes) return true;
    }
    return false;
}

}  // namespace engine
