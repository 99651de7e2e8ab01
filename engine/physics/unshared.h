#pragma once
// Unshared<T>: run-time state that a component owns but never passes on to its
// copies. Spawning a template copies every component with its copy constructor; the
// Bullet objects behind a body or a collider must not be shared by the copy, which
// creates its own when it comes to life. Copying an Unshared gives an empty one.

#include <memory>
#include <utility>

namespace engine::physics_detail {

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
        value_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *value_;
    }
    void reset() { value_.reset(); }
    // Hands the state over (this one is empty afterwards).
    std::unique_ptr<T> release() { return std::move(value_); }
    T* get() const { return value_.get(); }
    T* operator->() const { return value_.get(); }
    T& operator*() const { return *value_; }
    explicit operator bool() const { return value_ != nullptr; }

  private:
    std::unique_ptr<T> value_;
};

}  // namespace engine::physics_detail
