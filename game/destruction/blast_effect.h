#pragma once
// The blast effect template a bomb spawns where it explodes: the blast sound on the
// root (played by the bomb), a flash of light, and below the root one particle burst
// each, named by role: "Fireball" (flame puffs that billow, rise and cool), "Sparks",
// "Smoke" (dark, swelling, drifting up), "Dust" (grit that falls back) and "DustRing"
// (rolling out along the ground). It removes itself after a few seconds.

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct BlastLook {
    // Roughly the bomb's blast radius: it sizes the fireball, the smoke and how far
    // sparks and dust fly.
    float radius = 5;
    std::string name = "ExplosionFX";
};

engine::GameObject& CreateBlastEffectTemplate(engine::Engine& engine, const BlastLook& look = {});
