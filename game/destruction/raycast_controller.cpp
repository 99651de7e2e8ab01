/*
 * Runs a small per-frame state machine around one reference, selectedRigidbody: empty means
 * searching, set means carrying. update reads the bindings, then the ray, then the select input;
 * pickUp sets the reference and clears the throw's measurements, carry moves the body and builds
 * them up, and letGo turns them into an impulse or a drop and empties the reference. Desktop and
 * phone share this path but measure differently, by summed mouse movement or by the change in
 * finger velocity over time.
 */
#include "game/destruction/raycast_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/smooth_damp.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/key_bindings.h"
#include "kits/effects/animator.h"
#include "kits/fps/touch_button.h"

bool RaycastController::IsActivateButtonPressed() const {
    const kits::fps::TouchButton* button = activateButton.get();
    return button != nullptr && button->held();
}

bool RaycastController::IsSelectButtonPressed() const {
    const kits::fps::TouchButton* button = selectButton.get();
    return button != nullptr && button->held();
}

engine::Rigidbody* RaycastController::SelectedRigidbody() const {
    engine::Rigidbody* body = selectedRigidbody.get();
    // A body whose object is being destroyed (the bomb exploded) is no longer held.
    if (body == nullptr || body->gameObject().isDestroying()) return nullptr;
    return body;
}

bool RaycastController::grabModeOn() const {
    if (isMobile) return IsActivateButtonPressed();
    // The gamepad's left trigger holds grab mode too.
    return BindingHeld(engine().input(), activateKey) ||
           engine().input().getPadTrigger(engine::GamepadAxis::LeftTrigger);
}

void RaycastController::followBindings() {
    const KeyBindings& bindings = Bindings(engine());
    // The version number lets the bindings be copied only after a change; keys set directly on the
    // fields last until the next one.
    if (bindings.version() == bindingsVersion_) return;
    bindingsVersion_ = bindings.version();
    activateKey = bindings.get(PlayerAction::Grab);
    selectKey = bindings.get(PlayerAction::Throw);
}

void RaycastController::setGrabMode(bool on) {
    if (kits::effects::Animator* hand = anim.get()) hand->setBool(kStartParameter, on);
    if (engine::GameObject* object = objectToActivate.get()) object->setActive(on);
}

void RaycastController::update() {
    followBindings();
    if (grabModeOn()) {
        setGrabMode(true);
        // Ends the frame on a sighted bomb, including the frame that picks it up, so the first
        // carry comes one update later.
        if (lookForBomb()) return;
    } else {
        setGrabMode(false);
    }

    engine::Rigidbody* body = SelectedRigidbody();
    if (body == nullptr) {
        selectedRigidbody.reset();
        return;
    }
    // The gamepad's right trigger picks up and carries; letting it go throws with the
    // right stick's sweep while carrying (it moves the look axes, as the mouse does).
    const bool carrying =
        isMobile ? IsSelectButtonPressed()
                 : BindingHeld(engine().input(), selectKey) ||
                       engine().input().getPadTrigger(engine::GamepadAxis::RightTrigger);
    if (carrying) {
        carry(*body);
    } else {
        letGo(*body);
    }
}

bool RaycastController::lookForBomb() {
    const engine::GameObject* origin = rayOrigin.get();
    if (origin == nullptr) return false;
    const engine::Transform& from = origin->transform();
    auto hit =
        engine().system<engine::PhysicsWorld>().raycast(from.position(), from.forward(), rayLength);
    if (!hit || !hit->collider) return false;
    const engine::GameObject& target = hit->collider->gameObject();
    if (!target.compareTag(kInteractTag) || target.layer() != engine::layers::fromName(kBombLayer))
        return false;
    // The carried bomb sits on the ray while grab mode is on: it must not freeze the
    // carry (the mouse movement made then would be lost and the throw become a drop).
    if (const engine::Rigidbody* carried = SelectedRigidbody();
        carried != nullptr && hit->rigidbody() == carried)
        return false;

    // Asks for a fresh press, not a held one, so sweeping the view over bombs with select down
    // picks up nothing.
    const bool request =
        isMobile ? (selectButton && selectButton->clicked())
                 : BindingDown(engine().input(), selectKey) ||
                       engine().input().getPadTriggerDown(engine::GamepadAxis::RightTrigger);
    if (request) {
        if (engine::Rigidbody* body = hit->rigidbody()) pickUp(*body, hit->point);
    }
    return true;
}

