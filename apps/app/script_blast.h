#pragma once
// The script's `blast X Y Z KIND`: sets off, at a point, the blast of a bomb kind of
// the current scene's shop (kind 1 is the first entry of its bomb list, whatever its
// length), as if such an armed bomb had hit something there: points, effects,
// collapses and all.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace boomtown {

// Returns nullopt once the bomb went off, or why it could not (no shop in the scene,
// no such kind).
std::optional<std::string> setOffBlast(engine::Engine& engine, engine::Vec3 at, long long kind);

}  // namespace boomtown
