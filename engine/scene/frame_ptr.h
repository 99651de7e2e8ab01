#pragma once
// What scene queries (Engine::find, PhysicsWorld::overlapSphere, ...) return: plain
// access to scene objects and components that stays valid until the end of the
// current frame, and no longer. Destruction is deferred to the end of the frame, so
// within it the target exists; to keep one beyond it, keep a Ref (ref(), or Ref's
// own constructor), which tests empty once the target is gone.
//
//   engine::FramePtr<GameObject> door = engine.find("Door");  // this frame only
//   if (door) door->setActive(false);
//   engine::ObjectRef kept = door.ref();                       // for later frames
//
//   for (engine::Collider* c : physics.overlapSphere(centre, 5)) ...   // FrameList
//
// Both convert to the raw pointer (list) for use within the frame.

#include <cstddef>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

template <class T>
class FramePtr {
  public:
    FramePtr() = default;
    FramePtr(std::nullptr_t) {}
    explicit FramePtr(T* target) : target_(target) {}

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    // Within this frame.
    operator T*() const { return target_; }
    // A checked handle for keeping it past this frame.
    Ref<T> ref() const { return Ref<T>(target_); }

  private:
    T* target_ = nullptr;
};

template <class T>
class FrameList {
  public:
    FrameList() = default;
    explicit FrameList(std::vector<T*> items) : items_(std::move(items)) {}

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t i) const { return items_[i]; }
    // Within this frame.
    operator const std::vector<T*>&() const { return items_; }
    // Checked handles for keeping them past this frame.
    std::vector<Ref<T>> refs() const { return std::vector<Ref<T>>(items_.begin(), items_.end()); }

  private:
    std::vector<T*> items_;
};

}  // namespace engine
