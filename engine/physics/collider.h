#pragma once
// Colliders: the shapes that take part in physics. BoxCollider, SphereCollider,
// CapsuleCollider and CharacterController derive from Collider.
//
//   auto& ground = engine.createObject("Ground");
//   ground.addComponent<engine::BoxCollider>(engine::Vec3(50, 1, 50));  // static: no body
//
// A collider belongs to the rigid body on its own object or, failing that, on the
// nearest ancestor; it then moves with that body and is part of its shape. A
// collider with no body anywhere above it is static (ground, walls). Which body a
// collider belongs to is settled when either comes to life; re-parenting later does
// not change it (disable and enable the collider to settle it again).
//
// A trigger collider touches nothing and raises no contact hooks; ray casts and
// overlap queries still find it.
//
// Shapes take the object's scale (its lossy scale, made positive) when the collider
// comes to life or a shape property changes. A static collider whose object is moved
// by hand afterwards keeps its old place until syncTransform() is called (bodies are
// moved through Rigidbody, which moves the object too).
//
// Contact hooks (onCollisionEnter) reach every component of the collider's object
// and, when the body sits on another object, of the body's object as well.

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/unshared.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderState;
}

class Collider : public Component {
  public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape's centre from the object's origin, in the object's axes.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    // Surface properties (Bullet multiplies the values of the two colliders touching).
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider belongs to, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // Takes the object's current position, rotation and scale again.
    void syncTransform();

  protected:
    void onEnable() override;
    void onDisable() override;

    // This collider's shape at `scale` (positive), centred on the shape's own origin.
    virtual std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const = 0;
    // Subclasses call this when a property that shapes the collider changed.
    void shapeChanged();
    // True for colliders that move themselves (the character controller): they never
    // join a rigid body.
    virtual bool movesItself() const { return false; }
    // Logs an error naming the object; used for rejected values.
    void reject(const char* what) const;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterController;

    bool isTrigger_ = false;
    Vec3 center_{0};
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    physics_detail::Unshared<physics_detail::ColliderState> state_;
};

}  // namespace engine
