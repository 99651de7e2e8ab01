/*
 * Registers a builder function for each scene by name, with one level scene per catalogue entry
 * between the fixed ones.
 */
#include "game/game_scenes.h"

#include <cstddef>

#include "engine/scene/engine.h"
#include "game/construction/sandbox_scene.h"
#include "game/destruction/level_scene.h"
#include "game/flow/content_catalogue.h"
#include "game/flow/menu_scene.h"
#include "game/flow/startup_scene.h"

void registerGameScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.add("Startup", buildStartupScene);
    scenes.add("Menu", buildMenuScene);
    const ContentCatalogue& content = engine.system<CatalogueSystem>().catalogue();
    for (std::size_t i = 0; i < content.levels.size(); ++i) {
        // Level numbers start at 1, so entry i = 0 builds level 1. The lambda copies the number
        // because `level` ends with each pass.
        const int level = static_cast<int>(i) + 1;
        scenes.add(content.levels[i].scene,
                   [level](engine::Engine& e) { buildLevelScene(e, level); });
    }
    scenes.add("Game", buildSandboxScene);
}
