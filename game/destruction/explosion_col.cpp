#include "game/destruction/explosion_col.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/destruction/building_collapse.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/part_release.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_control_other.h"
#include "game/destruction/score_pops.h"
#include "kits/effects/camera_shaker.h"

void ExplosionCol::start() {
    findScene();
}

void ExplosionCol::findScene() {
    sceneFound = true;
    // The engine's lists by type: a few entries each, however large the scene.
    const engine::Engine& world = engine();
    cameraShaker = world.findObjectOfType<kits::effects::CameraShaker>();
    scoreControl = world.findObjectOfType<ScoreControl>();
    if (!scoreControl) scoreControlOther = world.findObjectOfType<ScoreControlOther>();
}

void ExplosionCol::onCollisionEnter(const engine::Collision& collision) {
    if (!isActivate) return;
    // Several contacts can begin in one step; the bomb blows up once.
    if (gameObject().isDestroying()) return;
    if (collision.relativeSpeed > forceThreshold) Explode();
}

void ExplosionCol::Explode() {
    engine::Engine& world = engine();
    // A bomb made to explode before its first frame finds its scene now.
    if (!sceneFound) findScene();
    const engine::Vec3 centre = transform().position();

    bombSound.reset();
    if (const engine::GameObject* effect = explosionFX.get()) {
        bombSound = world.instantiate(*effect, centre, engine::Quat(1, 0, 0, 0));
    }

    // The points of every part freed here are stored and shown once, after the loop.
    const engine::Ref<ScoreControl> batch = scoreControl;
    if (!popsFound) {
        popsFound = true;
        scorePops = ScorePops::find(world);
    }
    const BlastCredit credit{scoreControl, scoreControlOther, scorePops};
    if (ScoreControl* level = batch.get()) level->beginBatch();
    auto& physics = world.system<engine::PhysicsWorld>();
    for (engine::Collider* collider : physics.overlapSphere(centre, explosionRadius)) {
        engine::GameObject& part = collider->gameObject();
        // Building parts carry an ObjectHit that remembers their body and renderer.
        ObjectHit* hit = ObjectHit::of(part);
        auto* body = hit != nullptr ? hit->body() : part.getComponent<engine::Rigidbody>();
        if (body == nullptr) continue;
        if (body->isKinematic()) {
            auto* renderer =
                hit != nullptr ? hit->renderer() : part.getComponent<engine::MeshRenderer>();
            if (renderer != nullptr) renderer->material = blackMaterial;
            freeFrozenPart(*body, hit, credit);
            // A building that collapses brings down what this part held up.
            if (PartCollapse* collapse = hit != nullptr ? hit->collapse() : nullptr)
                collapse->partFreed(*hit, credit);
        }
        body->addExplosionForce(explosionForce, centre, explosionRadius, upwardsModifier,
                                engine::ForceMode::Force);
    }
    if (ScoreControl* level = batch.get()) level->endBatch();

    if (engine::GameObject* effect = bombSound.get()) {
        audioSource = effect->getComponent<engine::AudioSource>();
        if (engine::AudioSource* sound = audioSource.get()) sound->play();
    }
    if (kits::effects::CameraShaker* shaker = cameraShaker.get()) {
        shaker->shakeTime = kShakeSeconds;
        shaker->amplitude = explosionForce / kForcePerShakeAmplitude;
    }
    world.destroy(gameObject());
}

void ExplosionCol::remapRefs(const engine::RefRemapper& remap) {
    remap(explosionFX);
    remap(cameraShaker);
    remap(audioSource);
    remap(bombSound);
    remap(scoreControl);
    remap(scoreControlOther);
    remap(scorePops);
}
