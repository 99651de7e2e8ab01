#pragma once
// Ref<T>: a checked weak handle to a scene object or a component.
//
// Scene objects and components are owned by the engine. Anything else that needs to
// remember one (a field wired in a scene, a module, a test) keeps a Ref. Once the
// object is destroyed (at the end of the frame in which destroy() was called) every
// Ref to it, or to any of its components, tests empty and get() returns nullptr; it
// never dangles. A pointer returned by get() is valid until the end of the frame.

#include <memory>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object or component (one that the engine owns).
    Ref(T* target) {
        if (target != nullptr) {
            alive_ = target->weak_from_this();
            ptr_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}
    // Upcast: Ref<Derived> to Ref<Base>.
    template <class U,
              class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : alive_(other.alive_), ptr_(other.ptr_) {}

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        alive_.reset();
        ptr_ = nullptr;
    }

    // Downcast: empty when the target is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    // The address the Ref was made from, even after the target died; used only to
    // remap references when a tree is copied.
    T* rawAddress() const { return ptr_; }

  private:
    template <class U>
    friend class Ref;
    std::weak_ptr<const void> alive_;
    T* ptr_ = nullptr;
};

}  // namespace engine
