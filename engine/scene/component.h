#pragma once
// Components: the behaviour attached to scene objects.
//
// Derive from Cloneable<YourType> (or Cloneable<YourType, SomeComponentBase>) so the
// engine can copy the component when a template is spawned; public fields are copied
// with the component's copy constructor. Override only the hooks you need:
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
// Timed sequences (coroutines) and scheduled calls belong to a component: they end
// when its object is destroyed or deactivated (timed sequences) or destroyed
// (scheduled calls). Disabling the component alone stops neither.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/collision.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class RefRemapper;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    // Copies user state (the enabled flag); never the owner or lifecycle state.
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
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
    // Pass every Ref field to the remapper (see ref_remapper.h).
    virtual void remapRefs(const RefRemapper&) {}

    // Named messages. Return false when the method is unknown to this component.
    virtual bool onMessage(std::string_view method, const std::string& argument);

  protected:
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
    friend class Engine;
    friend class GameObject;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awaking_ = false;  // inside its awake(): enable waits until awake returns
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    std::size_t liveIndex_ = static_cast<std::size_t>(-1);
};

template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
