#pragma once
// Components: the behaviour attached to scene objects.
//
// Derive from Cloneable<YourType> (or Cloneable<YourType, SomeComponentBase>) so the
// engine can copy the component when a template is spawned; public fields are copied
// with the component's copy constructor. Declare every field that holds scene
// references with refField, once, where it is declared:
//
//   class Door : public engine::Cloneable<Door> {
//     public:
//       engine::ObjectRef hinge = refField(hinge);
//       std::vector<engine::Ref<Light>> lamps = refField(lamps);
//       engine::UiEvent onOpened = refField(onOpened);   // anything with remapRefs()
//   };
//
// A spawned copy's registered fields then point into the copy wherever the template's
// pointed into the template, and stay where they were otherwise. The types such a
// field names must be complete where the component is constructed (include their
// headers; a forward declaration is not enough).
//
// Override only the hooks you need:
//
//   awake()             once, when the component comes to life in an active object
//                       (at once when added, or when its object first becomes active;
//                       for a scene or a spawned tree, after the whole tree exists)
//   onEnable/onDisable  every time it becomes enabled and active in the hierarchy, or stops
//   start()             once, before its first update, in the first frame it is enabled
//   fixedUpdate()       every fixed physics step
//   update()            every frame
//   lateUpdate()        every frame, after all updates
//   onGui()             every immediate-mode GUI pass (possibly several a frame)
//   onCollisionEnter()  a new physics contact involving this object
//   onApplicationFocus / onApplicationPause   focus and pause notifications
//   onDestroy()         when the component or its object is destroyed
//   onMessage()         a named message with one text argument (see Engine::sendMessage)
//
// The four frame hooks (fixedUpdate, update, lateUpdate, onGui) cost only where they
// are overridden: Cloneable finds out at compile time which ones a type has, and the
// engine calls each only on the components that have it.
//
// Timed sequences (coroutines) and scheduled calls belong to a component: they end
// when its object is destroyed or deactivated (timed sequences) or destroyed
// (scheduled calls). Disabling the component alone stops neither.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/collision.h"
#include "engine/scene/component_pool.h"
#include "engine/scene/ref.h"
#include "engine/scene/ref_remapper.h"
#include "engine/time/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    // Copies user state (the enabled flag, the registered reference fields); never the
    // owner or lifecycle state.
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(),
          enabled_(other.enabled_),
          refFields_(other.refFields_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Timed sequences. Starting on an inactive object logs an error and returns an
    // empty handle. The routine runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Scheduled calls in game time. `repeatSeconds` > 0 repeats the call.
    void invoke(std::function<void()> call, float delaySeconds, float repeatSeconds = 0);
    void cancelInvokes();

    // A name for log lines: the object's name.
    const std::string& objectName() const;

    virtual std::shared_ptr<Component> clone() const = 0;
    // For references that are not registered fields: pass each to the remapper (see
    // ref_remapper.h). Registered fields are remapped before this runs.
    virtual void remapRefs(const RefRemapper&) {}
    // Remaps every field declared with refField (done by the engine for a copy).
    void remapRefFields(const RefRemapper& remap);

    // Named messages. Return false when the method is unknown to this component.
    virtual bool onMessage(std::string_view method, const std::string& argument);

    // The frame hooks, as bits of frameHooks().
    enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, Gui };
    static constexpr std::size_t kFrameHookCount = 4;
    static constexpr std::uint8_t bit(FrameHook hook) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
    }
    static constexpr std::uint8_t kAllFrameHooks = 0x0f;

  protected:
    // Registers `field` (a member of this component holding scene references: a Ref, a
    // vector of Refs, or anything with remapRefs(const RefRemapper&)) for remapping in
    // spawned copies, and gives its initial, empty value. Use it as the field's
    // initialiser, as above; a copy keeps the registration.
    template <class Field>
    Field refField(Field& field) {
        refFields_.push_back(
            {reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(this), &remapField<Field>});
        return Field{};
    }

    // The frame hooks this component's type overrides (all of them unless told
    // otherwise; Cloneable tells).
    virtual std::uint8_t frameHooks() const { return kAllFrameHooks; }
    // The bytes of the whole component, as large as its most derived type
    // (Cloneable tells); read by the check of spawned copies (copy_check.h).
    virtual std::size_t storageSize() const { return sizeof(Component); }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGui() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onDestroy() {}

  private:
    template <class, class>
    friend class Cloneable;
    friend class ComponentTypes;
    friend class CopyCheck;
    friend class Engine;
    friend class GameObject;
    friend class Lifecycle;

    // A registered field: where it sits from the start of this Component (the same in
    // every copy of one type) and how to remap it.
    struct RefField {
        std::ptrdiff_t offset;
        void (*remap)(void* field, const RefRemapper& remap);
    };
    template <class Field>
    static void remapField(void* field, const RefRemapper& remap) {
        Field& f = *static_cast<Field*>(field);
        if constexpr (requires { f.remapRefs(remap); }) {
            f.remapRefs(remap);
        } else {
            remap(f);
        }
    }

    // The pool of the engine this component's object belongs to; null when detached.
    ComponentPool* pool() const;

    GameObject* object_ = nullptr;
    // Places in the lifecycle's lists (see lifecycle.h); 32 bits keep the base small,
    // so that more of a pooled component shares cache lines with its control block.
    std::uint32_t liveIndex_ = static_cast<std::uint32_t>(-1);
    std::array<std::uint32_t, kFrameHookCount> hookIndex_{};
    bool enabled_ = true;
    bool awoken_ = false;
    bool awaking_ = false;  // inside its awake(): enable waits until awake returns
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    std::uint8_t hooks_ = 0;  // frameHooks(), read when it comes to life
    std::vector<RefField> refFields_;
};

