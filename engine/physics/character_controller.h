#pragma once
// Character controller: an upright capsule that moves only when told to, sliding
// along what it meets, climbing ledges up to `stepOffset` high and standing on the
// ground. Nothing pushes it but its own moves and the world's geometry: bodies that
// hit it are stopped as by a wall, and explosions never reach it (it is a collider
// without a rigid body). It is in the physics world as a kinematic capsule, so
// dynamic bodies collide with it and queries find it.
//
//   auto& controller = player.addComponent<engine::CharacterController>();
//   unsigned flags = controller.move(walk * dt + Vec3(0, verticalSpeed * dt, 0));
//   if (controller.isGrounded()) verticalSpeed = 0;
//
// Each move:
//   1. follows the ground it stood on after the last move (a moving platform carries
//      it along, up and down included);
//   2. steps out of static geometry it overlaps and of kinematic bodies moved into it
//      (movePosition); passes through dynamic bodies and kinematic bodies put in place
//      by setPosition (a carried bomb held at its feet must not lift it);
//   3. rises by stepOffset (only when walking on the ground) plus any upward motion,
//      slides the horizontal motion along walls, then comes down by the rise plus any
//      downward motion, snapping to ground up to stepOffset below it while it stays
//      on the ground. A ledge is climbed when its top is at most stepOffset above the
//      feet and its surface is no steeper than slopeLimit.
// It keeps `skinWidth` between itself and the surfaces it touches.
//
// The capsule is centred on the object's origin plus `center`; the object's scale
// scales it. Moving the object by hand teleports the controller.

#include "engine/physics/collider.h"

class btCollisionObject;
#include "engine/scene/ref.h"

namespace engine {

class CharacterController : public Cloneable<CharacterController, Collider> {
  public:
    enum CollisionFlag : unsigned {
        CollidedNone = 0,
        CollidedSides = 1u << 0,
        CollidedAbove = 1u << 1,
        CollidedBelow = 1u << 2,
    };

    CharacterController() = default;
    CharacterController(float radius, float height);

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setRadius(float radius);
    void setHeight(float height);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float stepOffset);
    float slopeLimit() const { return slopeLimit_; }  // degrees
    void setSlopeLimit(float degrees);
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float skinWidth);

    // Moves by `motion` (metres, world axes). Returns the CollisionFlag bits of what
    // it met. A NaN or infinite motion is an error line and no move.
    unsigned move(Vec3 motion);

    bool isGrounded() const { return grounded_; }
    // The displacement of the last move divided by the frame's duration.
    Vec3 velocity() const { return velocity_; }
    // The object it stands on, while grounded.
    GameObject* ground() const { return grounded_ ? ground_.get() : nullptr; }

  protected:
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;
    bool movesItself() const override { return true; }
    void onEnable() override;
    // Keeps the capsule where the object is, also when the object was moved by hand.
    void lateUpdate() override;

  private:
    Vec3 capsuleCentre() const;
    // Puts the kinematic capsule at `centre` (only if it moved, unless `always`).
    void placeCapsule(Vec3 centre, bool always);
    // Step 1 of a move: `pos` carried along by the ground it stood on.
    Vec3 rideGround(Vec3 pos) const;
    // Keeps what it now stands on (and where that is) for the next move's ride.
    void rememberGround(const btCollisionObject* ground);

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.01f;

    bool grounded_ = false;
    Vec3 velocity_{0};
    Ref<GameObject> ground_;
    Vec3 groundPosition_{0};
    Quat groundRotation_{1, 0, 0, 0};
};

}  // namespace engine
