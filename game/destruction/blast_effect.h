#pragma once
// The blast effect template a bomb spawns where it explodes: the blast sound on the
// root (played by the bomb), a flash of light with a glowing fireball, a burst of
// fire sparks, a cloud of dark smoke that rises slowly and a spray of dust that falls
// back. It removes itself after a few seconds.

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct BlastLook {
    // Roughly the bomb's blast radius: it sizes the fireball and how far debris flies.
    float radius = 5;
    std::string name = "ExplosionFX";
};

engine::GameObject& CreateBlastEffectTemplate(engine::Engine& engine, const BlastLook& look = {});
