#pragma once
// A building far larger than any level's, for measurements: copies of a level's
// building side by side in a grid, each copy touching its neighbours so that the
// whole grid is one building.
//
//   LevelData grid = benchscene::hallGrid(loadLevelFile(engine, 3).level, 5, 4);
//
// With the long hall of Level 3 (1,066 parts, 14.3 m wide and 40 m long) a 5 x 4 grid
// holds 21,320 parts.

#include <string>

#include "game/destruction/level_data.h"

namespace benchscene {

// The long hall's footprint: copies this far apart along x and z meet wall to wall.
inline constexpr float kHallPitchX = 14.32f;
inline constexpr float kHallPitchZ = 40.02f;

inline LevelData hallGrid(const LevelData& hall, int columns, int rows, float pitchX = kHallPitchX,
                          float pitchZ = kHallPitchZ) {
    LevelData grid = hall;
    grid.building = LevelGroup{};
    grid.building.name = "Building";
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            LevelGroup copy = hall.building;
            copy.name = "Hall " + std::to_string(column) + "," + std::to_string(row);
            copy.position += engine::Vec3(static_cast<float>(column) * pitchX, 0,
                                          static_cast<float>(row) * pitchZ);
            grid.building.groups.push_back(std::move(copy));
        }
    }
    return grid;
}

}  // namespace benchscene
