/*
 * Builds an explosion out of a table of burst looks, adding one engine particle burst per row.
 * spawnBlastEffect walks the table, picks or creates the object for each row and hands it to
 * addBlastBurst, which copies the look and scales its lengths and speeds by the blast radius. Row
 * order matters: the first row's burst sits on the parent object, so a shorter-lived look placed
 * there would take the other bursts away with it.
 */
#include "kits/effects/explosion_look.h"

#include <algorithm>

#include "engine/render/particle_burst.h"
#include "engine/scene/engine.h"

namespace kits::effects {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::ParticleBlend;
using engine::ParticleBurst;
using engine::Vec3;

namespace {

// The smoke comes first: it lasts longest and sits on the effect object itself, so
// the effect goes when it has gone. Then the fireball (with the flash), sparks and
// debris specks thrown high, and a low ring of dust along the ground.
constexpr BlastBurstLook kLooks[] = {
    {"Smoke", ParticleBlend::Alpha, 26, 3.2f, 0.4f, 1.6f, 0.5f, 1.6f, -0.6f, 0.8f, 0.2f, 0.25f,
     0.45f, 2.0f, 0.3f, Color{0.22f, 0.20f, 0.19f, 0.75f}, Color{0.42f, 0.41f, 0.40f, 0.0f}, 0,
     false},
    {"Fire", ParticleBlend::Additive, 36, 0.55f, 0.5f, 2.4f, 0.6f, 3.0f, -1.0f, 0.8f, 0.2f, 0.15f,
     0.45f, 0.9f, 0.4f, Color{1.0f, 0.72f, 0.32f, 1.0f}, Color{0.75f, 0.2f, 0.04f, 0.0f}, 0, true},
    {"Sparks", ParticleBlend::Additive, 40, 1.1f, 0.5f, 3.5f, 0.5f, 0.0f, 9.81f, 0.8f, 0.2f, 0,
     0.05f, 0.016f, 0, Color{1.0f, 0.8f, 0.4f, 1.0f}, Color{0.9f, 0.3f, 0.05f, 0.0f}, 0, false},
    {"Dust", ParticleBlend::Alpha, 30, 2.4f, 0.4f, 2.2f, 0.4f, 1.8f, 0.3f, 0.15f, 0.05f, 0.2f, 0.3f,
     1.1f, 0.3f, Color{0.55f, 0.48f, 0.38f, 0.7f}, Color{0.62f, 0.57f, 0.49f, 0.0f}, 0.2f, false},
};

}  // namespace

// Only speed, spawn radius and sizes grow with r; lifetime, drag and gravity do not, so a bigger
// blast reaches farther in the same time. At r = 4 the fire row starts at 2.4 * 4 = 9.6 and ends
// at size 3.6.
ParticleBurst& addBlastBurst(GameObject& object, const BlastBurstLook& look, float r,
                             std::uint32_t seed) {
    auto& b = object.addComponent<ParticleBurst>();
    b.blend = look.blend;
    b.count = look.count;
    b.lifetime = look.lifetime;
    b.lifetimeSpread = look.lifetimeSpread;
    b.startSpeed = look.speed * r;
    b.speedSpread = look.speedSpread;
    b.drag = look.drag;
    b.gravity = look.gravity;
    b.upward = look.upward;
    b.lift = look.lift;
    b.spawnRadius = look.spawnRadius * r;
    b.startSize = look.startSize * r;
    b.endSize = look.endSize * r;
    b.sizeSpread = look.sizeSpread;
    b.startColor = look.startColor;
    b.endColor = look.endColor;
    b.seed = seed;
    b.destroyWhenDone = true;
    return b;
}

GameObject& spawnBlastEffect(Engine& engine, Vec3 position, float radius, std::uint32_t seed) {
    // Keeps a zero, negative or tiny radius from giving bursts with no size or speed.
    const float r = std::max(radius, 0.5f);
    GameObject& effect = engine.createObject("BlastEffect");
    effect.transform().setPosition(position);
    std::uint32_t n = 0;
    for (const BlastBurstLook& look : kLooks) {
        GameObject& holder = n == 0 ? effect : engine.createObject(look.name, &effect);
        holder.transform().setPosition(position - Vec3(0, look.below * r, 0));
        // Gives each row its own seed. Seed 1 yields 7 to 10 and seed 2 yields 14 to 17, so
        // neighbouring blasts share none as long as the table has at most seven rows.
        ParticleBurst& burst = addBlastBurst(holder, look, r, seed * 7u + n++);
        if (look.flash) {
            burst.flashIntensity = 12.0f;
            burst.flashRange = r * 4.0f;
            burst.flashDuration = 0.5f;
        }
    }
    return effect;
}

}  // namespace kits::effects
