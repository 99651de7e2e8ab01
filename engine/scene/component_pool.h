#pragma once
// ComponentPool: the memory of one engine's components, handed out in creation order
// from large chunks, so that the components a frame hook walks lie next to each other
// instead of scattered over the heap between objects, names and lists.
//
// Each block is a component together with its shared control block (the one
// allocation of std::allocate_shared with a PoolAllocator). A freed block goes to a
// free list of its size and is handed out again for the next component of that size;
// chunks are kept until the pool goes.
//
// Ownership: the engine holds the pool through ComponentPool::Owner, and every block
// handed out holds it too. A Ref keeps its target's block (the control block in it)
// until the Ref goes, possibly after the engine; the pool goes with the last of them.
// Blocks may be freed on any thread (the last Ref may go there); the pool is locked
// for each allocation and each freeing, never by the walks of the frame hooks.

#include <cstddef>
#include <memory>

namespace engine {

class ComponentPool {
  public:
    struct Release {
        void operator()(ComponentPool* pool) const noexcept { pool->release(); }
    };
    // The engine's hold on its pool.
    using Owner = std::unique_ptr<ComponentPool, Release>;
    static Owner create();

    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // A block of `bytes` aligned to `alignment`; blocks larger than kLargestPooled or
    // aligned more strictly than kGrain come from the heap (still holding the pool).
    void* allocate(std::size_t bytes, std::size_t alignment);
    // Gives back a block from allocate() with the same size and alignment.
    void deallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept;

    // Whether `address` lies in one of the pool's chunks.
    bool contains(const void* address) const;

    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestPooled = 2048;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

  private:
    // The holds, the chunks, the free lists and their lock (component_pool.cpp).
    struct Store;
    ComponentPool();
    ~ComponentPool();
    void release() noexcept;

    std::unique_ptr<Store> store_;
};

// The standard allocator that hands out blocks of one ComponentPool
// (std::allocate_shared<T>(PoolAllocator<T>(pool), ...)).
template <class T>
class PoolAllocator {
  public:
    using value_type = T;
    explicit PoolAllocator(ComponentPool& pool) noexcept : pool_(&pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool_) {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(pool_->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept {
        pool_->deallocate(block, n * sizeof(T), alignof(T));
    }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return pool_ == other.pool_;
    }

  private:
    template <class U>
    friend class PoolAllocator;
    ComponentPool* pool_;
};

}  // namespace engine
