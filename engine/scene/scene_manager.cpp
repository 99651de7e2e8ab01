/*
 * Keeps the scene list and at most one pending load, carried out at the end of a frame. The load
 * calls check the scene and store a request; endOfFrame then either advances a background load's
 * progress or activates the scene, which destroys the old objects and runs the builder inside one
 * engine batch. A later request replaces the pending one, so the last one made before activation
 * wins.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace engine {

namespace {
// A background load climbs to 0.9 over three frames.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

void SceneManager::add(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

// Names may repeat: the first one added is found, and later ones are reached by index only.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& SceneManager::nameAt(int buildIndex) const {
    static const std::string none;
    if (buildIndex < 0 || buildIndex >= sceneCount()) return none;
    return scenes_[static_cast<std::size_t>(buildIndex)].name;
}

bool SceneManager::request(int index, std::shared_ptr<AsyncOperation> operation) {
    if (index < 0 || index >= sceneCount()) return false;
    // The load being replaced will not activate, so its operation is marked done to release a
    // caller waiting on isDone; its progress stays where it was.
    if (pending_ && pending_->operation) pending_->operation->isDone = true;
    pending_ = Pending{index, std::move(operation)};
    return true;
}

bool SceneManager::loadScene(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_.log().error("Scene '" + std::string(name) + "' is not in the scene list.");
        return false;
    }
    return request(index, nullptr);
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        engine_.log().error("Scene with build index " + std::to_string(buildIndex) +
                            " is not in the scene list.");
        return false;
    }
    return request(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_.log().error("Scene '" + std::string(name) + "' is not in the scene list.");
        return nullptr;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        engine_.log().error("Scene with build index " + std::to_string(buildIndex) +
                            " is not in the scene list.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    request(buildIndex, operation);
    return operation;
}

void SceneManager::endOfFrame() {
    if (!pending_) return;
    if (auto& op = pending_->operation) {
        if (op->progress < kHeldProgress) {
            // Successive calls give 0.3, 0.6 and 0.9, with min capping the last sum at
            // kHeldProgress; the fourth call is the first that can activate.
            op->progress = std::min(kHeldProgress, op->progress + kProgressPerFrame);
            return;
        }
        if (!op->allowSceneActivation) return;
    }
    // Emptied before activating, so a load requested while the builder runs is kept for the next
    // endOfFrame.
    Pending pending = std::move(*pending_);
    pending_.reset();
    activate(pending.index);
    if (pending.operation) {
        pending.operation->progress = 1.0f;
        pending.operation->isDone = true;
    }
}

void SceneManager::activate(int index) {
    engine_.destroyAllSceneObjects();
    const Scene& scene = scenes_[static_cast<std::size_t>(index)];
    // Set before the builder runs, so it already sees the new scene as active; both values stay if
    // it throws.
    activeName_ = scene.name;
    activeIndex_ = index;
    try {
        engine_.batch([&] { scene.builder(engine_); });
    } catch (const std::exception& e) {
        engine_.log().error("Building scene '" + scene.name + "' failed: " + e.what());
    }
}

}  // namespace engine
