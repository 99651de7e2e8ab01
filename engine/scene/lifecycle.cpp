#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/scene/component_types.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/game_object.h"
#include "engine/time/sequencer.h"

namespace engine {

namespace {

// Calls `visit` on `object` and then on every descendant, depth first.
template <class F>
void forEachInTree(GameObject& object, const F& visit) {
    visit(object);
    for (Transform* child : object.transform().children())
        forEachInTree(child->gameObject(), visit);
}

// Runs one hook of `component`, its exception an error line naming the hook.
template <class Call>
void callHook(Log& log, const Component& component, const char* hook, Call&& call) {
    callLogged(
        log,
        [&] {
            return std::string("Exception in ") + hook + " of '" + component.objectName() + "'";
        },
        call);
}

// The same for a walk over a hook list: the error names the component at `at`
// when the call throws. True when the call returned normally.
template <class Call>
bool callHook(Log& log, const std::vector<Component*>& list, const std::size_t& at,
              const char* hook, Call&& call) {
    return callLogged(
        log,
        [&] {
            return std::string("Exception in ") + hook + " of '" + list[at]->objectName() + "'";
        },
        call);
}

constexpr const char* kHookNames[] = {"fixedUpdate", "update", "lateUpdate", "onGui"};

}  // namespace

// ---------------------------------------------------------------- coming to life

void Lifecycle::queueInBatch(GameObject& object) {
    // An object and then its components, one after another: listed once (the end of
    // the batch treats a repeat as it treats the first).
    if (!batchObjects_.empty() && batchObjects_.back().get() == &object) return;
    batchObjects_.emplace_back(&object);
}

void Lifecycle::objectRegistered(GameObject& object) {
    if (batchDepth_ > 0) {
        queueInBatch(object);
    } else {
        refreshActivation(object);
    }
}

void Lifecycle::componentAttached(GameObject& object, Component& component) {
    if (!object.inScene_) return;
    if (batchDepth_ > 0) {
        queueInBatch(object);
    } else if (object.activeInHierarchy_ && !object.destroying_) {
        // Only the new component comes to life; the others of the object may be in
        // the middle of their own hooks (a component added from an awake).
        awaken(component);
        updateComponentActivation(component);
    }
}

void Lifecycle::refreshActivation(GameObject& object) {
    // Inside a batch (a scene builder, a spawn) activation changes wait for its end,
    // so no awake runs before the whole batch exists.
    if (batchDepth_ > 0) {
        queueInBatch(object);
        return;
    }
    Transform* parent = object.transform_.parent();
    bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    bool was = object.activeInHierarchy_;
    bool now = object.activeSelf_ && parentActive && !object.template_;
    object.activeInHierarchy_ = now;

    // Index loop: hooks may add components to this object. The object's state is
    // read again each time: a hook may deactivate or re-parent it.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (object.activeInHierarchy_) awaken(c);
        updateComponentActivation(c);
    }
    if (was && !object.activeInHierarchy_) {
        for (const auto& c : object.components_) sequencer_.stopAll(*c);
    }
    // The children as they are now (hooks may re-parent), kept on a stack shared by
    // the nested walks: each walk pushes its own above the others' and takes them off
    // when it returns.
    const std::vector<Transform*>& children = object.transform_.children_;
    const std::size_t first = childStack_.size();
    const std::size_t count = children.size();
    childStack_.insert(childStack_.end(), children.begin(), children.end());
    struct Pop {
        std::vector<Transform*>& stack;
        std::size_t size;
        ~Pop() { stack.resize(size); }
    } pop{childStack_, first};
    for (std::size_t i = first; i < first + count; ++i)
        refreshActivation(childStack_[i]->gameObject());
}

void Lifecycle::awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.awaking_ = true;
    c.liveIndex_ = static_cast<std::uint32_t>(live_.size());
    live_.push_back(&c);
    c.hooks_ = c.frameHooks();
    for (std::size_t h = 0; h < kHookCount; ++h) {
        if ((c.hooks_ & Component::bit(static_cast<FrameHook>(h))) == 0) continue;
        HookList& list = hooked_[h];
        c.hookIndex_[h] = static_cast<std::uint32_t>(list.listed.size());
        list.listed.push_back(&c);
        list.running.push_back(nullptr);
    }
    callHook(log_, c, "awake", [&] { c.awake(); });
    c.awaking_ = false;
}

