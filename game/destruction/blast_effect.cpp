#include "game/destruction/blast_effect.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/render/particle_burst.h"
#include "engine/scene/engine.h"
#include "game/destruction/blast_flash.h"
#include "kits/effects/explosion_look.h"

namespace {

using engine::Color;
using engine::ParticleBlend;

// The fireball: a handful of big flame puffs that billow out, rise and cool from a
// white-hot yellow to a dark red as they fade. Hot sparks thrown wide, cooling to
// embers. Dark smoke that swells and drifts up for a few seconds, thinning as it goes.
// Brown grit kicked up that falls back, and a low ring of dust rolling out along the
// ground.
// Sizes, speeds and the spawn radius are per metre of blast radius.
constexpr kits::effects::BlastBurstLook kLooks[] = {
    {"Fireball", ParticleBlend::Fire, 18, 0.85f, 0.4f, 0.55f, 0.5f, 3.5f, -2.5f, 0.7f, 0.25f, 0.12f,
     0.24f, 0.5f, 0.3f, Color{1.0f, 0.92f, 0.75f, 1}, Color{0.75f, 0.32f, 0.16f, 0}},
    {"Sparks", ParticleBlend::Additive, 56, 0.9f, 0.5f, 1.8f, 0.5f, 0.0f, 6.0f, 0.8f, 0.2f, 0.0f,
     0.045f, 0.01f, 0.4f, Color{1.0f, 0.85f, 0.45f, 1}, Color{0.8f, 0.2f, 0.04f, 0.2f}},
    {"Smoke", ParticleBlend::Alpha, 30, 3.2f, 0.35f, 0.4f, 0.5f, 1.4f, -0.8f, 0.8f, 0.3f, 0.18f,
     0.2f, 0.55f, 0.3f, Color{0.1f, 0.09f, 0.085f, 0.85f}, Color{0.2f, 0.19f, 0.18f, 0}},
    {"Dust", ParticleBlend::Alpha, 40, 1.8f, 0.4f, 1.1f, 0.5f, 0.0f, 9.81f, 0.8f, 0.2f, 0.05f,
     0.035f, 0.02f, 0.4f, Color{0.42f, 0.35f, 0.26f, 0.95f}, Color{0.38f, 0.33f, 0.27f, 0.2f}},
    {"DustRing", ParticleBlend::Alpha, 22, 2.4f, 0.4f, 1.0f, 0.4f, 2.0f, 0.3f, 0.15f, 0.05f, 0.1f,
     0.12f, 0.35f, 0.3f, Color{0.5f, 0.44f, 0.35f, 0.55f}, Color{0.56f, 0.51f, 0.44f, 0}},
};

}  // namespace

engine::GameObject& CreateBlastEffectTemplate(engine::Engine& engine, const BlastLook& look) {
    const float radius = std::max(look.radius, 0.5f);
    engine::GameObject& root = engine.createTemplate(look.name);
    auto& sound = root.addComponent<engine::AudioSource>();
    sound.clip = engine::synthesizeBlast();

    std::uint32_t seed = 11;
    for (const kits::effects::BlastBurstLook& burst : kLooks) {
        engine::GameObject& holder = engine.createObject(burst.name, &root);
        kits::effects::addBlastBurst(holder, burst, radius, seed);
        seed += 12;
    }
    // The flash of light; the fireball is the flame burst, so the flash grows no sphere.
    root.addComponent<BlastFlash>();
    return root;
}
