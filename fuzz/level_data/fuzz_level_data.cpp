// Feeds arbitrary bytes to the level reader. Whatever the bytes, it returns a level
// within the limits of level files and error lines that are one printable line each.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/destruction/level_data.h"

namespace {

// Aborts instead of using assert, so a failed check still stops a build with NDEBUG.
void check(bool ok) {
    if (!ok) std::abort();
}

// The limits as the floats they are stored in (0.01 is a little less as a float).
bool within(float value, double low, double high) {
    return std::isfinite(value) && value >= static_cast<float>(low) &&
           value <= static_cast<float>(high);
}

// Returns the entries of a whole subtree, counting the group itself: a group with two parts and
// one subgroup of three parts gives 1 + 2 + (1 + 3) = 7.
std::size_t checkGroup(const LevelGroup& group, int depth) {
    check(depth <= levelLimits::maxGroupDepth + 1);
    check(group.name.size() <= levelLimits::maxNameBytes);
    for (int i = 0; i < 3; ++i) check(std::isfinite(group.position[i]));
    std::size_t entries = 1 + group.parts.size();
    for (const LevelPart& part : group.parts) {
        check(part.name.size() <= levelLimits::maxNameBytes);
        for (int i = 0; i < 3; ++i) {
            check(within(part.size[i], levelLimits::minSize, levelLimits::maxSize));
            // Position and rotation need only be finite; unlike the size, they have no range here.
            check(std::isfinite(part.position[i]) && std::isfinite(part.rotation[i]));
        }
        check(within(part.mass, levelLimits::minMass, levelLimits::maxMass));
    }
    // Each nested call checks its own depth first, before it looks at its parts.
    for (const LevelGroup& sub : group.groups) entries += checkGroup(sub, depth + 1);
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoad load = parseLevelData(text, "Levels/Fuzz.json");
    for (const std::string& line : load.errors) {
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        check(line.rfind("Levels/Fuzz.json: ", 0) == 0);
        check(line.size() < 2000);
        // The cast lets UTF-8 bytes from 0x80 up pass; as signed chars they would be negative and
        // fail.
        for (char c : line) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    check(load.errors.size() <= 101);
    // The extra one is the root, which checkGroup counts too: an empty building gives 1. Parts and
    // subgroups together therefore share the limit maxParts.
    check(checkGroup(load.level.building, 0) <= levelLimits::maxParts + 1);

    const LevelSettings& s = load.level.settings;
    // The check for an empty list must come before front() below, which is undefined on an empty
    // vector.
    check(!s.bombs.empty() && s.bombs.size() <= levelLimits::maxBombKinds);
    check(s.bombs.front().price == 0);
    for (const BombKind& kind : s.bombs) {
        check(within(kind.size, levelLimits::minSize, levelLimits::maxSize));
        check(within(kind.mass, levelLimits::minMass, levelLimits::maxMass));
        check(within(kind.radius, levelLimits::minRadius, levelLimits::maxRadius));
        // Force and threshold may be exactly zero.
        check(within(kind.force, 0, levelLimits::maxForce));
        check(within(kind.threshold, 0, levelLimits::maxThreshold));
        check(std::isfinite(kind.upwards) && kind.price >= 0);
    }
    check(s.trees.size() <= levelLimits::maxTrees);
    for (int i = 0; i < 3; ++i) {
        check(within(s.playerPosition[i], -levelLimits::maxDistance, levelLimits::maxDistance));
        check(within(s.spawnPosition[i], -levelLimits::maxDistance, levelLimits::maxDistance));
    }
    check(std::isfinite(s.playerYaw) && std::isfinite(s.fogStart) && std::isfinite(s.fogEnd));
    // Either nothing is unlocked or the name matches one of these three exactly; "Level4" would
    // abort.
    check(s.unlocks.empty() || s.unlocks == "Level1" || s.unlocks == "Level2" ||
          s.unlocks == "Level3");
    return 0;
}
