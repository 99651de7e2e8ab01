#pragma once
// ComponentPool: the memory of one engine's components, handed out in creation order
// from large chunks, so that the components a frame hook walks lie next to each other
// instead of scattered over the heap between objects, names and lists.
//
// Each block is a component together with its shared control block (the one
// allocation of std::allocate_shared with a PoolAllocator). Blocks come in groups
// (the engine's group of a component is the set of frame hooks its type has), each
// with chunks of its own, so that the components one hook list walks are not spread
// out by components it skips. A freed block goes to a free list of its group and size
// and is handed out again for the next component of both; chunks are kept until the
// pool goes.
//
// Ownership: the engine holds the pool through ComponentPool::Owner, and every block
// handed out holds it too. A Ref keeps its target's block (the control block in it)
// until the Ref goes, possibly after the engine; the pool goes with the last of them.
// Blocks may be freed on any thread (the last Ref may go there); the pool is locked
// for each allocation and each freeing, never by the walks of the frame hooks.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Aligned so that a group fits in the low bits of the pool's address.
class alignas(16) ComponentPool {
  public:
    struct Release {
        void operator()(ComponentPool* pool) const noexcept { pool->release(); }
    };
    // The engine's hold on its pool.
    using Owner = std::unique_ptr<ComponentPool, Release>;
    static Owner create();

    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    static constexpr unsigned kGroups = 16;
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestPooled = 2048;
    // A group's first chunk; each next one is twice as large, up to kChunkBytes.
    static constexpr std::size_t kFirstChunkBytes = 4 * 1024;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    // A block of `bytes` aligned to `alignment` from `group` (below kGroups); blocks
    // larger than kLargestPooled or aligned more strictly than kGrain come from the
    // heap (still holding the pool).
    void* allocate(std::size_t bytes, std::size_t alignment, unsigned group = 0);
    // Gives back a block from allocate() with the same size, alignment and group.
    void deallocate(void* block, std::size_t bytes, std::size_t alignment,
                    unsigned group = 0) noexcept;

    // Whether `address` lies in one of the pool's chunks.
    bool contains(const void* address) const;

  private:
    // The holds, the chunks, the free lists and their lock (component_pool.cpp).
    struct Store;
    ComponentPool();
    ~ComponentPool();
    void release() noexcept;

    std::unique_ptr<Store> store_;
};

// The standard allocator that hands out blocks of one group of one ComponentPool
// (std::allocate_shared<T>(PoolAllocator<T>(pool, group), ...)). It is one word (the
// pool's address with the group in its low bits), kept in each shared control block.
template <class T>
class PoolAllocator {
  public:
    using value_type = T;
    PoolAllocator(ComponentPool& pool, unsigned group) noexcept
        : tagged_(reinterpret_cast<std::uintptr_t>(&pool) | (group % ComponentPool::kGroups)) {
        static_assert(ComponentPool::kGroups <= alignof(ComponentPool));
    }
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : tagged_(other.tagged_) {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(pool().allocate(n * sizeof(T), alignof(T), group()));
    }
    void deallocate(T* block, std::size_t n) noexcept {
        pool().deallocate(block, n * sizeof(T), alignof(T), group());
    }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return tagged_ == other.tagged_;
    }

  private:
    template <class U>
    friend class PoolAllocator;
    ComponentPool& pool() const {
        return *reinterpret_cast<ComponentPool*>(tagged_ &
                                                 ~std::uintptr_t{ComponentPool::kGroups - 1});
    }
    unsigned group() const { return static_cast<unsigned>(tagged_ % ComponentPool::kGroups); }
    std::uintptr_t tagged_;
};

}  // namespace engine
