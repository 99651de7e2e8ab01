#pragma once
// Moving a benchmark's engine on by whole frames, and loading a scene the way the
// benchmarks start from one: the frame that builds it and two more for its start hooks
// and first physics steps to settle.

#include <string>

#include "engine/scene/engine.h"

namespace benchsupport {

inline void frames(engine::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.step();
}

inline void load(engine::Engine& engine, const std::string& scene) {
    engine.scenes().loadScene(scene);
    frames(engine, 3);
}

}  // namespace benchsupport
