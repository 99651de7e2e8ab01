#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform node and a list
// of components. Created, copied and destroyed through the Engine.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_types.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer 0..31 (see layers.h for the names).
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its ancestors (and not a template).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // True for objects kept outside the running scene as spawnable templates.
    bool isTemplate() const { return template_; }
    bool isPersistent() const { return persistent_; }
    // True once destroy() was called on it or an ancestor (it still exists until the
    // end of the frame).
    bool isDestroying() const { return destroying_; }
    // False once the engine has let go of it (destroyed, or not yet registered).
    bool isInScene() const { return inScene_; }
    // Counts up in the order objects were registered with the engine (the order of
    // its object list and of its queries).
    std::uint64_t creationNumber() const { return serial_; }

    // Adds a component constructed from `args`, in the memory of the engine's
    // component pool (after the components created before it that have the same
    // frame hooks).
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        unsigned group = Component::kAllFrameHooks;
        if constexpr (requires { T::typeFrameHooks(); }) group = T::typeFrameHooks();
        auto component = std::allocate_shared<T>(PoolAllocator<T>(componentPool(), group),
                                                 std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }

    // The first component of type T on this object, or nullptr. Whether a component is
    // a T is the engine's remembered answer for its type (component_types.h).
    template <class T>
    T* getComponent() const {
        ComponentTypes& types = componentTypes();
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = types.cast<T>(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        ComponentTypes& types = componentTypes();
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = types.cast<T>(*c)) found.push_back(t);
        }
        return found;
    }
    // Searches this object, then its descendants depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Calls `visit(T&)` for each component getComponentsInChildren would list, in its
    // order, without making a list. `visit` must not change the tree or its components.
    template <class T, class Visit>
    void visitComponentsInChildren(bool includeInactive, Visit&& visit) const;
    // Searches this object, then its ancestors.
    template <class T>
    T* getComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class Component;
    friend class Transform;
    friend class ComponentTypes;
    void attach(std::shared_ptr<Component> component);
    void parentChanged();
    ComponentPool& componentPool() const;
    ComponentTypes& componentTypes() const;

    Engine* engine_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
    bool inScene_ = false;  // registered with the engine's object list
    std::uint64_t serial_ = 0;
    std::uint64_t batchMark_ = 0;  // the lifecycle's mark of the last batch end listing it
    std::vector<std::shared_ptr<Component>> components_;
};

using ObjectRef = Ref<GameObject>;

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_ || template_) {
        if (T* t = getComponent<T>()) return t;
    }
    for (Transform* child : transform_.children()) {
        GameObject& o = child->gameObject();
        if (!includeInactive && !o.activeSelf_) continue;
        if (T* t = o.getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T, class Visit>
void GameObject::visitComponentsInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeSelf_) return;
    ComponentTypes& types = componentTypes();
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = types.cast<T>(*c)) visit(*t);
    }
    for (Transform* child : transform_.children())
        child->gameObject().visitComponentsInChildren<T>(includeInactive, visit);
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    visitComponentsInChildren<T>(includeInactive, [&found](T& t) { found.push_back(&t); });
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (T* c = t->gameObject().getComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine
