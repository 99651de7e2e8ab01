#pragma once
// When a tree of scene objects is copied (spawning a template), every Ref held by a
// copied component that points into the original tree must point into the copy;
// Refs to anything outside the copied tree are left as they are. Components declare
// their Ref fields with Component::refField (see component.h), which remaps them
// with no further code; a component holding references in other shapes overrides
// Component::remapRefs and passes them to the remapper.

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Component;
class GameObject;

class RefRemapper {
  public:
    // Room for this many objects and components, added without rehashing.
    void reserve(std::size_t objects, std::size_t components) {
        objects_.reserve(objects);
        components_.reserve(components);
    }
    void add(const Component* original, Component* copy) { components_[original] = copy; }
    void add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }

    template <class T>
    void operator()(Ref<T>& ref) const {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = objects_.find(ref.rawAddress());
            if (it != objects_.end()) ref = Ref<T>(static_cast<T*>(it->second));
        } else {
            const Component* key = ref.rawAddress();
            auto it = components_.find(key);
            if (it != components_.end()) ref = Ref<T>(dynamic_cast<T*>(it->second));
        }
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& ref : refs) (*this)(ref);
    }

  private:
    std::unordered_map<const Component*, Component*> components_;
    std::unordered_map<const GameObject*, GameObject*> objects_;
};

}  // namespace engine
