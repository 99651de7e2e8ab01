#pragma once
// Engine systems ("servers"): per-engine services that components talk to, such as
// physics or the interface's event routing. A system is created on first use with
// Engine::system<T>() and lives as long as the engine. The frame loop calls its hooks.

namespace engine {

class GameObject;
class Component;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // One fixed step of `dt` seconds of scaled time (physics, then contact hooks).
    virtual void fixedStep(float /*dt*/) {}
    // Before the components' per-frame updates.
    virtual void update() {}
    // After the components' after-updates.
    virtual void lateUpdate() {}
    // A component is about to be destroyed (its object may live on).
    virtual void onComponentDestroyed(Component& /*component*/) {}
    // The objects and components destroyed together at the end of a frame or by a
    // scene unload have all had their hooks; they are freed right after this.
    virtual void afterDestroySweep() {}
};

}  // namespace engine
