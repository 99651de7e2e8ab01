#pragma once
// The game's scenes in build order: 0 "Startup", 1 "Menu", 2 "Level1", 3 "Level2",
// 4 "Level3", 5 "Game" (the sandbox). The executable starts in build index 0.

namespace engine {
class Engine;
}

void registerGameScenes(engine::Engine& engine);
