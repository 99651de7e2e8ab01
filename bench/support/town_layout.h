#pragma once
// The placed town the sandbox benchmarks load: `objects` houses, trees, roads and fences
// in turn on a 40-wide grid 2.5 m apart, turned by quarter turns, on one plate.

#include <glm/gtc/quaternion.hpp>

#include "game/construction/building_data.h"

namespace benchsupport {

inline BuildingDataList townLayout(int objects) {
    static const char* const kNames[] = {"House1", "House2", "Tree1", "Road1", "Fence1"};
    BuildingDataList town;
    for (int i = 0; i < objects; ++i) {
        const float angle = static_cast<float>(i % 4) * 0.5f * 3.14159265f;
        town.buildings.push_back(
            {kNames[i % 5],
             {static_cast<float>(i % 40) * 2.5f - 50.0f, 0.0f, static_cast<float>(i / 40) * 2.5f},
             glm::angleAxis(angle, engine::Vec3(0, 1, 0))});
    }
    town.planeData = BuildingData{"Plane1", {0, 0, 0}, {1, 0, 0, 0}};
    return town;
}

}  // namespace benchsupport
