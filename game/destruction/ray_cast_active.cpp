/*
 * Keeps one remembered bomb between two entry points: update refreshes it from the ray, and
 * ActivateExplosion, reached by key, gamepad or button click, arms whatever was last remembered.
 * The bomb's own isActivate flag takes it out of the search once it is armed.
 */
#include "game/destruction/ray_cast_active.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/destruction/explosion_col.h"
#include "game/flow/key_bindings.h"

namespace {

// The unarmed bomb the ray meets first, or nullptr.
engine::GameObject* unarmedBombInSight(engine::Engine& engine, const engine::GameObject* origin,
                                       float length) {
    if (origin == nullptr) return nullptr;
    const engine::Transform& from = origin->transform();
    auto hit =
        engine.system<engine::PhysicsWorld>().raycast(from.position(), from.forward(), length);
    // The ray is not continued past its hit, so a wall or an already armed bomb in front hides an
    // unarmed one behind it.
    if (!hit || !hit->collider) return nullptr;
    engine::GameObject& target = hit->collider->gameObject();
    if (!target.compareTag(RayCastActive::kInteractTag)) return nullptr;
    const auto* bomb = target.getComponent<ExplosionCol>();
    if (bomb == nullptr || bomb->isActivate) return nullptr;
    return &target;
}

}  // namespace

void RayCastActive::update() {
    engine::GameObject* bomb = unarmedBombInSight(engine(), raycastOrigin.get(), rayLength);
    showHint(bomb != nullptr);
    // Stored before the keys are read, so a press acts on this frame's bomb and not on the
    // previous one.
    currentInteractable = bomb;
    // The arm key, or the gamepad's X.
    const bool arm = ActionDown(engine(), PlayerAction::Arm) ||
                     engine().input().getPadButtonDown(engine::GamepadButton::X);
    if (arm && currentInteractable) ActivateExplosion();
}

void RayCastActive::ActivateExplosion() {
    engine::GameObject* target = currentInteractable.get();
    if (target == nullptr) return;
    auto* bomb = target->getComponent<ExplosionCol>();
    // Checked again because a click can come after the ray's last look, when the bomb may already
    // be armed; the sound is then not played twice.
    if (bomb == nullptr || bomb->isActivate) return;
    if (engine::AudioSource* source = audioSource.get()) {
        source->clip = bombActive;
        source->play();
    }
    bomb->isActivate = true;
    // Hides the hint at once instead of waiting for the next update.
    showHint(false);
}

void RayCastActive::showHint(bool shown) {
    if (engine::GameObject* button = useButton.get()) button->setActive(shown);
    if (engine::GameObject* hint = textActive.get()) hint->setActive(shown);
}

void RayCastActive::remapRefs(const engine::RefRemapper& remap) {
    remap(textActive);
    remap(raycastOrigin);
    remap(audioSource);
    remap(useButton);
    remap(currentInteractable);
}
