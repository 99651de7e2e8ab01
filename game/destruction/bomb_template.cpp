#include "game/destruction/bomb_template.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "game/destruction/armed_look.h"
#include "game/destruction/blast_effect.h"
#include "game/destruction/explosion_col.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vec3;

engine::GameObject& buildBombTemplate(engine::Engine& engine, const BombKind& kind, int index) {
    std::string name = std::string(kBombTemplatePrefix) + std::to_string(index + 1);
    GameObject& bomb = engine.createTemplate(name);
    bomb.setTag("Interact");
    bomb.setLayer(engine::layers::kBomb);
    bomb.transform().setLocalScale(Vec3(kind.size));
    auto& shell = bomb.addComponent<engine::MeshRenderer>(
        engine::MeshKind::Sphere, Material::colored(name, kind.color, 0.55f));
    shell.castShadows = true;
    bomb.addComponent<engine::SphereCollider>();
    auto& body = bomb.addComponent<engine::Rigidbody>();
    body.setMass(kind.mass);
    // A bought bomb floats where it appears until it is dropped; a thrown one flies
    // straight along the view, slowing a little.
    body.setUseGravity(false);
    body.setLinearDamping(0.05f);
    auto& blast = bomb.addComponent<ExplosionCol>();
    blast.explosionForce = kind.force;
    blast.explosionRadius = kind.radius;
    blast.upwardsModifier = kind.upwards;
    blast.forceThreshold = kind.threshold;
    BlastLook fx;
    fx.radius = kind.radius;
    fx.name = "ExplosionFX" + std::to_string(index + 1);
    blast.explosionFX = CreateBlastEffectTemplate(engine, fx);

    // A fuse cap on top, so that the bomb reads as a bomb and not as a ball.
    GameObject& cap = engine.createObject("Fuse", &bomb);
    cap.transform().setLocalPosition(Vec3(0, 0.5f, 0));
    cap.transform().setLocalScale(Vec3(0.25f, 0.15f, 0.25f));
    auto& fuse = cap.addComponent<engine::MeshRenderer>(
        engine::MeshKind::Cylinder, Material::colored("Fuse", Color{0.75f, 0.62f, 0.3f, 1}, 0.6f));

    // Armed, the fuse blinks and the bomb ticks.
    auto& tick = bomb.addComponent<engine::AudioSource>();
    tick.clip = engine::synthesizeClick();
    tick.volume = 0.5f;
    tick.pitch = 1.8f;
    auto& armed = bomb.addComponent<ArmedLook>();
    armed.bomb = blast;
    armed.fuse = fuse;
    armed.tick = tick;
    return bomb;
}
