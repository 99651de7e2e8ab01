#include "engine/scene/engine.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/gui/headless_gui.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/ref_remapper.h"
#include "engine/time/sequencer.h"

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;

// Calls `visit` on `object` and then on every descendant, depth first.
template <class F>
void forEachInTree(GameObject& object, const F& visit) {
    visit(object);
    for (Transform* child : object.transform().children())
        forEachInTree(child->gameObject(), visit);
}
}  // namespace

Engine::Engine(EngineOptions options, Backends backends)
    : options_(std::move(options)),
      backends_(std::move(backends)),
      sequencer_(std::make_unique<Sequencer>(*this)),
      scenes_(*this) {
    log_.setEcho(options_.echoLog);
    if (options_.logFile) log_.openFile(*options_.logFile);
    if (!backends_.clock) backends_.clock = std::make_unique<SimulatedClock>();
    if (!backends_.gui) backends_.gui = std::make_unique<HeadlessGui>();

    app_.isEditor = options_.editor;
    app_.platform = options_.editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer;
    app_.headless = options_.headless;
    app_.systemLanguage = systemLanguageFromEnvironment();
    screen_.width = options_.width;
    screen_.height = options_.height;

    resources_ =
        Resources(options_.resourceRoots.empty() ? Resources::defaultRoots("/proc/self/exe")
                                                 : options_.resourceRoots);

    if (options_.dataDirectory) {
        std::error_code ec;
        std::filesystem::create_directories(*options_.dataDirectory, ec);
        if (ec) {
            log_.error("Cannot create the data directory " + options_.dataDirectory->string() +
                       ": " + ec.message() + "; preferences are kept in memory only.");
            prefs_ = std::make_unique<PreferenceStore>(log_);
        } else {
            prefs_ =
                std::make_unique<PreferenceStore>(log_, *options_.dataDirectory / "prefs.json");
        }
    } else {
        prefs_ = std::make_unique<PreferenceStore>(log_);
    }
}

Engine::~Engine() {
    savePreferences();
    // Destroy every object (persistent ones too) while the systems still exist.
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform_.parent() == nullptr) roots.push_back(object.get());
    }
    for (GameObject* root : roots) destroyNow(*root);
    std::erase_if(objects_, [](const auto& o) { return !o->inScene_; });
    objects_.clear();
    live_.clear();
    sequencer_.reset();
    systemOrder_.clear();
    systems_.clear();
}

// ---------------------------------------------------------------- objects

void Engine::registerObject(std::shared_ptr<GameObject> object) {
    object->serial_ = nextSerial_++;
    object->inScene_ = true;
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (batchDepth_ > 0) {
        batchObjects_.emplace_back(&ref);
    } else {
        refreshActivation(ref);
    }
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    if (parent != nullptr) {
        object->template_ = parent->template_;
        object->transform_.setParent(&parent->transform_, false);
    }
    GameObject& ref = *object;
    registerObject(std::move(object));
    return ref;
}

GameObject& Engine::createTemplate(std::string name) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    object->template_ = true;
    GameObject& ref = *object;
    registerObject(std::move(object));
    return ref;
}

namespace {
struct CopyContext {
    RefRemapper remap;
    std::vector<Component*> copies;
};
}  // namespace

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    GameObject* root = nullptr;
    batch([&] {
        CopyContext context;
        // The copies made so far: placed inside the original (under itself or one of
        // its descendants) the copy would otherwise be copied into itself, endlessly.
        std::unordered_set<const GameObject*> made;
        std::function<GameObject&(const GameObject&, GameObject*)> copyTree =
            [&](const GameObject& source, GameObject* newParent) -> GameObject& {
            const std::vector<Transform*> children = source.transform_.children_;
            auto object = std::make_shared<GameObject>(*this, source.name_);
            object->tag_ = source.tag_;
            object->layer_ = source.layer_;
            object->activeSelf_ = source.activeSelf_;
            object->transform_.localPosition_ = source.transform_.localPosition_;
            object->transform_.localRotation_ = source.transform_.localRotation_;
            object->transform_.localScale_ = source.transform_.localScale_;
            if (newParent != nullptr) {
                object->template_ = newParent->template_;
                object->transform_.setParent(&newParent->transform_, false);
            }
            GameObject& copy = *object;
            made.insert(&copy);
            registerObject(std::move(object));
            context.remap.add(&source, &copy);
            for (const auto& component : source.components_) {
                if (component->destroyed_) continue;
                std::shared_ptr<Component> clone = component->clone();
                context.remap.add(component.get(), clone.get());
                context.copies.push_back(clone.get());
                attachComponent(copy, std::move(clone));
            }
            for (Transform* child : children) {
                if (made.count(&child->gameObject()) == 0) copyTree(child->gameObject(), &copy);
            }
            return copy;
        };
        root = &copyTree(original, parent);
        root->name_ = original.name_ + "(Clone)";
        for (Component* copy : context.copies) copy->remapRefs(context.remap);
    });
    return *root;
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                GameObject* parent) {
    GameObject* root = nullptr;
    batch([&] {
        root = &instantiate(original, parent);
        root->transform_.setPositionAndRotation(position, rotation);
    });
    return *root;
}