void Lifecycle::updateComponentActivation(Component& c) {
    if (c.awaking_) return;  // its awake() is still running; enabled right after
    bool desired = c.enabled_ && c.awoken_ && !c.destroyed_ && c.object_->activeInHierarchy_;
    if (desired == c.activeAndEnabled_) return;
    c.activeAndEnabled_ = desired;
    syncHookEntries(c);
    if (desired) {
        callHook(log_, c, "onEnable", [&] { c.onEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    } else {
        callHook(log_, c, "onDisable", [&] { c.onDisable(); });
    }
}

void Lifecycle::endBatch() {
    if (--batchDepth_ > 0) return;
    // The list taken out (hooks may start batches of their own), its memory handed
    // back afterwards for the next batch.
    std::vector<Ref<GameObject>> objects;
    objects.swap(batchObjects_);
    // The whole batch is active before the first awake, so that its components can
    // find each other there (parents come before their children in the list). An
    // object listed again is refreshed once, where it is first listed: its later
    // places are emptied here, before any hook runs.
    const std::uint64_t mark = ++batchEnds_;
    for (auto& ref : objects) {
        GameObject* object = ref.get();
        if (object == nullptr) continue;
        if (object->inScene_ && !object->activeInHierarchy_) {
            Transform* parent = object->transform_.parent();
            object->activeInHierarchy_ =
                object->activeSelf_ && !object->template_ &&
                (parent == nullptr || parent->gameObject().activeInHierarchy_);
        }
        if (object->batchMark_ == mark) {
            ref.reset();
        } else {
            object->batchMark_ = mark;
        }
    }
    for (auto& ref : objects) {
        if (GameObject* object = ref.get()) refreshActivation(*object);
    }
    objects.clear();
    if (batchObjects_.empty() && objects.capacity() > batchObjects_.capacity())
        batchObjects_.swap(objects);
}

// ---------------------------------------------------------------- the frame

void Lifecycle::runStarts() {
    // Components that come to life during these hooks start in the next frame.
    std::vector<Ref<Component>> queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->activeAndEnabled_ || c->destroyed_) continue;
        c->started_ = true;
        syncHookEntries(*c);
        callHook(log_, *c, "start", [&] { c->start(); });
    }
}

template <Lifecycle::FrameHook hook>
void Lifecycle::runHook() {
    constexpr auto h = static_cast<std::size_t>(hook);
    HookList& list = hooked_[h];
    std::vector<Component*>& running = list.running;
    // Components with the same frame hooks lie in the engine's pool in creation
    // order, as the entries do (component_pool.h), so the walk reads memory front to
    // back. It asks for no memory ahead: measured, the processor's own prefetching and
    // its running ahead past the predicted calls leave nothing for software prefetches
    // to hide, even for 100,000 components in the mixed order of reused blocks, and in
    // a list that fits the caches they cost a tenth of the walk.
    //
    // By index: hooks may bring components to life (appended while the walk goes on,
    // so it reads the list's end and its memory again after each call). The
    // walk is one guarded call that stops at a throwing hook; the error names the
    // component at `i` (from the full list: the hook may have disabled it before
    // throwing) and the walk resumes after it. The walk counts in `at` (kept
    // in a register) and writes `i` only before a call, so no entry waits on memory
    // written by the one before.
    std::size_t i = 0;
    bool done = false;
    while (!done) {
        done = callHook(log_, list.listed, i, kHookNames[h], [&] {
            for (std::size_t at = i; at < running.size(); ++at) {
                Component* c = running[at];
                if (c == nullptr) continue;
                i = at;
                if constexpr (hook == FrameHook::FixedUpdate) {
                    c->fixedUpdate();
                } else if constexpr (hook == FrameHook::Update) {
                    c->update();
                } else if constexpr (hook == FrameHook::LateUpdate) {
                    c->lateUpdate();
                } else {
                    c->onGui();
                }
            }
        });
        ++i;
    }
}

void Lifecycle::fixedUpdate() {
    runHook<FrameHook::FixedUpdate>();
}

void Lifecycle::update() {
    runHook<FrameHook::Update>();
}

void Lifecycle::lateUpdate() {
    runHook<FrameHook::LateUpdate>();
}

void Lifecycle::gui() {
    runHook<FrameHook::Gui>();
}

void Lifecycle::notifyFocus(bool focused) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c == nullptr || !c->activeAndEnabled_) continue;
        callHook(log_, *c, "onApplicationFocus", [&] { c->onApplicationFocus(focused); });
    }
}

