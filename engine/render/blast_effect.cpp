/*
 * Builds an explosion as a root object carrying the smoke burst and three child objects for fire,
 * sparks and dust, each set up by plain field writes and then left to run by itself. The writes
 * may follow addComponent because a burst reads its throw settings only when it throws, at its
 * first update or first query. Most speeds and sizes are multiples of the clamped radius, while
 * lifetimes are fixed.
 */
#include "engine/render/blast_effect.h"

#include <algorithm>

#include "engine/render/particle_burst.h"
#include "engine/scene/engine.h"

namespace engine {

GameObject& spawnBlastEffect(Engine& engine, Vec3 position, float radius, std::uint32_t seed) {
    // Zero, negative and tiny radii are raised to half a metre, since the speeds and sizes below
    // are products of r and would otherwise vanish or turn negative.
    const float r = std::max(radius, 0.5f);

    // The smoke: on the effect object itself, so the effect goes when it has gone.
    GameObject& effect = engine.createObject("BlastEffect");
    effect.transform().setPosition(position);
    auto& smoke = effect.addComponent<ParticleBurst>();
    smoke.blend = ParticleBlend::Alpha;
    smoke.count = 26;
    smoke.lifetime = 3.2f;
    smoke.lifetimeSpread = 0.4f;
    smoke.startSpeed = r * 1.6f;
    smoke.speedSpread = 0.5f;
    // Drag caps the travel at speed / drag: with r = 4, 6.4 / 1.6 lets a puff of average speed fly
    // about 4 m, so the cloud settles near the radius.
    smoke.drag = 1.6f;
    smoke.gravity = -0.35f;  // warm smoke rises
    smoke.spawnRadius = r * 0.25f;
    smoke.startSize = r * 0.45f;
    smoke.endSize = r * 1.5f;
    smoke.sizeSpread = 0.3f;
    smoke.startColor = Color{0.22f, 0.20f, 0.19f, 0.85f};
    smoke.endColor = Color{0.42f, 0.41f, 0.40f, 0.0f};
    smoke.seed = seed;
    smoke.destroyWhenDone = true;

    // The fireball and the flash.
    GameObject& fireObject = engine.createObject("Fire", &effect);
    auto& fire = fireObject.addComponent<ParticleBurst>();
    fire.blend = ParticleBlend::Additive;
    fire.count = 36;
    fire.lifetime = 0.55f;
    fire.lifetimeSpread = 0.5f;
    fire.startSpeed = r * 2.4f;
    fire.speedSpread = 0.6f;
    fire.drag = 3.0f;
    fire.gravity = -1.0f;
    fire.spawnRadius = r * 0.15f;
    fire.startSize = r * 0.35f;
    fire.endSize = r * 0.8f;
    fire.sizeSpread = 0.4f;
    fire.startColor = Color{1.0f, 0.85f, 0.45f, 1.0f};
    fire.endColor = Color{0.85f, 0.25f, 0.05f, 0.0f};
    fire.flashIntensity = 6.0f;
    fire.flashRange = r * 4.0f;
    fire.flashDuration = 0.35f;
    // Each burst gets its own seed, so the four do not repeat one another's random directions: a
    // seed of 1 gives 1, 4, 7 and 10. Unsigned overflow merely wraps.
    fire.seed = seed * 3u + 1u;
    fire.destroyWhenDone = true;

    // Sparks and debris specks thrown high and falling.
    GameObject& sparkObject = engine.createObject("Sparks", &effect);
    auto& sparks = sparkObject.addComponent<ParticleBurst>();
    sparks.blend = ParticleBlend::Additive;
    sparks.count = 40;
    sparks.lifetime = 1.1f;
    sparks.lifetimeSpread = 0.5f;
    sparks.startSpeed = r * 3.5f;
    sparks.speedSpread = 0.5f;
    sparks.gravity = 9.81f;
    sparks.startSize = 0.12f + r * 0.02f;
    sparks.endSize = 0.04f;
    sparks.startColor = Color{1.0f, 0.8f, 0.4f, 1.0f};
    sparks.endColor = Color{0.9f, 0.3f, 0.05f, 0.0f};
    sparks.seed = seed * 5u + 2u;
    sparks.destroyWhenDone = true;

    // Dust: a low, wide ring along the ground.
    GameObject& dustObject = engine.createObject("Dust", &effect);
    dustObject.transform().setPosition(Vec3(position.x, position.y - r * 0.2f, position.z));
    auto& dust = dustObject.addComponent<ParticleBurst>();
    dust.blend = ParticleBlend::Alpha;
    dust.count = 30;
    dust.lifetime = 2.4f;
    dust.lifetimeSpread = 0.4f;
    dust.startSpeed = r * 2.2f;
    dust.speedSpread = 0.4f;
    dust.drag = 1.8f;
    dust.gravity = 0.3f;
    // Flattens the throw: a direction 45 degrees up keeps 0.71 x 0.15 + 0.05 = 0.16 of height
    // against 0.71 sideways, about 12 degrees.
    dust.upward = 0.15f;
    dust.lift = 0.05f;
    dust.spawnRadius = r * 0.2f;
    dust.startSize = r * 0.3f;
    dust.endSize = r * 1.1f;
    dust.sizeSpread = 0.3f;
    dust.startColor = Color{0.55f, 0.48f, 0.38f, 0.7f};
    dust.endColor = Color{0.62f, 0.57f, 0.49f, 0.0f};
    dust.seed = seed * 7u + 3u;
    dust.destroyWhenDone = true;
    return effect;
}

}  // namespace engine