template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    // The copy is made in the pool of the original's engine.
    std::shared_ptr<Component> clone() const override {
        const auto& self = static_cast<const Derived&>(*this);
        if (ComponentPool* pool = Component::pool()) {
            return std::allocate_shared<Derived>(PoolAllocator<Derived>(*pool, typeFrameHooks()),
                                                 self);
        }
        return std::make_shared<Derived>(self);
    }

    // The frame hooks Derived overrides, as bits of Component::FrameHook; also the
    // group of the engine's component pool its components are made in.
    static constexpr std::uint8_t typeFrameHooks() {
        using Hook = Component::FrameHook;
        return (hasFixedUpdate() ? Component::bit(Hook::FixedUpdate) : 0) |
               (hasUpdate() ? Component::bit(Hook::Update) : 0) |
               (hasLateUpdate() ? Component::bit(Hook::LateUpdate) : 0) |
               (hasGui() ? Component::bit(Hook::Gui) : 0);
    }

  protected:
    std::uint8_t frameHooks() const override { return typeFrameHooks(); }
    std::size_t storageSize() const override { return sizeof(Derived); }

  private:
    // A hook named through Derived has Component's own member type unless a class
    // between them declares it; one declared private cannot be named here and counts
    // as present.
    using NoHook = void (Component::*)();
    static constexpr bool hasFixedUpdate() {
        if constexpr (requires { &Derived::fixedUpdate; })
            return !std::is_same_v<decltype(&Derived::fixedUpdate), NoHook>;
        return true;
    }
    static constexpr bool hasUpdate() {
        if constexpr (requires { &Derived::update; })
            return !std::is_same_v<decltype(&Derived::update), NoHook>;
        return true;
    }
    static constexpr bool hasLateUpdate() {
        if constexpr (requires { &Derived::lateUpdate; })
            return !std::is_same_v<decltype(&Derived::lateUpdate), NoHook>;
        return true;
    }
    static constexpr bool hasGui() {
        if constexpr (requires { &Derived::onGui; })
            return !std::is_same_v<decltype(&Derived::onGui), NoHook>;
        return true;
    }
};

}  // namespace engine