void Engine::destroy(GameObject& object) {
    if (object.destroying_ || !object.inScene_) return;
    // Every marked descendant is queued after its parent: one moved out of the tree
    // before the end of the frame still goes, and the others are skipped as done.
    forEachInTree(object, [&](GameObject& o) {
        o.destroying_ = true;
        destroyQueue_.emplace_back(&o);
    });
}

void Engine::destroy(Component& component) {
    if (component.destroyed_) return;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform_.root().gameObject();
    forEachInTree(root, [](GameObject& o) { o.persistent_ = true; });
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy_ && !object->destroying_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* Engine::findIncludingInactive(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->template_ && !object->destroying_ && object->name_ == name)
            return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->activeInHierarchy_ && !object->destroying_ && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

std::vector<GameObject*> Engine::sceneObjects() const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (!object->template_ && !object->destroying_) found.push_back(object.get());
    }
    return found;
}

// ---------------------------------------------------------------- lifecycle

void Engine::attachComponent(GameObject& object, std::shared_ptr<Component> component) {
    component->object_ = &object;
    Component& ref = *component;
    object.components_.push_back(std::move(component));
    if (!object.inScene_) return;
    if (batchDepth_ > 0) {
        batchObjects_.emplace_back(&object);
    } else if (object.activeInHierarchy_ && !object.destroying_) {
        // Only the new component comes to life; the others of the object may be in
        // the middle of their own hooks (a component added from an awake).
        awaken(ref);
        updateComponentActivation(ref);
    }
}

void Engine::refreshActivation(GameObject& object) {
    // Inside a batch (a scene builder, a spawn) activation changes wait for its end,
    // so no awake runs before the whole batch exists.
    if (batchDepth_ > 0) {
        batchObjects_.emplace_back(&object);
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
        for (const auto& c : object.components_) sequencer_->stopAll(*c);
    }
    // Copy: hooks may re-parent.
    std::vector<Transform*> children = object.transform_.children_;
    for (Transform* child : children) refreshActivation(child->gameObject());
}

void Engine::awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.awaking_ = true;
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    try {
        c.awake();
    } catch (const std::exception& e) {
        reportHookError(c, "awake", &e);
    } catch (...) {
        reportHookError(c, "awake", nullptr);
    }
    c.awaking_ = false;
}

void Engine::updateComponentActivation(Component& c) {
    if (c.awaking_) return;  // its awake() is still running; enabled right after
    bool desired = c.enabled_ && c.awoken_ && !c.destroyed_ && c.object_->activeInHierarchy_;
    if (desired == c.activeAndEnabled_) return;
    c.activeAndEnabled_ = desired;
    try {
        if (desired) {
            c.onEnable();
        } else {
            c.onDisable();
        }
    } catch (const std::exception& e) {
        reportHookError(c, desired ? "onEnable" : "onDisable", &e);
    } catch (...) {
        reportHookError(c, desired ? "onEnable" : "onDisable", nullptr);
    }
    if (desired) queueStart(c);
}

void Engine::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void Engine::beginBatch() {
    ++batchDepth_;
}

