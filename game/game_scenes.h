#pragma once
// The game's scenes in build order; the first one is the scene the executable starts in.

namespace engine {
class Engine;
}

void registerGameScenes(engine::Engine& engine);
