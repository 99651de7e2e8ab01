#include "game/destruction/blast_effect.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/scene/engine.h"
#include "game/destruction/blast_flash.h"

namespace {

engine::ParticleBurst& addBurst(engine::GameObject& object, int count, float lifetime, float speed,
                                float startSize, float endSize, engine::Color startColor,
                                engine::Color endColor, float gravity, std::uint32_t seed) {
    auto& burst = object.addComponent<engine::ParticleBurst>();
    burst.count = count;
    burst.lifetime = lifetime;
    burst.startSpeed = speed;
    burst.startSize = startSize;
    burst.endSize = endSize;
    burst.startColor = startColor;
    burst.endColor = endColor;
    burst.gravity = gravity;
    burst.seed = seed;
    return burst;
}

}  // namespace

engine::GameObject& CreateBlastEffectTemplate(engine::Engine& engine, const BlastLook& look) {
    const float radius = std::max(look.radius, 0.5f);
    engine::GameObject& root = engine.createTemplate(look.name);
    auto& sound = root.addComponent<engine::AudioSource>();
    sound.clip = engine::synthesizeBlast();

    // Fire: hot sparks thrown out fast, cooling to embers.
    addBurst(root, 72, 0.9f, radius * 1.8f, 0.45f, 0.08f, {1.0f, 0.85f, 0.35f, 1},
             {0.55f, 0.12f, 0.04f, 1}, 6.0f, 11);

    engine::GameObject& ball = engine.createObject("Fireball", &root);
    auto& glow = ball.addComponent<engine::MeshRenderer>(
        engine::MeshKind::Sphere, engine::Material::colored("Fireball", {1.0f, 0.72f, 0.3f, 1}, 0));
    glow.material.emission = 1.0f;
    glow.castShadows = false;
    auto& flash = root.addComponent<BlastFlash>();
    flash.fireball = ball;
    flash.radius = radius * 0.45f;

    // Smoke: dark, slow, swelling, drifting upwards for a few seconds.
    engine::GameObject& smoke = engine.createObject("Smoke", &root);
    addBurst(smoke, 36, 3.0f, radius * 0.45f, 0.9f, 2.4f, {0.22f, 0.2f, 0.19f, 1},
             {0.55f, 0.54f, 0.52f, 1}, -0.6f, 23);

    // Dust: brown grit kicked up and falling back.
    engine::GameObject& dust = engine.createObject("Dust", &root);
    addBurst(dust, 60, 1.8f, radius * 1.1f, 0.22f, 0.1f, {0.55f, 0.46f, 0.34f, 1},
             {0.42f, 0.37f, 0.3f, 1}, 9.81f, 37);
    return root;
}
