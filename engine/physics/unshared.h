#pragma once
// Unshared<T>: run-time state that a component owns but never passes on to its
// copies. Spawning a template copies every component with its copy constructor; the
// Bullet objects behind a body or a collider must not be shared by the copy, which
// creates its own when it comes to life. Copying an Unshared gives an empty one.
//
// The state comes from the heap, or from a ComponentPool (emplaceIn), so that the
// states one world walks every step lie next to each other in creation order. A
// pooled block holds its pool until it is freed, so the state may outlive the owner
// of the pool.

#include <memory>
#include <new>
#include <utility>

#include "engine/scene/component_pool.h"

namespace engine::physics_detail {

// Frees a state made by Unshared: into the pool it came from, or to the heap.
struct UnsharedDelete {
    ComponentPool* pool = nullptr;

    template <class T>
    void operator()(T* value) const noexcept {
        if (pool == nullptr) {
            delete value;
            return;
        }
        value->~T();
        pool->deallocate(value, sizeof(T), alignof(T));
    }
};

template <class T>
using UnsharedPtr = std::unique_ptr<T, UnsharedDelete>;

template <class T>
class Unshared {
  public:
    Unshared() = default;
    Unshared(const Unshared&) {}
    Unshared& operator=(const Unshared&) = delete;
    Unshared(Unshared&&) noexcept = default;
    Unshared& operator=(Unshared&&) noexcept = default;

    template <class... Args>
    T& emplace(Args&&... args) {
        value_ = UnsharedPtr<T>(new T(std::forward<Args>(args)...));
        return *value_;
    }
    // The same, in a block of `pool`.
    template <class... Args>
    T& emplaceIn(ComponentPool& pool, Args&&... args) {
        void* block = pool.allocate(sizeof(T), alignof(T));
        T* value = nullptr;
        try {
            value = ::new (block) T(std::forward<Args>(args)...);
        } catch (...) {
            pool.deallocate(block, sizeof(T), alignof(T));
            throw;
        }
        value_ = UnsharedPtr<T>(value, UnsharedDelete{&pool});
        return *value_;
    }
    void reset() { value_.reset(); }
    // Hands the state over (this one is empty afterwards).
    UnsharedPtr<T> release() { return std::move(value_); }
    T* get() const { return value_.get(); }
    T* operator->() const { return value_.get(); }
    T& operator*() const { return *value_; }
    explicit operator bool() const { return value_ != nullptr; }

  private:
    UnsharedPtr<T> value_;
};

}  // namespace engine::physics_detail
