#include "game/destruction/explosion_col.h"

#include <algorithm>
#include <typeinfo>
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

namespace {

// What ExplosionCol looks for in the scene: what engine().findObjectOfType<T>() finds
// for each of the three types, in one pass over the scene. A scene holds thousands of
// components but only a few dozen types, so whether a type is one of the three is
// worked out once per type (a dynamic cast is costly when it fails).
struct BlastScene {
    kits::effects::CameraShaker* shaker = nullptr;
    ScoreControl* score = nullptr;
    ScoreControlOther* scoreOther = nullptr;
};

BlastScene findBlastScene(const engine::Engine& world) {
    // The component types met so far, and whether each is one of the three.
    std::vector<std::pair<const std::type_info*, bool>> kinds;
    BlastScene found;
    for (engine::GameObject* object : world.sceneObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            engine::Component& component = *c;
            if (!component.enabled()) continue;
            const std::type_info* type = &typeid(component);
            auto kind = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const auto& k) { return k.first == type; });
            if (kind != kinds.end() && !kind->second) continue;
            auto* shaker = dynamic_cast<kits::effects::CameraShaker*>(&component);
            auto* score = dynamic_cast<ScoreControl*>(&component);
            auto* scoreOther = dynamic_cast<ScoreControlOther*>(&component);
            if (kind == kinds.end())
                kinds.emplace_back(type,
                                   shaker != nullptr || score != nullptr || scoreOther != nullptr);
            if (found.shaker == nullptr) found.shaker = shaker;
            if (found.score == nullptr) found.score = score;
            if (found.scoreOther == nullptr) found.scoreOther = scoreOther;
        }
    }
    return found;
}

}  // namespace

void ExplosionCol::start() {
    findScene();
}

void ExplosionCol::findScene() {
    sceneFound = true;
    BlastScene scene = findBlastScene(engine());
    cameraShaker = scene.shaker;
    scoreControl = scene.score;
    if (!scoreControl) scoreControlOther = scene.scoreOther;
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
            if (BuildingCollapse* collapse = hit != nullptr ? hit->collapse() : nullptr)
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
