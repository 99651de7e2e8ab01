#pragma once
// The records of the layout file buildings.json: one BuildingData per placed object and
// the ground plate, gathered in a BuildingDataList.
//
// Text form (keys in this order, indented by four spaces):
//   {
//       "buildings": [ { "prefabName": "House1",
//                        "position": { "x": 1, "y": 0, "z": 2 },
//                        "rotation": { "x": 0, "y": 0, "z": 0, "w": 1 } }, ... ],
//       "planeData": { ...one record... }   or null when no plate is placed
//   }
//
// A record read from a file carries its text as the file held it (`kept`): one the
// scene cannot use (its template unknown, a town of a newer version or a hand edit)
// is written back unchanged, keys, numbers and extra members included.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct BuildingData {
    std::string prefabName;
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};
    // The record's JSON text as read (compact, keys in the file's order); when set,
    // formatBuildings writes it instead of the fields above.
    std::string kept;

    // The values, not the kept text.
    bool operator==(const BuildingData& other) const {
        return prefabName == other.prefabName && position == other.position &&
               rotation == other.rotation;
    }
};

// The most records a layout file may hold, and the largest file read.
inline constexpr std::size_t maxBuildingRecords = 20000;
inline constexpr std::size_t maxBuildingsFileBytes = 16 * 1024 * 1024;

struct BuildingDataList {
    std::vector<BuildingData> buildings;
    std::optional<BuildingData> planeData;

    bool operator==(const BuildingDataList&) const = default;
};

// The indented JSON text of a layout.
std::string formatBuildings(const BuildingDataList& list);

struct BuildingsParse {
    // Set when the text has the file's shape; records with numbers that are not finite
    // 32-bit floats (or a rotation of zero length) are left out of it.
    std::optional<BuildingDataList> list;
    // Why the text is not a layout (when `list` is empty).
    std::string error;
    // One text per record left out, naming the record.
    std::vector<std::string> skipped;
};

// Reads a layout. The text must be one JSON object with a `buildings` array of at most
// maxBuildingRecords records; `planeData` may be absent or null (no plate). Extra keys
// are ignored. Each record read keeps its text in `kept`.
BuildingsParse parseBuildings(std::string_view text);

// "name" with every "(Clone)" removed.
std::string withoutCloneSuffix(std::string_view name);
