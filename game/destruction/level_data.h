#pragma once
// A destruction level as data: the building (a tree of groups and frozen parts) and
// the level's settings (player start, bomb spawn point, sky, ground, sun, the bomb
// kinds of the shop and the preference key that finishing the level unlocks).
//
// The file is JSON (resources/Levels/LevelN.json):
//
//   {
//     "title": "The house",
//     "unlocks": "Level1",                       // key stored as 1 on finishing; "" none
//     "collapse": true,                          // unsupported parts fall; absent: false
//     "player": {"position": [0, 0, -14], "yaw": 0},
//     "spawnPoint": {"position": [0, 1, -11], "rotation": [0, 0, 0]},
//     "sky": {"top": [r, g, b], "horizon": [r, g, b], "fogStart": 60, "fogEnd": 320},
//     "ground": {"size": [160, 160], "color": [r, g, b]},
//     "sun": {"rotation": [50, 35, 0], "intensity": 1.1},
//     "trees": [[x, z, size], ...],                // scenery around the building
//     "bombs": [{"price": 0, "force": 500, "radius": 5, "upwards": 1, "threshold": 10,
//                "size": 0.5, "mass": 1, "color": [r, g, b], "description": "Bomb1",
//                "reward": false}, ...],             // absent: the standard kinds
//     "building": {"name": "Building", "position": [0, 0, 0], "children": [...]}
//   }
//
// A child with "children" is a group (a plain grouping object, nested to any depth);
// any other child is a part:
//
//   {"name": "Wall", "material": "brick", "position": [x, y, z], "size": [w, h, d],
//    "rotation": [x, y, z], "mass": 40, "color": [r, g, b],
//    "repeat": {"count": [nx, ny, nz], "step": [sx, sy, sz], "stagger": 0.5}}
//
// Positions are local to the enclosing group, rotations Euler degrees, sizes metres.
// "repeat" (parts and groups alike) lays out nx * ny * nz copies, the copy (i, j, k)
// moved by (i sx, j sy, k sz); "stagger" shifts every odd row (odd j) by that share of
// sx, the running bond of a brick wall. A missing "mass" is the material's density
// times the part's volume. Materials: brick, concrete, wood, glass, roof, stone, metal,
// plaster.
//
// Loading never fails as a whole: every fault becomes one error line naming the file
// and the entry ("Levels/Level1.json: building/children[2] \"Roof\": size must be
// three numbers from 0.01 to 100; the part is left out"), the faulty entry is skipped
// or its value replaced by the default, and everything sound is kept. Outside values
// in these lines are escaped and cut (engine/core/log_text.h); after 100 lines the
// rest are only counted.
//
// Limits (levelLimits below), each checked before anything is made for the entry:
// - the text goes through the engine's depth-limited JSON reader; a number beyond the
//   range of doubles (1e400) is read as null, so that its entry is named and refused;
// - at most 100,000 parts and groups, copies of "repeat" included (a repeat is
//   refused, one copy kept, when its copies would pass the budget), 20,000 copies per
//   repeat, 64 nested groups, 64 bomb kinds, 10,000 trees, names of 256 bytes;
// - positions (and the farthest copy of a repeat) within 100 km, part and bomb sizes
//   0.01 to 100 m, masses 0.001 to 100,000, blast radii 0.1 to 200 m, forces 0 to
//   10^7, impact thresholds 0 to 10^4, every other number within the range of
//   floats. A part or group with a faulty size, place, turn or mass is left out; a
//   faulty bomb value falls back to the standard kind of its shop place;
// - "unlocks" must be the unlock key of a level of the scene list ("Level1" to
//   "LevelN", N = `levelCount`), or empty.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace levelLimits {
inline constexpr std::size_t maxParts = 100000;  // parts and groups of one level
inline constexpr long long maxRepeat = 20000;    // copies of one repeat
inline constexpr int maxGroupDepth = 64;
inline constexpr std::size_t maxBombKinds = 64;
inline constexpr std::size_t maxTrees = 10000;
inline constexpr std::size_t maxNameBytes = 256;
inline constexpr double maxDistance = 100000;  // metres from the origin of a group
inline constexpr double minSize = 0.01, maxSize = 100;
inline constexpr double minMass = 0.001, maxMass = 100000;
inline constexpr double minRadius = 0.1, maxRadius = 200;
inline constexpr double maxForce = 1e7;
inline constexpr double maxThreshold = 1e4;
}  // namespace levelLimits

