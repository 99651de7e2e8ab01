#pragma once
// Builds destruction level N (1 = the content catalogue's first) from its level file: the
// world (sky, sun, ground, building, player), the interface and the level's
// controllers, wired together. A missing or faulty file is reported line by line in
// the log; the scene is built all the same from what is sound.

struct LevelLoad;

namespace engine {
class Engine;
}

void buildLevelScene(engine::Engine& engine, int level);

// Reads the level file that the catalogue names for level N (for a level beyond the
// catalogue, "Levels/LevelN.json") through the engine's resources; never throws.
LevelLoad loadLevelFile(engine::Engine& engine, int level);
