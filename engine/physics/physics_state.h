#pragma once
// Internal: the Bullet objects behind a live rigid body or collider. A component
// holds one while it is enabled in an active object; copies of the component never
// share it (see unshared.h).

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_object.h"

namespace engine {
class PhysicsWorld;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

inline constexpr std::size_t kNotQueued = static_cast<std::size_t>(-1);

struct BodyState;
class ParentPoses;

// Keeps Bullet's view of a body and the scene object's transform together. Bullet
// reads it for kinematic bodies and writes it, after each step, for the dynamic
// bodies that moved (sleeping bodies are skipped).
class BodyMotionState : public btMotionState {
  public:
    BodyMotionState(BodyState& owner, Transform& transform)
        : owner_(&owner), transform_(&transform) {}
    void getWorldTransform(btTransform& world) const override { world = current; }
    void setWorldTransform(const btTransform& world) override;
    // Where the poses are written through (nullptr: straight to the transform).
    void setParentPoses(ParentPoses* poses) { poses_ = poses; }

    btTransform current = btTransform::getIdentity();

  private:
    BodyState* owner_;
    Transform* transform_;
    ParentPoses* poses_ = nullptr;
};

struct ColliderState {
    std::uint64_t serial = 0;  // registration order: the stable order of queries
    std::unique_ptr<btCollisionShape> shape;
    // The body this collider belongs to (as part of its shape, or as a trigger that
    // follows it), once resolved.
    Rigidbody* owner = nullptr;
    // Static colliders, triggers and character capsules have an object of their own.
    std::unique_ptr<btRigidBody> standalone;
    PhysicsObject record;
    std::size_t pendingIndex = kNotQueued;
};

// A trigger collider that belongs to a body: its own object follows the body.
struct Follower {
    Collider* collider = nullptr;
    btRigidBody* object = nullptr;
    btTransform offset = btTransform::getIdentity();  // its pose in the body's frame
};

struct BodyState {
    BodyState(PhysicsWorld& world, Rigidbody& body, Transform& transform, btCollisionShape& shape);

    PhysicsWorld* world;
    BodyMotionState motion;
    btRigidBody body;
    std::unique_ptr<btCompoundShape> compound;
    PhysicsObject record;
    std::vector<Follower> followers;
    bool inWorld = false;
    // Not simulated yet: its pose is still taken from the scene.
    bool fresh = true;
    // Given its pose, surface and (when plain) shape by its first collider during this
    // flush (PhysicsWorld::enterFirst); plain: that collider's shape is the body's whole
    // shape when it stays the only one.
    bool firstEntered = false;
    bool firstPlain = false;
    std::size_t dirtyIndex = kNotQueued;
    // Freed in place, its new broad-phase pairs still to be found.
    std::size_t unpairedIndex = kNotQueued;
};

// Moves the triggers that follow a body to the body's new pose.
void moveFollowers(BodyState& state, const btTransform& bodyPose);

}  // namespace engine::physics_detail