// The levels of the game's scene list, "Level1" to "Level3".
inline constexpr int kLevelCount = 3;

enum class PartMaterial { Brick, Concrete, Wood, Glass, Roof, Stone, Metal, Plaster };

// The material's name in the files ("brick"), and back; false for an unknown name.
std::string_view partMaterialName(PartMaterial material);
bool partMaterialFromName(std::string_view name, PartMaterial& material);
// Mass per cubic metre, for parts whose mass the file leaves out.
float partMaterialDensity(PartMaterial material);

struct LevelPart {
    std::string name;
    engine::Vec3 position{0};
    engine::Vec3 rotation{0};  // Euler degrees
    engine::Vec3 size{1};
    PartMaterial material = PartMaterial::Concrete;
    float mass = 1;
    bool hasColor = false;  // otherwise the material's own colour
    engine::Color color;
};

struct LevelGroup {
    std::string name;
    engine::Vec3 position{0};
    engine::Vec3 rotation{0};
    std::vector<LevelPart> parts;
    std::vector<LevelGroup> groups;
};

// One bomb kind of the shop, in shop order.
struct BombKind {
    int price = 0;
    float force = 500;     // explosion force; the camera shake follows it
    float radius = 5;      // blast sphere
    float upwards = 1;     // upwards modifier
    float threshold = 10;  // impact speed that sets an armed bomb off
    float size = 0.5f;     // diameter of the bomb's sphere
    float mass = 1;
    engine::Color color{0.15f, 0.15f, 0.17f, 1};
    // The phrase that describes the kind in the shop; empty: no description.
    std::string description;
    // The shop offers the kind for watching a rewarded advert while it is unaffordable.
    bool reward = false;

    bool operator==(const BombKind&) const = default;
};

struct LevelSettings {
    std::string title;
    std::string unlocks;        // preference key stored as 1 when the level is finished
    bool unlocksGiven = false;  // the file has "unlocks" (else the catalogue's key serves)
    // Parts left without support by a blast come down (BuildingCollapse); otherwise
    // only blasts free parts.
    bool collapse = false;
    engine::Vec3 playerPosition{0, 0, -12};
    float playerYaw = 0;  // degrees about y; 0 looks along +z
    engine::Vec3 spawnPosition{0, 1, -9};
    engine::Vec3 spawnRotation{0};
    engine::Color skyTop{0.32f, 0.52f, 0.85f, 1};
    engine::Color skyHorizon{0.80f, 0.87f, 0.95f, 1};
    float fogStart = 80;
    float fogEnd = 400;
    engine::Vec2 groundSize{160, 160};
    engine::Color groundColor{0.42f, 0.55f, 0.33f, 1};
    engine::Vec3 sunRotation{50, 35, 0};
    float sunIntensity = 1.0f;
    std::vector<BombKind> bombs;  // five kinds unless the file gives its own
    // Trees around the building: x, z and a size factor each (scenery, not parts).
    std::vector<engine::Vec3> trees;
};

struct LevelData {
    LevelSettings settings;
    LevelGroup building;
};

struct LevelLoad {
    LevelData level;
    std::vector<std::string> errors;  // one line each, naming the file and the entry
};

// The built-in bomb kinds, used where the game's catalogue (content_catalogue.h) cannot
// be read: prices 0, 100, 250, 500 and 1000, growing in force and radius, described
// by the phrases "Bomb1" to "Bomb5", the second and third offered for an advert.
std::vector<BombKind> defaultBombKinds();

// Reads a level from parsed JSON; `source` names the file in error lines, `levelCount`
// is the number of levels of the scene list ("unlocks" names one of them),
// `standardKinds` the shop's kinds when the file gives none (the catalogue's), and the
// kind a faulty value of a shop place falls back to. Never throws.
LevelLoad readLevelData(const nlohmann::json& document, std::string_view source,
                        int levelCount = kLevelCount,
                        const std::vector<BombKind>& standardKinds = defaultBombKinds());
// Reads a level from JSON text (an unreadable text is one error line; the defaults
// stay). Never throws.
LevelLoad parseLevelData(std::string_view text, std::string_view source,
                         int levelCount = kLevelCount,
                         const std::vector<BombKind>& standardKinds = defaultBombKinds());

// The number of parts below the group, nested groups included.
int countParts(const LevelGroup& group);