void Engine::endBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Ref<GameObject>> objects = std::move(batchObjects_);
    batchObjects_.clear();
    // The whole batch is active before the first awake, so that its components can
    // find each other there (parents come before their children in the list).
    for (auto& ref : objects) {
        GameObject* object = ref.get();
        if (object == nullptr || !object->inScene_ || object->activeInHierarchy_) continue;
        Transform* parent = object->transform_.parent();
        object->activeInHierarchy_ = object->activeSelf_ && !object->template_ &&
                                     (parent == nullptr || parent->gameObject().activeInHierarchy_);
    }
    std::unordered_set<GameObject*> seen;
    for (auto& ref : objects) {
        GameObject* object = ref.get();
        if (object == nullptr || !seen.insert(object).second) continue;
        refreshActivation(*object);
    }
}

void Engine::runStarts() {
    // Components that come to life during these hooks start in the next frame.
    std::vector<Ref<Component>> queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->activeAndEnabled_ || c->destroyed_) continue;
        c->started_ = true;
        try {
            c->start();
        } catch (const std::exception& e) {
            reportHookError(*c, "start", &e);
        } catch (...) {
            reportHookError(*c, "start", nullptr);
        }
    }
}

template <class F>
void Engine::forEachLive(F&& call) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c == nullptr || !c->started_ || !c->activeAndEnabled_) continue;
        call(*c);
    }
}

void Engine::reportHookError(const Component& component, const char* hook,
                             const std::exception* e) {
    log_.error(std::string("Exception in ") + hook + " of '" + component.objectName() +
               "': " + (e != nullptr ? e->what() : "unknown error"));
}

#define ENGINE_CALL_HOOK(component, hookName, ...)            \
    do {                                                      \
        try {                                                 \
            (component).hookName(__VA_ARGS__);                \
        } catch (const std::exception& e) {                   \
            reportHookError((component), #hookName, &e);      \
        } catch (...) {                                       \
            reportHookError((component), #hookName, nullptr); \
        }                                                     \
    } while (false)

void Engine::destroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    forEachInTree(object, [&](GameObject& o) { tree.push_back(&o); });
    // Index loops holding each component: hooks may add components to these objects.
    for (GameObject* o : tree) {
        o->destroying_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            std::shared_ptr<Component> c = o->components_[i];
            if (c->activeAndEnabled_) {
                c->activeAndEnabled_ = false;
                ENGINE_CALL_HOOK(*c, onDisable);
            }
        }
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            std::shared_ptr<Component> c = o->components_[i];
            if (c->destroyed_) continue;
            if (c->awoken_) ENGINE_CALL_HOOK(*c, onDestroy);
            for (EngineSystem* s : systemOrder_) s->onComponentDestroyed(*c);
            sequencer_->stopAll(*c);
            sequencer_->cancelSchedules(*c);
            if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c.get()) {
                live_[c->liveIndex_] = nullptr;
                liveHasHoles_ = true;
            }
            c->destroyed_ = true;
        }
        o->activeInHierarchy_ = false;
        o->inScene_ = false;
    }
    if (Transform* parent = object.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform_));
        object.transform_.parent_ = nullptr;
    }
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroyed_ || c.object_ == nullptr) return;
    if (c.activeAndEnabled_) {
        c.activeAndEnabled_ = false;
        ENGINE_CALL_HOOK(c, onDisable);
    }
    if (c.awoken_) ENGINE_CALL_HOOK(c, onDestroy);
    for (EngineSystem* s : systemOrder_) s->onComponentDestroyed(c);
    sequencer_->stopAll(c);
    sequencer_->cancelSchedules(c);
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
        live_[c.liveIndex_] = nullptr;
        liveHasHoles_ = true;
    }
    c.destroyed_ = true;
    auto& list = c.object_->components_;
    std::erase_if(list, [&](const auto& p) { return p.get() == &c; });
}

void Engine::processDestroyQueue() {
    bool removedObjects = false;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.get()) destroyComponentNow(*c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (o != nullptr && o->inScene_) {
                destroyNow(*o);
                removedObjects = true;
            }
        }
    }
    if (removedObjects) {
        for (EngineSystem* s : systemOrder_) s->afterDestroySweep();
        std::erase_if(objects_, [](const auto& o) { return !o->inScene_; });
    }
}

void Engine::compactComponents() {
    if (!liveHasHoles_) return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    liveHasHoles_ = false;
}

void Engine::destroyAllSceneObjects() {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform_.parent() == nullptr && !object->persistent_ && object->inScene_) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) destroyNow(*root);
    for (EngineSystem* s : systemOrder_) s->afterDestroySweep();
    std::erase_if(objects_, [](const auto& o) { return !o->inScene_; });
    // Requests made by the unload's own hooks (say, on a persistent object) stay
    // queued; entries for objects destroyed here are skipped when processed.
    compactComponents();
}

