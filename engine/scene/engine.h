#pragma once
// The engine: one per run. It owns the scene objects, the frame loop and every
// module (time, input, application state, preferences, resources, interface, GUI,
// audio state, scenes, systems). Components reach it with Component::engine().
//
//   engine::Engine engine(options);           // headless unless given back-ends
//   engine.scenes().add("Menu", buildMenu);
//   engine.scenes().loadScene("Menu");
//   while (!engine.quitRequested()) engine.step();
//
// Frame order: collect input; fixed steps (physics, contact hooks) as many as the
// scaled time asks; first-enable (start) hooks of new components; tasks posted to the
// main thread since the last frame; systems' and components' per-frame updates;
// timed sequences and scheduled calls whose wait is over; after-updates; render; GUI
// passes; end of frame: deferred destruction, then a pending scene change, then the
// preference store is saved if it changed.
//
// Errors thrown by component hooks, routines and message handlers become error lines
// in the log; the engine keeps running.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/backends.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/frame_ptr.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace engine {

class Lifecycle;
class MainThreadTasks;
class PreferenceStore;
class Sequencer;

struct EngineOptions {
    bool headless = true;
    bool editor = false;
    // Where the preference store lives; empty: preferences are kept in memory only.
    std::optional<std::filesystem::path> dataDirectory;
    int width = 1280;
    int height = 720;
    // Resources folders; empty: Resources::defaultRoots of the running executable.
    std::vector<std::filesystem::path> resourceRoots;
    bool echoLog = true;
    // Standard error shows lines of this severity and above (Error: a quiet start).
    LogSeverity echoThreshold = LogSeverity::Info;
    std::optional<std::filesystem::path> logFile;
    LogFileStyle logFileStyle = LogFileStyle::Plain;
    // The product's name and version (Application::productName, ::version); with a
    // version the log's first line is "<name> <version>".
    std::string productName = "Boomtown";
    std::string version;
    // After each spawn, log an error for every component of the copy that still
    // points into the copied tree (a reference field forgotten by refField and
    // remapRefs; see copy_check.h). On in debug builds.
#ifdef NDEBUG
    bool checkCopies = false;
#else
    bool checkCopies = true;
#endif
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {}, Backends backends = Backends::headless());
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // ---- modules
    Log& log() { return log_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Application& app() { return app_; }
    Cursor& cursor() { return cursor_; }
    Screen& screen() { return screen_; }
    QualitySettings& quality() { return quality_; }
    PreferenceStore& prefs() { return *prefs_; }
    Resources& resources() { return resources_; }
    ImmediateGui& gui() { return *backends_.gui; }
    SceneManager& scenes() { return scenes_; }
    Clock& clock() { return *backends_.clock; }
    Backends& backends() { return backends_; }
    const EngineOptions& options() const { return options_; }

    // A per-engine system, created on first use as T(Engine&).
    template <class T>
    T& system() {
        auto& slot = systems_[&systemKey<T>];
        if (!slot) {
            slot = std::make_unique<T>(*this);
            systemOrder_.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* findSystem() const {
        auto it = systems_.find(&systemKey<T>);
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // ---- objects
    // A new active object at the top level, or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A template: kept outside the running scene (never updated), copied by
    // instantiate(). Templates are destroyed with the scene that made them.
    GameObject& createTemplate(std::string name);
    // A deep copy of `original` (a template or a scene object) with every component
    // and field value; Refs inside the copied tree point into the copy; the copy's
    // root is named after the original with "(Clone)" appended and placed at the
    // top level (or under `parent`), keeping the original's local transform.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);
    // Deferred to the end of the frame; children go with their parent.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // The object's root survives scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // The first active object with that name, or nullptr; valid for this frame (keep
    // a Ref for longer, see frame_ptr.h).
    FramePtr<GameObject> find(std::string_view name) const;
    // Like find, but also inactive objects (not templates).
    GameObject* findIncludingInactive(std::string_view name) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // The first active, enabled component of type T in the loaded scenes (objects in
    // creation order, each object's components in attach order); with
    // `includeInactive`, inactive objects and disabled components count too. Reads the
    // list of T's (component_types.h), not every object.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        const auto& entries = types_->listOf<T>();
        std::size_t read = 0;
        T* found = nullptr;
        for (const ComponentTypes::Entry& e : entries) {
            ++read;
            Component* c = e.component;
            if (c == nullptr || c->destroyed_) continue;
            const GameObject& object = *c->object_;
            if (object.template_ || object.destroying_) continue;
            if (!includeInactive && (!object.activeInHierarchy_ || !c->enabled_)) continue;
            found = ComponentTypes::as<T>(c);
            break;
        }
        types_->countVisits(read);
        return found;
    }
    // Every component of type T, inactive ones too when asked (never templates), in
    // the same order.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        const auto& entries = types_->listOf<T>();
        std::vector<T*> found;
        for (const ComponentTypes::Entry& e : entries) {
            Component* c = e.component;
            if (c == nullptr || c->destroyed_) continue;
            const GameObject& object = *c->object_;
            if (object.template_ || object.destroying_) continue;
            if (!includeInactive && !object.activeInHierarchy_) continue;
            found.push_back(ComponentTypes::as<T>(c));
        }
        types_->countVisits(entries.size());
        return found;
    }
    // Every component that is a T and not destroyed, templates and inactive objects
    // included, in the order above: for systems that apply filters of their own.
    template <class T>
    std::vector<T*> componentsOfType() const {
        const auto& entries = types_->listOf<T>();
        std::vector<T*> found;
        for (const ComponentTypes::Entry& e : entries) {
            if (e.component != nullptr && !e.component->destroyed_)
                found.push_back(ComponentTypes::as<T>(e.component));
        }
        types_->countVisits(entries.size());
        return found;
    }
    // Objects and list entries read by the scene queries (find, the queries by type,
    // sceneObjects) since the engine started: a frame's count says how much of the
    // scene its queries walked (component_types.h).
    std::uint64_t sceneQueryVisits() const { return types_->visits(); }
    // Every live scene object (templates excluded), in creation order.
    std::vector<GameObject*> sceneObjects() const;
    std::size_t objectCount() const { return objects_.size(); }

    // Runs `build`, then the creation and enable hooks of everything it created, so
    // that components created together can find each other in awake(). Scene builders
    // and instantiate() run inside one. Nests.
    template <class F>
    void batch(F&& build) {
        beginBatch();
        try {
            build();
        } catch (...) {
            endBatch();
            throw;
        }
        endBatch();
    }

    // ---- named messages
    // Delivers `method(argument)` to the components of the active object `objectName`.
    // Unknown object or method, or an error thrown by the handler, is an error line.
    // Returns true when a component handled it without error.
    bool sendMessage(std::string_view objectName, std::string_view method,
                     const std::string& argument);

    // ---- application notifications (back-ends and scripts)
    void notifyFocus(bool focused);
    void notifyPause(bool paused);

    // ---- back to the main thread
    // Runs `task` on the main thread in the next frame, in posting order; safe from
    // any thread (see main_thread_tasks.h).
    void post(std::function<void()> task);

    // ---- the loop
    // Runs one frame.
    void step();
    void run(std::int64_t maxFrames = -1);
    bool quitRequested() const;
    void requestQuit() { app_.quit(); }
    // Saves the preference store if it changed (also done at the end of each frame
    // and when the engine is destroyed).
    void savePreferences();

    // ---- used by components and systems (not by game code)
    Sequencer& sequencer() { return *sequencer_; }
    // What type each component is, remembered (component_types.h).
    ComponentTypes& componentTypes() const { return *types_; }
    // The memory of this engine's components (component_pool.h).
    const ComponentPool& componentPool() const { return *componentPool_; }
    void destroyAllSceneObjects();  // scene unload: everything but persistent objects
    // Runs the contact-begin hook of every component of `target` (physics).
    void deliverCollision(GameObject& target, const Collision& collision);

  private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    template <class T>
    static inline const char systemKey = 0;

    void registerObject(std::shared_ptr<GameObject> object);
    // The copy of `source` (and its subtree) under `parent`, for instantiate().
    struct TreeCopy;
    GameObject& copyObject(const GameObject& source, GameObject* parent, TreeCopy& tree);
    void attachComponent(GameObject& object, std::shared_ptr<Component> component);
    void beginBatch();
    void endBatch();
    void endOfFrameCleanup();
    // Tears down every root for which `select` is true, with its subtree.
    template <class Select>
    void destroyRoots(Select&& select);

    // First: the components' memory outlives every object and module.
    ComponentPool::Owner componentPool_ = ComponentPool::create();
    EngineOptions options_;
    Log log_;
    Backends backends_;
    Time time_;
    Input input_;
    Application app_;
    Cursor cursor_;
    Screen screen_;
    QualitySettings quality_;
    Resources resources_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Sequencer> sequencer_;
    SceneManager scenes_;

    std::unordered_map<const void*, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::unique_ptr<ComponentTypes> types_ = std::make_unique<ComponentTypes>();
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<MainThreadTasks> posted_;

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::uint64_t nextSerial_ = 1;
    double fixedAccumulator_ = 0;
};

}  // namespace engine
