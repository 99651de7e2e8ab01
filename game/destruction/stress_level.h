#pragma once
// The stress level: a city block of N building parts, for seeing how the game scales.
//
//   build/bin/boomtown --scene Stress              // 20,000 parts (kStressDefaultParts)
//   LevelData block = stressLevel(hall, 5000);     // benchmarks: any count
//
// stressLevel repeats the long hall of the third level (its parts, materials, masses
// and sizes as its file gives them) in a square grid of blocks with streets between
// them, as many copies as come nearest to `parts` (at least one), and keeps the hall's
// settings (bombs, sky, sun) with a ground and a player placed for the whole block.
// The Stress scene is not in the menu (like Demo): it is reached with --scene.

#include "game/destruction/level_data.h"

namespace engine {
class Engine;
}

inline constexpr int kStressDefaultParts = 20000;
inline constexpr const char* kStressSceneName = "Stress";

// The block made of copies of `hall` (see above).
LevelData stressLevel(const LevelData& hall, int parts);

// The grid both build on: `copies` copies of `hall`'s building (named "Hall1", ...) in
// rows of `columns`, `step.x` apart along x and `step.y` along z, the first where the
// hall stands in its file; the settings stay the hall's. With the hall's own footprint
// as the step the copies meet wall to wall and make one building (the collapse
// benchmark's 21,320-part grid).
LevelData hallGrid(const LevelData& hall, int copies, int columns, engine::Vec2 step);

// The Stress scene: the third level's hall repeated to `parts` parts, played like a
// level (shop, bombs, score).
void buildStressScene(engine::Engine& engine, int parts = kStressDefaultParts);