void Engine::deliverCollision(GameObject& target, const Collision& collision) {
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        std::shared_ptr<Component> c = target.components_[i];
        if (c->destroyed_ || !c->awoken_) continue;
        ENGINE_CALL_HOOK(*c, onCollisionEnter, collision);
    }
}

// ---------------------------------------------------------------- messages

bool Engine::sendMessage(std::string_view objectName, std::string_view method,
                         const std::string& argument) {
    GameObject* object = find(objectName);
    if (object == nullptr) {
        log_.error("SendMessage: no active object named '" + std::string(objectName) + "' for " +
                   std::string(method) + ".");
        return false;
    }
    bool handled = false;
    bool failed = false;
    auto components = object->components_;
    for (const auto& c : components) {
        if (c->destroyed_ || !c->awoken_) continue;
        try {
            handled = c->onMessage(method, argument) || handled;
        } catch (const std::exception& e) {
            failed = true;
            handled = true;
            log_.error("Exception in " + std::string(objectName) + "." + std::string(method) +
                       "(\"" + argument + "\"): " + e.what());
        } catch (...) {
            failed = true;
            handled = true;
            log_.error("Exception in " + std::string(objectName) + "." + std::string(method) +
                       "(\"" + argument + "\"): unknown error");
        }
    }
    if (!handled) {
        log_.error("SendMessage " + std::string(method) + " has no receiver on '" +
                   std::string(objectName) + "'.");
    }
    return handled && !failed;
}

void Engine::notifyFocus(bool focused) {
    app_.focused = focused;
    if (!focused) input_.releaseAll();
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c == nullptr || !c->activeAndEnabled_) continue;
        ENGINE_CALL_HOOK(*c, onApplicationFocus, focused);
    }
}

void Engine::notifyPause(bool paused) {
    app_.paused = paused;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c == nullptr || !c->activeAndEnabled_) continue;
        ENGINE_CALL_HOOK(*c, onApplicationPause, paused);
    }
}

// ---------------------------------------------------------------- frame loop

void Engine::step() {
    double realDelta = backends_.clock->beginFrame();
    if (backends_.display) backends_.display->pollEvents(*this);
    input_.beginFrame(static_cast<float>(realDelta));

    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    time_.realtimeSinceStartup = backends_.clock->now();
    time_.unscaledTime = time_.realtimeSinceStartup;
    float scaled =
        std::min(static_cast<float>(realDelta), time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;

    // Fixed steps in scaled time.
    fixedAccumulator_ += scaled;
    int steps = 0;
    const double fixed = time_.fixedDeltaTime;
    while (fixed > 0 && fixedAccumulator_ + 1e-9 >= fixed && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        for (std::size_t i = 0; i < systemOrder_.size(); ++i)
            systemOrder_[i]->fixedStep(time_.fixedDeltaTime);
        forEachLive([this](Component& c) { ENGINE_CALL_HOOK(c, fixedUpdate); });
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
    time_.inFixedStep = false;
    time_.deltaTime = scaled;

    runStarts();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->update();
    forEachLive([this](Component& c) { ENGINE_CALL_HOOK(c, update); });
    sequencer_->step();
    forEachLive([this](Component& c) { ENGINE_CALL_HOOK(c, lateUpdate); });
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->lateUpdate();

    if (backends_.render) backends_.render->render(*this);
    backends_.gui->beginPass(input_, time_.frameCount);
    forEachLive([this](Component& c) { ENGINE_CALL_HOOK(c, onGui); });
    backends_.gui->endPass();
    if (backends_.audio) backends_.audio->update(*this);
    if (backends_.display) backends_.display->present(*this);

    processDestroyQueue();
    compactComponents();
    scenes_.endOfFrame();
    processDestroyQueue();
    compactComponents();
    savePreferences();
}

void Engine::run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while (!quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        step();
        ++frames;
    }
}

bool Engine::quitRequested() const {
    return app_.quitRequested() || (backends_.display && backends_.display->closeRequested());
}

void Engine::savePreferences() {
    if (prefs_ && prefs_->dirty()) prefs_->save();
}

}  // namespace engine
