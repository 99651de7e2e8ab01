/*
 * Holds the game objects and drives the frame. registerObject() numbers objects and appends them
 * to objects_, so that list stays in creation order; components then go through attachComponent()
 * to the type lists and the lifecycle. destroy() queues a request, while the cleanup at the
 * frame's end and destroyRoots() have the lifecycle destroy objects, let the systems sweep and
 * drop from objects_ what left the scene. step() plays one frame in a fixed order: input and time,
 * fixed steps, starts, posted tasks, updates, drawing, sound, cleanup, scene change and saving.
 * run() repeats it until quit or a frame limit.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log_text.h"
#include "engine/core/logged_call.h"
#include "engine/gui/headless_gui.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/copy_check.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/main_thread_tasks.h"
#include "engine/scene/ref_remapper.h"
#include "engine/time/sequencer.h"

namespace engine {

namespace {
// Bounds the catching up after a slow frame: with fixed steps of 0.02 s, at most 0.16 s is
// simulated in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

// Calls `visit` on `object` and then on every descendant, depth first.
template <class F>
void forEachInTree(GameObject& object, const F& visit) {
    visit(object);
    for (Transform* child : object.transform().children())
        forEachInTree(child->gameObject(), visit);
}

bool notInScene(const std::shared_ptr<GameObject>& object) {
    return !object->isInScene();
}
}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// lifecycle_ is built from *sequencer_ and *types_, so both must be declared before it.
Engine::Engine(EngineOptions options, Backends backends)
    : options_(std::move(options)),
      backends_(std::move(backends)),
      sequencer_(std::make_unique<Sequencer>(log_, time_)),
      scenes_(*this),
      lifecycle_(std::make_unique<Lifecycle>(log_, *sequencer_, systemOrder_, *types_)),
      posted_(std::make_unique<MainThreadTasks>()) {
    log_.setEcho(options_.echoLog);
    log_.setEchoThreshold(options_.echoThreshold);
    if (options_.logFile) log_.openFile(*options_.logFile, options_.logFileStyle);
    if (!options_.version.empty()) log_.info(options_.productName + " " + options_.version);
    // step() uses the clock and the gui without a null check, so these two get defaults; display,
    // render and audio may stay null.
    if (!backends_.clock) backends_.clock = std::make_unique<SimulatedClock>();
    if (!backends_.gui) backends_.gui = std::make_unique<HeadlessGui>();

    app_.productName = options_.productName;
    app_.version = options_.version;
    app_.isEditor = options_.editor;
    app_.platform = options_.editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer;
    app_.headless = options_.headless;
    app_.systemLanguage = systemLanguageFromEnvironment();
    screen_.width = options_.width;
    screen_.height = options_.height;

    resources_ =
        Resources(options_.resourceRoots.empty() ? Resources::defaultRoots("/proc/self/exe")
                                                 : options_.resourceRoots);
    if (options_.resourceRoots.empty()) {
        const auto& roots = resources_.roots();
        if (roots.empty()) {
            log_.error(
                "No resources folder beside the executable or in ../share/boomtown; "
                "the game has no levels, settings or texts.");
        }
    }

    if (options_.dataDirectory) {
        std::error_code ec;
        // The error_code overload reports failure in `ec` instead of throwing, so a directory that
        // cannot be made costs the saved preferences, not the start. One that already exists is no
        // error.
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
    destroyRoots([](const GameObject&) { return true; });
    // The order matters from here: lifecycle_ was built from *sequencer_, so it is emptied first,
    // and systemOrder_ holds plain pointers to systems, so it goes before systems_.
    objects_.clear();
    lifecycle_->clear();
    sequencer_.reset();
    systemOrder_.clear();
    systems_.clear();
}

// ---------------------------------------------------------------- objects

void Engine::registerObject(std::shared_ptr<GameObject> object) {
    // ComponentTypes::attached() ignores objects outside the scene and sorts by serial_, so both
    // fields must be set before the first component is attached.
    object->serial_ = nextSerial_++;
    object->inScene_ = true;
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    lifecycle_->objectRegistered(ref);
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

// One copy of a tree (instantiate): the originals paired with their copies, the
// copied components in walk order, and the check of the copy.
struct Engine::TreeCopy {
    RefRemapper remap;
    std::vector<Component*> copies;
    CopyCheck check;
    // The copy of the tree's root, the first one made. Placed inside the original
    // (under itself or one of its descendants) it is the one copy that becomes a
    // child of an original object, and the walk skips it there: the tree is copied
    // as it was before, not into itself endlessly. Every other copy sits under a copy.
    const GameObject* root = nullptr;
};

namespace {
// Gives an upper bound: components already destroyed are counted, though copyObject() leaves them
// out. The numbers serve to reserve space.
void countTree(const GameObject& object, std::size_t& objects, std::size_t& components) {
    ++objects;
    components += object.components().size();
    for (const Transform* child : object.transform().children())
        countTree(child->gameObject(), objects, components);
}
}  // namespace

GameObject& Engine::copyObject(const GameObject& source, GameObject* parent, TreeCopy& tree) {
    const std::vector<Transform*>& children = source.transform_.children_;
    auto object = std::make_shared<GameObject>(*this, source.name_);
    // activeSelf_ is copied but activeInHierarchy_ is not, since that depends on the new parents.
    // persistent_ and destroying_ are not carried over either.
    object->tag_ = source.tag_;
    object->layer_ = source.layer_;
    object->activeSelf_ = source.activeSelf_;
    object->transform_.localPosition_ = source.transform_.localPosition_;
    object->transform_.localRotation_ = source.transform_.localRotation_;
    object->transform_.localScale_ = source.transform_.localScale_;
    object->transform_.children_.reserve(children.size());
    object->components_.reserve(source.components_.size());
    if (parent != nullptr) {
        // The flag follows the new parent, not the source: a template copied under a scene object
        // becomes part of the scene.
        object->template_ = parent->template_;
        // What setParent(parent, false) does for an object that is new: it has no
        // children (no cycle to refuse), no world pose to keep, and is not registered
        // yet (no activation to refresh).
        object->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&object->transform_);
    }
    GameObject& copy = *object;
    // Noted before the children are walked. Copying Tower under itself turns its children [Door]
    // into [Door, copy]; the walk then copies Door and skips the copy.
    if (tree.root == nullptr) tree.root = &copy;
    // Registered before its components are attached and its children copied, so serials follow the
    // walk: a parent first, then its subtrees.
    registerObject(std::move(object));
    tree.remap.add(&source, &copy);
    if (options_.checkCopies) tree.check.addOriginal(source);
    for (const auto& component : source.components_) {
        if (component->destroyed_) continue;
        std::shared_ptr<Component> clone = component->clone();
        tree.remap.add(component.get(), clone.get());
        tree.copies.push_back(clone.get());
        attachComponent(copy, std::move(clone));
    }
    // Only copies are added to while the walk goes on (and the root's copy, before
    // its parent's children are read), so the original's lists are read in place.
    for (Transform* child : children) {
        if (&child->gameObject() != tree.root) copyObject(child->gameObject(), &copy, tree);
    }
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    GameObject* root = nullptr;
    batch([&] {
        TreeCopy tree;
        // A template of many parts (a house): the tables sized once.
        std::size_t objects = 0, components = 0;
        countTree(original, objects, components);
        tree.remap.reserve(objects, components);
        tree.copies.reserve(components);
        // Asks for at least double the capacity, so a run of instantiations does not reallocate
        // the list each time. With 90 objects in a capacity of 100 and a tree of 20, the 10 free
        // places are too few and max(110, 200) = 200 are reserved.
        if (objects_.capacity() - objects_.size() < objects)
            objects_.reserve(std::max(objects_.size() + objects, 2 * objects_.capacity()));
        root = &copyObject(original, parent, tree);
        root->name_ = original.name_ + "(Clone)";
        tree.remap.sortForLookups();
        // Remapping waits until the whole tree is copied, because a component may refer to an
        // object later in the walk, which has no copy before that.
        for (Component* copy : tree.copies) {
            copy->remapRefFields(tree.remap);
            copy->remapRefs(tree.remap);
        }
        // Must follow the remapping, or references still waiting for it would be reported as
        // errors.
        if (options_.checkCopies) tree.check.report(log_, original.name_, tree.copies);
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
    // Put in a queue that endOfFrameCleanup() works off, so a component can ask for its own
    // object's destruction and still finish the running call.
    lifecycle_->destroyLater(object);
}

void Engine::destroy(Component& component) {
    lifecycle_->destroyLater(component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Called for a child, this still marks the whole tree from the root: destroyAllSceneObjects()
    // looks at the root's flag and keeps or destroys the tree as one.
    GameObject& root = object.transform_.root().gameObject();
    forEachInTree(root, [](GameObject& o) { o.persistent_ = true; });
}

FramePtr<GameObject> Engine::find(std::string_view name) const {
    std::size_t read = 0;
    for (const auto& object : objects_) {
        ++read;
        // With several matches the oldest object wins, as objects_ is in creation order. The visit
        // count covers the objects read up to that match.
        if (object->activeInHierarchy_ && !object->destroying_ && object->name_ == name) {
            types_->countVisits(read);
            return FramePtr<GameObject>(object.get());
        }
    }
    types_->countVisits(read);
    return nullptr;
}

GameObject* Engine::findIncludingInactive(std::string_view name) const {
    std::size_t read = 0;
    for (const auto& object : objects_) {
        ++read;
        if (!object->template_ && !object->destroying_ && object->name_ == name) {
            types_->countVisits(read);
            return object.get();
        }
    }
    types_->countVisits(read);
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->activeInHierarchy_ && !object->destroying_ && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    types_->countVisits(objects_.size());
    return found;
}

std::vector<GameObject*> Engine::sceneObjects() const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (!object->template_ && !object->destroying_) found.push_back(object.get());
    }
    types_->countVisits(objects_.size());
    return found;
}

// ---------------------------------------------------------------- lifecycle

void Engine::attachComponent(GameObject& object, std::shared_ptr<Component> component) {
    // The order matters: the component knows its object and is in the type lists before the
    // lifecycle hears of it, so a hook run from componentAttached() can already find it by type.
    component->object_ = &object;
    Component& ref = *component;
    object.components_.push_back(std::move(component));
    types_->attached(object, ref);
    lifecycle_->componentAttached(object, ref);
}

void Engine::beginBatch() {
    lifecycle_->beginBatch();
}

void Engine::endBatch() {
    lifecycle_->endBatch();
}

template <class Select>
void Engine::destroyRoots(Select&& select) {
    // Collected first, because hooks run during destruction may create objects, and growing
    // objects_ would break a loop over it. The pointers stay good, since objects_ holds the
    // objects until the erase below.
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform_.parent() == nullptr && object->inScene_ && select(*object))
            roots.push_back(object.get());
    }
    for (GameObject* root : roots) lifecycle_->destroyTree(*root);
    for (EngineSystem* s : systemOrder_) s->afterDestroySweep();
    std::erase_if(objects_, notInScene);
}

void Engine::destroyAllSceneObjects() {
    destroyRoots([](const GameObject& root) { return !root.persistent_; });
    // Requests made by the unload's own hooks (say, on a persistent object) stay
    // queued; entries for objects destroyed here are skipped when processed.
    lifecycle_->compact();
}

void Engine::deliverCollision(GameObject& target, const Collision& collision) {
    lifecycle_->deliverCollision(target, collision);
}

void Engine::endOfFrameCleanup() {
    if (lifecycle_->processDestroyQueue()) {
        for (EngineSystem* s : systemOrder_) s->afterDestroySweep();
        std::erase_if(objects_, notInScene);
    }
    lifecycle_->compact();
}

// ---------------------------------------------------------------- messages

bool Engine::sendMessage(std::string_view objectName, std::string_view method,
                         const std::string& argument) {
    GameObject* object = find(objectName);
    if (object == nullptr) {
        log_.error("SendMessage: no active object named '" + logEscaped(objectName) + "' for " +
                   logEscaped(method) + ".");
        return false;
    }
    bool handled = false;
    bool failed = false;
    // A copy of the list, so a handler that adds or removes components does not disturb the loop;
    // its shared pointers keep the listed components alive until the end.
    auto components = object->components_;
    auto describe = [&] {
        return "Exception in " + logEscaped(objectName) + "." + logEscaped(method) + "(" +
               logQuoted(argument) + ")";
    };
    for (const auto& c : components) {
        if (c->destroyed_ || !c->awoken_) continue;
        // onMessage() stands left of the ||, so it is called even when an earlier component has
        // handled the message.
        if (!callLogged(log_, describe,
                        [&] { handled = c->onMessage(method, argument) || handled; })) {
            // An exception counts as handled, so the missing receiver error is not logged as well,
            // but the result is still false.
            failed = true;
            handled = true;
        }
    }
    if (!handled) {
        log_.error("SendMessage " + logEscaped(method) + " has no receiver on '" +
                   logEscaped(objectName) + "'.");
    }
    return handled && !failed;
}

void Engine::notifyFocus(bool focused) {
    app_.focused = focused;
    if (!focused) input_.releaseAll();
    lifecycle_->notifyFocus(focused);
}

void Engine::notifyPause(bool paused) {
    app_.paused = paused;
    lifecycle_->notifyPause(paused);
}

// ---------------------------------------------------------------- frame loop

void Engine::post(std::function<void()> task) {
    posted_->post(std::move(task));
}

void Engine::step() {
    double realDelta = backends_.clock->beginFrame();
    if (backends_.display) backends_.display->pollEvents(*this);
    // A window asked to close ends the run at once: this frame is not played, so
    // closing never waits for a whole (slow) frame.
    if (backends_.display && backends_.display->closeRequested()) return;
    input_.beginFrame(static_cast<float>(realDelta));

    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    time_.realtimeSinceStartup = backends_.clock->now();
    time_.unscaledTime = time_.realtimeSinceStartup;
    // The cap comes before the scale: a frame of 0.5 s with maximumDeltaTime 0.1 and timeScale 2
    // advances game time by 0.2 s, while unscaledDeltaTime stays 0.5.
    float scaled =
        std::min(static_cast<float>(realDelta), time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;

    // Fixed steps in scaled time.
    fixedAccumulator_ += scaled;
    int steps = 0;
    const double fixed = time_.fixedDeltaTime;
    // The 1e-9 lets a step run when rounding leaves the sum a hair short. A fixedDeltaTime of zero
    // or less turns fixed steps off.
    while (fixed > 0 && fixedAccumulator_ + 1e-9 >= fixed && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        ++steps;
        time_.inFixedStep = true;
        // Code that reads deltaTime within a fixed step gets the step's length; the frame's value
        // is put back after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        // Indexed, with the size read again on each pass, so the loop survives a system list that
        // grows during the call.
        for (std::size_t i = 0; i < systemOrder_.size(); ++i)
            systemOrder_[i]->fixedStep(time_.fixedDeltaTime);
        lifecycle_->fixedUpdate();
    }
    // At the cap the remaining time is dropped, so one long frame does not burden the next ones:
    // 0.5 s in steps of 0.02 s runs 8 and forgets 0.34 s.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
    time_.inFixedStep = false;
    time_.deltaTime = scaled;

    lifecycle_->runStarts();
    posted_->runPosted(log_);
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->update();
    lifecycle_->update();
    // Runs between the two update passes, so lateUpdate() sees what the sequences changed this
    // frame.
    sequencer_->step();
    lifecycle_->lateUpdate();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->lateUpdate();

    if (backends_.render) backends_.render->render(*this);
    backends_.gui->beginPass(input_, time_.frameCount);
    lifecycle_->gui();
    backends_.gui->endPass();
    if (backends_.audio) backends_.audio->update(*this);
    if (backends_.display) backends_.display->present(*this);

    // Cleanup runs on both sides of the scene change: first for what this frame destroyed, then
    // for requests made during scenes_.endOfFrame(), which would otherwise wait another frame.
    endOfFrameCleanup();
    scenes_.endOfFrame();
    endOfFrameCleanup();
    savePreferences();
}

void Engine::run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    // A negative maxFrames means no limit, and 0 plays no frame. Quitting is checked before a
    // frame starts, so a request made during one takes effect after it.
    while (!quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        step();
        ++frames;
    }
}

bool Engine::quitRequested() const {
    return app_.quitRequested() || (backends_.display && backends_.display->closeRequested());
}

void Engine::savePreferences() {
    // step() calls this at the end of a played frame; the dirty() test keeps unchanged preferences
    // from being saved again.
    if (prefs_ && prefs_->dirty()) prefs_->save();
}

}  // namespace engine
