#pragma once
// Internal: hints that ask for memory before it is read.
//
//   prefetch(&object->field);               // the cache line holding that field
//   prefetchRange(object, sizeof(*object));  // every line the object covers
//   prefetchRangeForWrite(block, bytes);     // lines about to be written
//
// Only hints: the processor may ignore them, and nothing is read or written through
// the pointers, so any address (even a wrong guess) is safe to pass.

#include <cstddef>
#include <cstdint>

namespace engine::physics_detail {

inline constexpr std::size_t kCacheLine = 64;

inline void prefetch(const void* address) {
    __builtin_prefetch(address);
}

inline void prefetchRange(const void* address, std::size_t bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(address) & ~(kCacheLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(address) + bytes;
    for (std::uintptr_t line = first; line < end; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The same for memory about to be written (a block about to be constructed in).
inline void prefetchRangeForWrite(const void* address, std::size_t bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(address) & ~(kCacheLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(address) + bytes;
    for (std::uintptr_t line = first; line < end; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
}

}  // namespace engine::physics_detail
