#pragma once
// RaycastController: the player's grab mode. While the grab key (desktop: activateKey,
// the right mouse button) or the on-screen grab button (phone) is held, the hand shows
// and a ray from rayOrigin looks for a bomb (tag "Interact", layer "Bomb"); a press of
// the select key or a tap on the select button picks the bomb up. Holding select
// carries it in front of the player on a damped spring, as far ahead as the player
// stood from the pick-up point; letting go throws it along the camera's view (desktop:
// by the mouse movement made while carrying; phone: by the finger's speed on the
// select button, at most maxThrowPower) or, for a small movement, drops it with
// gravity on. The body stays kinematic while carried.
//
// Letting go of the grab key never drops a carried bomb; only letting go of select does.
// The carried bomb itself, which is always on the grab ray, does not end the frame at
// the ray as another bomb in sight does: the carry (and the movement that makes the
// throw's strength) goes on while both keys are held.
//
// ThrowSpeed is the speed the bomb would leave with if let go now (the impulse over
// its mass), 0 when it would be dropped; the throw preview shows it.
//
// A carried bomb that is destroyed (it exploded in the hand) leaves the controller
// holding nothing.

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/key_binding.h"

namespace kits::effects {
class Animator;
}
namespace kits::fps {
class TouchButton;
}

class RaycastController : public engine::Cloneable<RaycastController> {
  public:
    static constexpr const char* kInteractTag = "Interact";
    static constexpr const char* kBombLayer = "Bomb";
    static constexpr const char* kStartParameter = "start";
    // Smaller movements (or throw powers) drop the bomb instead of throwing it.
    static constexpr float kThrowThreshold = 0.1f;

    // Start and direction of the grab ray (the player's view).
    engine::ObjectRef rayOrigin;
    // The hand, shown while grab mode is on.
    engine::ObjectRef objectToActivate;
    float rayLength = 100;
    float throwMultiplier = 10;
    float smoothTime = 0.1f;
    float sensitivity = 0.1f;
    float maxThrowPower = 10;
    float mobileThrowMultiplier = 5;
    // The hand's animator; its boolean "start" follows grab mode.
    engine::Ref<kits::effects::Animator> anim;
    // On-screen buttons instead of the mouse (set by DeviceType on phones).
    bool isMobile = false;
    // Follow the player's bindings (grab, throw) whenever those change.
    KeyBinding activateKey = engine::MouseButton::Right;
    KeyBinding selectKey = engine::MouseButton::Left;
    engine::Ref<kits::fps::TouchButton> activateButton;
    engine::Ref<kits::fps::TouchButton> selectButton;

    // The phone grab button is set and held.
    bool IsActivateButtonPressed() const;
    // The phone select button is set and held.
    bool IsSelectButtonPressed() const;

    // The carried body, or nullptr.
    engine::Rigidbody* SelectedRigidbody() const;
    engine::Vec3 MouseDelta() const { return mouseDelta; }
    float ThrowPower() const { return throwPower; }
    engine::Vec3 ThrowDirection() const { return throwDirection; }
    // The impulse a release now would give (zero when it would drop the bomb), and the
    // speed it would leave with (that impulse over the body's mass).
    engine::Vec3 ThrowImpulse() const;
    float ThrowSpeed() const;
    // The fastest throw there can be: the phone's clamp; 0 on desktop (no bound).
    float MaxThrowSpeed() const;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;

  private:
    bool grabModeOn() const;
    void followBindings();
    void setGrabMode(bool on);
    // True when this frame's work ends at the ray (a bomb in sight).
    bool lookForBomb();
    void pickUp(engine::Rigidbody& body, engine::Vec3 hitPoint);
    void carry(engine::Rigidbody& body);
    void letGo(engine::Rigidbody& body);
    int bindingsVersion_ = 0;

    engine::Ref<engine::Rigidbody> selectedRigidbody;
    engine::Vec3 objectPickupPoint{0};
    engine::Vec3 mouseDelta{0};
    engine::Vec3 currentVelocity{0};
    engine::Vec3 throwDirection{0};
    float throwPower = 0;
    engine::Vec2 initialTouchPosition{0};
    engine::Vec2 finalTouchPosition{0};
    float touchStartTime = 0;
};