void RaycastController::pickUp(engine::Rigidbody& body, engine::Vec3 hitPoint) {
    selectedRigidbody = engine::Ref<engine::Rigidbody>(body);
    // Kinematic keeps gravity and collisions from moving the body while carry sets its position.
    body.setKinematic(true);
    objectPickupPoint = hitPoint;
    // Cleared so that no movement from an earlier carry adds to this throw; letting go at once
    // leaves zero and gives a drop.
    mouseDelta = engine::Vec3(0);
    throwPower = 0;
    throwDirection = engine::Vec3(0);
    if (isMobile) {
        const engine::Vec2 velocity =
            selectButton ? selectButton->touchVelocity() : engine::Vec2(0);
        // The finger's velocity at pick-up, scaled by the frame time, is the baseline that carry
        // compares later values with.
        initialTouchPosition = velocity * engine().time().deltaTime;
        touchStartTime = static_cast<float>(engine().time().time);
    }
}

void RaycastController::carry(engine::Rigidbody& body) {
    const float dt = engine().time().deltaTime;
    if (const engine::GameObject* origin = rayOrigin.get()) {
        const engine::Transform& from = origin->transform();
        // Measured anew each frame from the ray origin to the fixed pick-up point: stepping
        // straight back from 3 units to 4 also moves the target out to 4.
        const float distance = glm::length(objectPickupPoint - from.position());
        const engine::Vec3 target = from.position() + from.forward() * distance;
        // currentVelocity is a member because the spring needs its last speed again in the next
        // frame.
        body.setPosition(engine::smoothDamp(body.position(), target, currentVelocity, smoothTime,
                                            engine::kNoMaximumSpeed, dt));
    }

    if (isMobile) {
        const engine::Vec2 velocity =
            selectButton ? selectButton->touchVelocity() : engine::Vec2(0);
        finalTouchPosition = velocity * dt;
        const float held = static_cast<float>(engine().time().time) - touchStartTime;
        // Without game time since the pick-up (a stopped game) there is no speed to
        // measure; the power stays as it was instead of becoming infinite.
        if (held > 0) {
            // A change of length 3 over 0.5 seconds at sensitivity 0.1 gives 0.6, which letGo
            // turns into an impulse of 0.6 * 5 = 3; the same change over a longer hold gives less.
            const float power =
                glm::length(finalTouchPosition - initialTouchPosition) / held * sensitivity;
            throwPower = std::clamp(power, 0.0f, maxThrowPower);
        }
    } else {
        const engine::Input& input = engine().input();
        // Movements add up as vectors, so a sweep right and back left cancels out. Axis values
        // summing to 20 give length 2 at sensitivity 0.1 and, times 10, an impulse of 20.
        mouseDelta +=
            engine::Vec3(input.getAxis("Mouse X"), input.getAxis("Mouse Y"), 0) * sensitivity;
    }

    // The direction comes from the main camera, not from rayOrigin; without a camera the last
    // direction stays.
    if (const engine::Camera* camera = engine::Camera::main(engine()))
        throwDirection = camera->transform().forward();
}

// Repeats letGo's threshold and multipliers without changing anything, so a change to one must be
// made in the other or the preview misreports the throw.
engine::Vec3 RaycastController::ThrowImpulse() const {
    if (isMobile) {
        if (throwPower <= kThrowThreshold) return engine::Vec3(0);
        return throwDirection * throwPower * mobileThrowMultiplier;
    }
    const float movement = glm::length(mouseDelta);
    if (movement <= kThrowThreshold) return engine::Vec3(0);
    return throwDirection * movement * throwMultiplier;
}

float RaycastController::ThrowSpeed() const {
    const engine::Rigidbody* body = SelectedRigidbody();
    // The mass check avoids dividing by zero; an impulse of 20 on a mass of 2 gives a speed of 10.
    if (body == nullptr || body->mass() <= 0) return 0;
    return glm::length(ThrowImpulse()) / body->mass();
}

float RaycastController::MaxThrowSpeed() const {
    const engine::Rigidbody* body = SelectedRigidbody();
    if (!isMobile || body == nullptr || body->mass() <= 0) return 0;
    return maxThrowPower * mobileThrowMultiplier / body->mass();
}

void RaycastController::letGo(engine::Rigidbody& body) {
    // Made dynamic first, since an impulse does not move a kinematic body.
    body.setKinematic(false);
    if (isMobile) {
        // A phone throw also needs the button to report its release in this update; otherwise the
        // body just drops.
        const bool released = selectButton && selectButton->released();
        if (released && throwPower > kThrowThreshold) {
            body.addForce(throwDirection * throwPower * mobileThrowMultiplier,
                          engine::ForceMode::Impulse);
        } else {
            body.setUseGravity(true);
        }
    } else {
        const float movement = glm::length(mouseDelta);
        if (movement > kThrowThreshold) {
            body.addForce(throwDirection * movement * throwMultiplier, engine::ForceMode::Impulse);
        } else {
            body.setUseGravity(true);
        }
    }
    selectedRigidbody.reset();
}

void RaycastController::remapRefs(const engine::RefRemapper& remap) {
    remap(rayOrigin);
    remap(objectToActivate);
    remap(anim);
    remap(activateButton);
    remap(selectButton);
    remap(selectedRigidbody);
}
