#pragma once
// When a tree of scene objects is copied (spawning a template), every Ref held by a
// copied component that points into the original tree must point into the copy;
// Refs to anything outside the copied tree are left as they are. Components declare
// their Ref fields with Component::refField (see component.h), which remaps them
// with no further code; a component holding references in other shapes overrides
// Component::remapRefs and passes them to the remapper.
//
// The engine adds each original with its copy as the copy walk meets them, then
// sorts the pairs once (sortForLookups) before the first lookup: a tree's pairs lie
// in two flat arrays searched by address, with no allocation per pair.

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Component;
class GameObject;

class RefRemapper {
  public:
    // Room for this many objects and components.
    void reserve(std::size_t objects, std::size_t components) {
        objects_.reserve(objects);
        components_.reserve(components);
    }
    void add(const Component* original, Component* copy) {
        components_.push_back({original, copy});
    }
    void add(const GameObject* original, GameObject* copy) { objects_.push_back({original, copy}); }
    // Orders the pairs added so far for the lookups below; called once every pair is
    // added and before the first lookup.
    void sortForLookups() {
        sortByOriginal(objects_);
        sortByOriginal(components_);
    }

    template <class T>
    void operator()(Ref<T>& ref) const {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            if (GameObject* copy = copyOf(objects_, ref.rawAddress()))
                ref = Ref<T>(static_cast<T*>(copy));
        } else {
            const Component* key = ref.rawAddress();
            if (Component* copy = copyOf(components_, key)) ref = Ref<T>(dynamic_cast<T*>(copy));
        }
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& ref : refs) (*this)(ref);
    }

  private:
    template <class T>
    struct Pair {
        const T* original;
        T* copy;
    };

    template <class T>
    static void sortByOriginal(std::vector<Pair<T>>& pairs) {
        std::sort(pairs.begin(), pairs.end(), [](const Pair<T>& a, const Pair<T>& b) {
            return std::less<const T*>()(a.original, b.original);
        });
    }
    // The copy of `original`, or nullptr when it lies outside the copied tree.
    template <class T>
    static T* copyOf(const std::vector<Pair<T>>& pairs, const T* original) {
        auto at = std::lower_bound(
            pairs.begin(), pairs.end(), original,
            [](const Pair<T>& p, const T* key) { return std::less<const T*>()(p.original, key); });
        return at != pairs.end() && at->original == original ? at->copy : nullptr;
    }

    std::vector<Pair<Component>> components_;
    std::vector<Pair<GameObject>> objects_;
};

}  // namespace engine
