#pragma once
// The game's scenes in build order: 0 "Startup", 1 "Menu", then the levels of the
// content catalogue (game/flow/content_catalogue.h) in its order (shipped: 2 "Level1",
// 3 "Level2", 4 "Level3"), then "Game" (the sandbox). The executable starts in build
// index 0.

namespace engine {
class Engine;
}

void registerGameScenes(engine::Engine& engine);
