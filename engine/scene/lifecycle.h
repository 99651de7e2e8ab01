#pragma once
// The component lifecycle of one Engine: creation batches, coming to life (awake),
// enable and disable, start, the per-frame hooks, and teardown (deferred destroy,
// scene unload, engine shutdown). Engine owns one and forwards its public calls
// here; game code never sees it.
//
// Per-frame hooks: a component is listed for each frame hook (fixed update, update,
// after-update, GUI) that its type overrides, in the order components came to life,
// so a component without a hook costs nothing per frame. Types derived from
// Cloneable are sorted out at compile time; other components are listed for every
// hook. Beside each list lies a copy in which a component that does not run now (not
// started, disabled or inactive) is null, kept in step with the component's flags:
// the frame reads only that copy, a pointer per entry, to skip one, and touches a
// component only to call it. Components lie in
// the engine's pool (component_pool.h) in creation order, apart by the frame hooks of
// their type, as the lists hold them.
//
// Teardown has one path for objects and components: each component going away is
// first disabled (every component of a destroyed tree before the first destroy
// hook), then finished (destroy hook, systems told, routines and scheduled calls
// ended, taken off the hook lists).
//
// Every hook runs through callLogged: an exception becomes the error line
// "Exception in <hook> of '<object>': <what>" and the frame goes on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class ComponentTypes;
class EngineSystem;
class GameObject;
class Log;
class Sequencer;
class Transform;
struct Collision;

class Lifecycle {
  public:
    Lifecycle(Log& log, Sequencer& sequencer, const std::vector<EngineSystem*>& systems,
              ComponentTypes& types)
        : log_(log), sequencer_(sequencer), systems_(systems), types_(types) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // ---- coming to life
    // A new object in the engine's list (after a batch, or at once).
    void objectRegistered(GameObject& object);
    void componentAttached(GameObject& object, Component& component);
    // The object's active-in-hierarchy state, and that of its components and
    // descendants, after a change of its own flag or of its parent.
    void refreshActivation(GameObject& object);
    void updateComponentActivation(Component& component);
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // ---- the frame
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    void gui();
    void notifyFocus(bool focused);
    void notifyPause(bool paused);
    void deliverCollision(GameObject& target, const Collision& collision);

    // ---- teardown
    void destroyLater(GameObject& object);
    void destroyLater(Component& component);
    // Runs the queued destructions (and those they queue); true when objects went.
    bool processDestroyQueue();
    // Tears `root` and its subtree down now.
    void destroyTree(GameObject& root);
    // Drops the emptied places of the hook lists (end of frame).
    void compact();
    // Forgets every listed component (engine shutdown, after every tree is gone).
    void clear();

  private:
    // Lists an object whose activation waits for the end of the batch.
    void queueInBatch(GameObject& object);
    using FrameHook = Component::FrameHook;
    static constexpr std::size_t kHookCount = Component::kFrameHookCount;

    void awaken(Component& component);
    template <FrameHook hook>
    void runHook();
    // The two steps of every teardown.
    void disable(Component& component);
    void finish(Component& component);
    // Copies the component's started and active-and-enabled flags into its entries.
    void syncHookEntries(Component& component);
    bool listed(const Component& component) const;

    Log& log_;
    Sequencer& sequencer_;
    const std::vector<EngineSystem*>& systems_;
    ComponentTypes& types_;

    // Every component that came to life (focus and pause notifications), then one
    // list per frame hook; destroyed entries are nulled and dropped by compact().
    struct HookList {
        // The listed components, in the order they came to life.
        std::vector<Component*> listed;
        // The same places, each the component while it runs (started, enabled and
        // active in the hierarchy) and null otherwise: all that the walk reads, one
        // pointer per entry.
        std::vector<Component*> running;
    };
    std::vector<Component*> live_;
    std::array<HookList, kHookCount> hooked_;
    bool hasHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> batchObjects_;
    // Counts the ends of outermost batches: the mark of the objects one has listed.
    std::uint64_t batchEnds_ = 0;
    // The children each running refreshActivation walks, one walk above the other.
    std::vector<Transform*> childStack_;
};

}  // namespace engine
