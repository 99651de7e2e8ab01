#pragma once
// The scene list: scenes have names and build indices (their order of adding). A
// scene is C++ builder code that creates its objects. Loading replaces the current
// scene at the end of the frame: its objects are destroyed (persistent ones survive)
// and their timed sequences and scheduled calls end; then the builder runs.
//
// A background load reports progress below 0.9 over a few frames and holds at 0.9
// while allowSceneActivation is false; once allowed, the scene replaces the current
// one at the end of that frame, progress becomes 1 and isDone true.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Adds a scene at the next build index.
    void add(std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // -1 when unknown.
    int buildIndexOf(std::string_view name) const;
    const std::string& nameAt(int buildIndex) const;

    // Requests a load at the end of this frame. An unknown scene is an error line
    // and nothing happens (false).
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Starts a background load; empty on an unknown scene (with an error line).
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    bool loadPending() const { return pending_.has_value(); }

    // Run by the engine at the end of each frame.
    void endOfFrame();

  private:
    struct Scene {
        std::string name;
        Builder builder;
    };
    struct Pending {
        int index;
        std::shared_ptr<AsyncOperation> operation;  // empty for a plain load
    };
    bool request(int index, std::shared_ptr<AsyncOperation> operation);
    void activate(int index);

    Engine& engine_;
    std::vector<Scene> scenes_;
    std::optional<Pending> pending_;
    std::string activeName_;
    int activeIndex_ = -1;
};

}  // namespace engine