void Lifecycle::notifyPause(bool paused) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c == nullptr || !c->activeAndEnabled_) continue;
        callHook(log_, *c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

void Lifecycle::deliverCollision(GameObject& target, const Collision& collision) {
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        std::shared_ptr<Component> c = target.components_[i];
        if (c->destroyed_ || !c->awoken_) continue;
        callHook(log_, *c, "onCollisionEnter", [&] { c->onCollisionEnter(collision); });
    }
}

// ---------------------------------------------------------------- teardown

void Lifecycle::destroyLater(GameObject& object) {
    if (object.destroying_ || !object.inScene_) return;
    // Every marked descendant is queued after its parent: one moved out of the tree
    // before the end of the frame still goes, and the others are skipped as done.
    forEachInTree(object, [&](GameObject& o) {
        o.destroying_ = true;
        destroyQueue_.emplace_back(&o);
    });
}

void Lifecycle::destroyLater(Component& component) {
    if (component.destroyed_) return;
    componentDestroyQueue_.emplace_back(&component);
}

void Lifecycle::disable(Component& c) {
    if (!c.activeAndEnabled_) return;
    c.activeAndEnabled_ = false;
    syncHookEntries(c);
    callHook(log_, c, "onDisable", [&] { c.onDisable(); });
}

void Lifecycle::finish(Component& c) {
    if (c.destroyed_) return;
    if (c.awoken_) callHook(log_, c, "onDestroy", [&] { c.onDestroy(); });
    for (EngineSystem* s : systems_) s->onComponentDestroyed(c);
    sequencer_.stopAll(c);
    sequencer_.cancelSchedules(c);
    if (listed(c)) {
        live_[c.liveIndex_] = nullptr;
        for (std::size_t h = 0; h < kHookCount; ++h) {
            if ((c.hooks_ & Component::bit(static_cast<FrameHook>(h))) != 0) {
                hooked_[h].listed[c.hookIndex_[h]] = nullptr;
                hooked_[h].running[c.hookIndex_[h]] = nullptr;
            }
        }
        hasHoles_ = true;
    }
    if (c.object_ != nullptr) types_.finished(*c.object_, c);
    c.destroyed_ = true;
}

bool Lifecycle::listed(const Component& c) const {
    return c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c;
}

void Lifecycle::syncHookEntries(Component& c) {
    if (!listed(c)) return;
    const bool runs = c.started_ && c.activeAndEnabled_;
    for (std::size_t h = 0; h < kHookCount; ++h) {
        if ((c.hooks_ & Component::bit(static_cast<FrameHook>(h))) != 0)
            hooked_[h].running[c.hookIndex_[h]] = runs ? &c : nullptr;
    }
}

void Lifecycle::destroyTree(GameObject& root) {
    std::vector<GameObject*> tree;
    forEachInTree(root, [&](GameObject& o) { tree.push_back(&o); });
    // Index loops holding each component: hooks may add components to these objects.
    for (GameObject* o : tree) {
        o->destroying_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            std::shared_ptr<Component> c = o->components_[i];
            disable(*c);
        }
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            std::shared_ptr<Component> c = o->components_[i];
            finish(*c);
        }
        o->activeInHierarchy_ = false;
        o->inScene_ = false;
    }
    if (Transform* parent = root.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
        root.transform_.parent_ = nullptr;
    }
}

bool Lifecycle::processDestroyQueue() {
    bool removedObjects = false;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (c == nullptr || c->destroyed_ || c->object_ == nullptr) continue;
            disable(*c);
            finish(*c);
            std::erase_if(c->object_->components_, [&](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (o != nullptr && o->inScene_) {
                destroyTree(*o);
                removedObjects = true;
            }
        }
    }
    return removedObjects;
}

void Lifecycle::compact() {
    if (!hasHoles_) return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i)
        live_[i]->liveIndex_ = static_cast<std::uint32_t>(i);
    for (std::size_t h = 0; h < kHookCount; ++h) {
        // Both vectors in step: a place is dropped where the full list's is empty.
        HookList& list = hooked_[h];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.listed.size(); ++i) {
            Component* c = list.listed[i];
            if (c == nullptr) continue;
            c->hookIndex_[h] = static_cast<std::uint32_t>(kept);
            list.listed[kept] = c;
            list.running[kept] = list.running[i];
            ++kept;
        }
        list.listed.resize(kept);
        list.running.resize(kept);
    }
    hasHoles_ = false;
}

void Lifecycle::clear() {
    live_.clear();
    for (auto& list : hooked_) {
        list.listed.clear();
        list.running.clear();
    }
    hasHoles_ = false;
}

}  // namespace engine
