#pragma once
// ExplosionCol: the bomb. It sits on the bomb's root object with the bomb's rigid body
// and collider (tag "Interact", layer "Bomb").
//
// An armed bomb (isActivate, set by RayCastActive) explodes at the start of the first
// contact with another collider, static ground included, whose relative speed is
// strictly greater than forceThreshold. The blast spawns the effect, frees every
// frozen part whose collider overlaps the blast sphere (a body on the collider's own
// object only), blackens it, scores each part carrying an unscored ObjectHit once
// (50 points to the level's ScoreControl or, without one, the sandbox's
// ScoreControlOther), pushes every body met with an explosion force, plays the effect's
// sound, shakes the camera for 3 seconds with amplitude explosionForce / 100 and
// removes the bomb. Each scored part shows a "+50" where it was (ScorePops, when the
// scene has one). An unarmed bomb never explodes. A part that belongs to a
// collapsing building (BuildingCollapse) tells it that it was freed, with this blast's
// credit.

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/part_release.h"

namespace engine {
class AudioSource;
}
namespace kits::effects {
class CameraShaker;
}
class ScoreControl;
class ScoreControlOther;
class ScorePops;

class ExplosionCol : public engine::Cloneable<ExplosionCol> {
  public:
    static constexpr int kPointsPerPart = ::kPointsPerPart;
    static constexpr float kShakeSeconds = 3.0f;
    static constexpr float kForcePerShakeAmplitude = 100.0f;

    float explosionForce = 500;
    float explosionRadius = 5;
    // The force acts as if its centre lay this far below the bomb, lifting the parts.
    float upwardsModifier = 1;
    // The blast effect template; its root carries an audio source with the blast sound.
    engine::ObjectRef explosionFX;
    // Relative impact speed (units per second) that must be exceeded to explode.
    float forceThreshold = 10;
    // Armed; set only by RayCastActive.
    bool isActivate = false;
    // The look of a part the blast has freed.
    engine::Material blackMaterial = engine::Material::blasted();

    // The blast.
    void Explode();

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    void findScene();

    bool sceneFound = false;

    engine::Ref<kits::effects::CameraShaker> cameraShaker;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ObjectRef bombSound;
    engine::Ref<ScoreControl> scoreControl;
    engine::Ref<ScoreControlOther> scoreControlOther;
    // The scene's "+50" pops, looked up at the first blast.
    bool popsFound = false;
    engine::Ref<ScorePops> scorePops;
};
