#include "game/construction/sandbox_scene.h"

#include "engine/scene/engine.h"

void buildSandboxScene(engine::Engine&) {}
