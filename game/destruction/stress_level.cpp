/*
 * Builds a large level by repeating one hall. stressLevel turns the wanted part count into a
 * number of copies, measures the hall with extent to get the spacing, lets hallGrid lay the copies
 * out, then widens ground and fog to match. buildStressScene loads the hall, runs it through
 * stressLevel and hands the result to the level scene builder.
 */
#include "game/destruction/stress_level.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "game/destruction/level_scene.h"

namespace {

using engine::Vec3;

// The extent of a group's parts in its own space (group rotations are left out: the
// grid only needs a safe spacing).
void extent(const LevelGroup& group, Vec3 offset, Vec3& low, Vec3& high) {
    const Vec3 origin = offset + group.position;
    for (const LevelPart& part : group.parts) {
        // Half the diagonal covers the part however it is turned: size (3, 4, 12) gives 6.5.
        const float reach = glm::length(part.size) * 0.5f;
        low = glm::min(low, origin + part.position - Vec3(reach));
        high = glm::max(high, origin + part.position + Vec3(reach));
    }
    for (const LevelGroup& child : group.groups) extent(child, origin, low, high);
}

constexpr float kStreet = 12;  // metres between two blocks

}  // namespace

LevelData stressLevel(const LevelData& hall, int parts) {
    // At least 1, so a hall without parts can't cause a division by zero below.
    const int hallParts = std::max(1, countParts(hall.building));
    const int copies =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(parts) / hallParts)));
    // For 1000 parts from a 300-part hall, 3.33 rounds to 3 copies, in 2 columns and 2 rows with
    // one place empty.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
    const int rows = (copies + columns - 1) / columns;
    Vec3 low(1e9f), high(-1e9f);
    extent(hall.building, Vec3(0), low, high);
    // Without parts the bounds are still inverted; collapsing them leaves just the street as the
    // step.
    if (low.x > high.x) low = high = Vec3(0);
    const Vec3 size = high - low;
    const float stepX = size.x + kStreet;
    const float stepZ = size.z + kStreet;

    LevelData block = hallGrid(hall, copies, columns, engine::Vec2(stepX, stepZ));
    block.settings.title = "Stress";
    block.settings.unlocks.clear();
    block.settings.trees.clear();
    block.building.name = "Block";
    const float width = stepX * static_cast<float>(columns) + 2 * kStreet;
    const float depth = stepZ * static_cast<float>(rows) + 2 * kStreet;
    // The ground is square and never narrower than the hall's own x size; a width of 128 asks for
    // 256.
    const float side = std::max({block.settings.groundSize.x, width * 2, depth * 2});
    block.settings.groundSize = engine::Vec2(side, side);
    block.settings.fogEnd = std::max(block.settings.fogEnd, side);
    return block;
}

LevelData hallGrid(const LevelData& hall, int copies, int columns, engine::Vec2 step) {
    LevelData grid;
    grid.settings = hall.settings;
    grid.building.name = "Building";
    for (int i = 0; i < copies; ++i) {
        LevelGroup copy = hall.building;
        copy.name = "Hall" + std::to_string(i + 1);
        // Columns fill first: with 3 columns, i = 5 stands in column 2 of row 1. columns must be
        // above zero.
        copy.position += Vec3(step.x * static_cast<float>(i % columns), 0,
                              step.y * static_cast<float>(i / columns));
        grid.building.groups.push_back(std::move(copy));
    }
    return grid;
}

void buildStressScene(engine::Engine& engine, int parts) {
    LevelLoad hall = loadLevelFile(engine, 3);
    // Load errors are only logged; the build goes on with the level that was returned.
    for (const std::string& line : hall.errors) engine.log().error(line);
    LevelLoad block;
    block.level = stressLevel(hall.level, parts);
    buildLevelSceneFrom(engine, block, 0);
}
