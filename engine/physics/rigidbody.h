#pragma once
// Rigid body: makes its object move under physics. Its shape is made of the
// colliders on its object and on descendants that have no body of their own.
//
//   auto& part = engine.createObject("Part");
//   part.addComponent<engine::BoxCollider>();
//   auto& body = part.addComponent<engine::Rigidbody>();
//   body.setKinematic(true);                           // frozen until a blast frees it
//   ...
//   body.setKinematic(false);
//   body.addExplosionForce(500, bombPosition, 5, 1);   // force mode: over the next step
//
// Dynamic bodies are moved by the simulation, which writes their position and
// rotation back to the object after every fixed step in which they moved. Kinematic
// bodies ignore gravity, forces and collisions, and push dynamic bodies out of their
// way when moved; they are moved only through setPosition/movePosition and
// setRotation/moveRotation, which move the object as well. A body that stays still
// for a while falls asleep and costs (almost) nothing until something wakes it.
//
// The centre of mass is the object's origin; the inertia comes from the shape.
//
// Bad values (a mass that is not a positive number, a NaN or infinite vector, a
// negative radius) are refused with an error line naming the object; the body is
// left as it was.

#include <string>

#include "engine/core/math.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/unshared.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class PhysicsWorld;
namespace physics_detail {
struct BodyState;
}

class Rigidbody : public Cloneable<Rigidbody> {
  public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // ---- settings
    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return kinematic_; }
    // Can be switched at any time; a body made dynamic wakes up and falls.
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    // Share of the velocity lost per second, 0..1 (linear and angular).
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);

    // ---- pose
    // The body's pose in the simulation (the object's world pose).
    Vec3 position() const;
    Quat rotation() const;
    // Teleport: puts body and object there at once, without any velocity.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    // For kinematic bodies: move there by the next step, pushing dynamic bodies on the
    // way with the velocity this implies. For dynamic bodies the same as setPosition.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    // ---- motion
    // For kinematic bodies, the velocity of their last move.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 velocity);

    // Forces act at the centre of mass; kinematic bodies ignore them.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // The push of an explosion of `force` at `centre`, reaching `radius`, with its
    // centre taken `upwardsModifier` lower so that bodies are lifted. Bodies farther
    // than `radius` from the centre get nothing; the strength falls off linearly to
    // zero at `radius` (radius 0: full strength at any distance). The exact formula
    // is in explosion_force.h. In force mode it acts over the next step (velocity
    // change strength * dt / mass); in impulse mode at once (strength / mass).
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class CharacterController;

    bool live() const { return static_cast<bool>(state_); }
    bool checkFinite(Vec3 v, const char* what) const;
    bool checkRotation(Quat rotation) const;
    void reject(const std::string& message) const;
    void place(Vec3 position, Quat rotation, bool teleport);
    void applyForce(Vec3 force, ForceMode mode);
    // Bullet flags, mass, inertia and damping from the settings (body out of the world).
    void configureBody();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    physics_detail::Unshared<physics_detail::BodyState> state_;
};

}  // namespace engine
