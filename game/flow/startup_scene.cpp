/*
 * Builds the scene as a single object whose LocalizationSetting component does the work.
 */
#include "game/flow/startup_scene.h"

#include "engine/scene/engine.h"
#include "game/flow/localization_setting.h"

void buildStartupScene(engine::Engine& engine) {
    engine.createObject("LocalizationSetting").addComponent<LocalizationSetting>();
}
