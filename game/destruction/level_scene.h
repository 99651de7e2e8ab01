#pragma once
// Builds destruction level N (1..3) from its data file under resources/Levels.

namespace engine {
class Engine;
}

void buildLevelScene(engine::Engine& engine, int level);
