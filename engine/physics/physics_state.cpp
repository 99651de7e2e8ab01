/*
 * Ties a Bullet body to its scene object: each new pose Bullet reports is stored, written to the
 * transform, and then passed on to the triggers that follow the body.
 */
#include "engine/physics/physics_state.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/parent_poses.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine::physics_detail {

BodyState::BodyState(PhysicsWorld& physics, Rigidbody& owner, Transform& transform,
                     btCollisionShape& shape)
    : world(&physics),
      motion(*this, transform),
      body(btRigidBody::btRigidBodyConstructionInfo(owner.mass(), &motion, &shape)) {
    // Bullet keeps raw pointers to this record and to the motion state, both members of this
    // object, so a BodyState must stay at one address while its body exists.
    record.kind = ObjectKind::Body;
    record.owner = &transform.gameObject();
    record.body = &owner;
    body.setUserPointer(&record);
    // Gravity is set per body (see PhysicsWorld::applyGravity), never by the world.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

void BodyMotionState::setWorldTransform(const btTransform& world) {
    current = world;
    const Vec3 position = toVec3(world.getOrigin());
    const Quat rotation = toQuat(world.getRotation());
    if (poses_ != nullptr) {
        poses_->place(*transform_, position, rotation);
    } else {
        transform_->setPositionAndRotation(position, rotation);
    }
    if (!owner_->followers.empty()) moveFollowers(*owner_, world);
}

void moveFollowers(BodyState& state, const btTransform& bodyPose) {
    for (const Follower& f : state.followers) {
        f.object->setWorldTransform(bodyPose * f.offset);
        // Followers are static objects to Bullet, whose boxes the step does not refresh, so
        // queries would look for them at the old place.
        state.world->bulletWorld().updateSingleAabb(f.object);
    }
}

}  // namespace engine::physics_detail
