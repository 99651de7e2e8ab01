/*
 * Registers each scene's name with the function that builds it. The order of the calls is the
 * build order, so a scene inserted between two others shifts the index of those after it.
 */
#include "game/game_scenes.h"

#include "engine/scene/engine.h"
#include "game/construction/sandbox_scene.h"
#include "game/destruction/level_scene.h"
#include "game/flow/menu_scene.h"
#include "game/flow/startup_scene.h"

void registerGameScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.add("Startup", buildStartupScene);
    scenes.add("Menu", buildMenuScene);
    scenes.add("Level1", [](engine::Engine& e) { buildLevelScene(e, 1); });
    scenes.add("Level2", [](engine::Engine& e) { buildLevelScene(e, 2); });
    scenes.add("Level3", [](engine::Engine& e) { buildLevelScene(e, 3); });
    scenes.add("Game", buildSandboxScene);
}
