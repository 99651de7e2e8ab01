#pragma once
// A ready-made look for an explosion, made of particle bursts that clean up after
// themselves: a flash of light with a fireball of glowing sparks, a rolling cloud of
// dark smoke that rises and spreads, and a ring of dust thrown along the ground.
// Game code spawns one where a bomb goes off:
//
//   engine::spawnBlastEffect(engine, bomb.position(), radius);
//
// Everything scales with `radius` (metres the blast reaches). The returned object
// removes itself (and its children) when the smoke has gone.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Engine;
class GameObject;

GameObject& spawnBlastEffect(Engine& engine, Vec3 position, float radius = 4.0f,
                             std::uint32_t seed = 1);

}  // namespace engine
