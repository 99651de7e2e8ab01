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
// The same from level data already read (its errors are logged first); `level` is the
// level's number in the scene list ("LevelN"), 0 for a level that is not in it.
void buildLevelSceneFrom(engine::Engine& engine, const LevelLoad& load, int level);

// Reads the level file that the catalogue names for level N (for a level beyond the
// catalogue, "Levels/LevelN.json") through the engine's resources; never throws.
LevelLoad loadLevelFile(engine::Engine& engine, int level);
