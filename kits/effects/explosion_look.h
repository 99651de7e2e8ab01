#pragma once
// A ready-made look for an explosion (a look of the game's, not an engine module),
// made of the engine's particle bursts that clean up after
// themselves: a flash of light with a fireball of glowing sparks, a rolling cloud of
// dark smoke that rises and spreads, and a ring of dust thrown along the ground.
// Game code spawns one where a bomb goes off:
//
//   kits::effects::spawnBlastEffect(engine, bomb.position(), radius);
//
// Everything scales with `radius` (metres the blast reaches). The returned object
// removes itself (and its children) when the smoke has gone.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/particle_burst.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace kits::effects {

// One burst of a blast look; sizes, speeds and the spawn radius are per metre of blast
// radius, the rest as in engine::ParticleBurst.
struct BlastBurstLook {
    const char* name;
    engine::ParticleBlend blend;
    int count;
    float lifetime, lifetimeSpread;
    float speed, speedSpread, drag, gravity, upward, lift;
    float spawnRadius, startSize, endSize, sizeSpread;
    engine::Color startColor, endColor;
    float below = 0;     // metres per metre of radius under the blast's centre it starts
    bool flash = false;  // lights the scene for a moment
};

// Adds the burst of `look` for a blast of radius `r` to `object`; it removes the object
// when it has finished.
engine::ParticleBurst& addBlastBurst(engine::GameObject& object, const BlastBurstLook& look,
                                     float r, std::uint32_t seed);

engine::GameObject& spawnBlastEffect(engine::Engine& engine, engine::Vec3 position,
                                     float radius = 4.0f, std::uint32_t seed = 1);

}  // namespace kits::effects
