#include "game/destruction/level_scene.h"

#include "engine/scene/engine.h"

void buildLevelScene(engine::Engine&, int) {}
