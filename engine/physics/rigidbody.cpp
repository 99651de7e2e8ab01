/*
 * Keeps a body's settings on the component and mirrors them into a Bullet body held in state_,
 * which exists only while the component is live. Setters validate first, then store, then touch
 * Bullet if there is a state, so settings made on an inactive body are kept while velocities and
 * forces given to one are dropped. Pose changes go through place, which keeps the object's
 * transform, the motion state and the Bullet body in agreement. Pushes reach Bullet through
 * applyForce or addTorque, and kinematic bodies are turned away before either acts.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/explosion_force.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"

namespace engine {

using physics_detail::isFinite;
using physics_detail::toBt;
using physics_detail::toQuat;
using physics_detail::toVec3;

// The header only forward-declares BodyState; these are defined here, where the type is complete.
Rigidbody::Rigidbody() = default;
Rigidbody::Rigidbody(const Rigidbody& other) = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
    engine().system<PhysicsWorld>().bodyEnabled(*this);
}

void Rigidbody::onDisable() {
    // Without a state there is nothing registered to take back.
    if (state_) state_->world->bodyDisabled(*this);
}

void Rigidbody::reject(const std::string& message) const {
    engine().log().error("Rigidbody on '" + objectName() + "': " + message + "; left unchanged.");
}

bool Rigidbody::checkFinite(Vec3 v, const char* what) const {
    if (isFinite(v)) return true;
    reject(std::string(what) + " must be a finite vector");
    return false;
}

// ---------------------------------------------------------------- settings

void Rigidbody::configureBody() {
    // Needs a state. It reads kinematic_ and mass_, so callers store the new values first.
    btRigidBody& body = state_->body;
    if (kinematic_) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 gives Bullet an inverse mass of 0, so no force or contact can move the body;
        // mass_ keeps the real value for when it turns dynamic.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        // Bullet derives a kinematic body's velocity from where it was at the last step.
        state_->motion.current = body.getWorldTransform();
        body.setInterpolationWorldTransform(body.getWorldTransform());
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body.setMassProps(mass_, inertia);
        // setMassProps changes only the local inertia; the world-space tensor that torques use has
        // to be recomputed from it and the current rotation.
        body.updateInertiaTensor();
    }
    body.setDamping(linearDamping_, angularDamping_);
    // Forced, because the plain setter leaves a body alone whose state disables deactivation or
    // simulation. The timer restarts too, so that the body does not doze off on time gathered
    // earlier.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
}

void Rigidbody::setMass(float mass) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused as
    // well.
    if (!(mass > 0) || !isFinite(mass)) {
        return reject("mass must be a positive number (got " + std::to_string(mass) + ")");
    }
    mass_ = mass;
    // A frozen body stays at mass 0 in Bullet. After setMass(5) on one, the 5 reaches Bullet when
    // setKinematic(false) runs configureBody.
    if (!live() || kinematic_) return;
    btRigidBody& body = state_->body;
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(mass_, inertia);
    body.setMassProps(mass_, inertia);
    body.updateInertiaTensor();
    state_->world->applyGravity(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // Stored before anything else, since configureBody branches on it and an inactive body has
    // only this field to remember the choice.
    kinematic_ = kinematic;
    if (!live()) return;
    PhysicsWorld& world = *state_->world;
    if (!state_->inWorld) {
        configureBody();  // it enters the world with these settings
    } else if (!kinematic_) {
        configureBody();
        world.freeInPlace(*this);
    } else {
        // Frozen: it leaves and re-enters the world, which drops the pairs that only a
        // dynamic body has (with static and other kinematic objects).
        world.removeBodyFromWorld(*this);
        // Runs between leaving and re-entering, so that the body is added back with its kinematic
        // flag already set.
        configureBody();
        world.addBodyToWorld(*this);
    }
}

void Rigidbody::setUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    if (!live()) return;
    state_->world->applyGravity(*this);
    // A sleeping body is not simulated and would hang in the air when gravity returns. Turning
    // gravity off gives no reason to wake it.
    if (useGravity_) state_->body.activate(true);
}

void Rigidbody::setLinearDamping(float damping) {
    if (!(damping >= 0 && damping <= 1)) return reject("damping must be a number from 0 to 1");
    linearDamping_ = damping;
    if (live()) state_->body.setDamping(linearDamping_, angularDamping_);
}

void Rigidbody::setAngularDamping(float damping) {
    if (!(damping >= 0 && damping <= 1)) return reject("damping must be a number from 0 to 1");
    angularDamping_ = damping;
    if (live()) state_->body.setDamping(linearDamping_, angularDamping_);
}

// ---------------------------------------------------------------- pose

Vec3 Rigidbody::position() const {
    return live() ? toVec3(state_->body.getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
    return live() ? toQuat(state_->body.getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::place(Vec3 position, Quat rotation, bool teleport) {
    // Callers pass a rotation checked to have a length of at least 1e-6, so this cannot divide by
    // zero; (0, 0, 0, 2) becomes (0, 0, 0, 1).
    rotation = glm::normalize(rotation);
    // Done before the live check, so an object whose body is inactive moves too.
    transform().setPositionAndRotation(position, rotation);
    if (!live()) return;
    physics_detail::BodyState& s = *state_;
    btTransform pose = toBt(position, rotation);
    s.motion.current = pose;
    s.body.setWorldTransform(pose);
    // Without a velocity: the step sees no motion. A kinematic move keeps the old
    // pose here, so that the step derives the velocity of the move from it.
    if (teleport || !kinematic_) s.body.setInterpolationWorldTransform(pose);
    if (s.inWorld) {
        // Refreshes the bounding box now, so that a query made before the next step looks for the
        // body in its new place.
        s.world->bulletWorld().updateSingleAabb(&s.body);
    } else if (s.dirtyIndex == physics_detail::kNotQueued) {
        s.world->markDirty(*this);  // kept out until now (it had no finite pose)
    }
    // The forced flag matters for kinematic bodies, which a plain activate would skip.
    s.body.activate(true);
    physics_detail::moveFollowers(s, pose);
}

void Rigidbody::setPosition(Vec3 position) {
    if (checkFinite(position, "the position")) place(position, rotation(), true);
}

bool Rigidbody::checkRotation(Quat rotation) const {
    if (isFinite(rotation) && glm::length(rotation) >= 1e-6f) return true;
    reject("the rotation must be a finite, non-zero quaternion");
    return false;
}

void Rigidbody::setRotation(Quat rotation) {
    if (checkRotation(rotation)) place(position(), rotation, true);
}

void Rigidbody::movePosition(Vec3 position) {
    // The current rotation comes from the Bullet body, so movePosition followed by moveRotation
    // before one step adds up to a single move with both parts.
    if (checkFinite(position, "the position")) place(position, rotation(), false);
}

void Rigidbody::moveRotation(Quat rotation) {
    if (checkRotation(rotation)) place(position(), rotation, false);
}

// ---------------------------------------------------------------- motion

Vec3 Rigidbody::velocity() const {
    return live() ? toVec3(state_->body.getLinearVelocity()) : Vec3(0);
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (!checkFinite(velocity, "the velocity") || !live() || kinematic_) return;
    state_->body.setLinearVelocity(toBt(velocity));
    state_->body.activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return live() ? toVec3(state_->body.getAngularVelocity()) : Vec3(0);
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    if (!checkFinite(velocity, "the angular velocity") || !live() || kinematic_) return;
    state_->body.setAngularVelocity(toBt(velocity));
    state_->body.activate(true);
}

// Needs a state and a dynamic body; the callers check both. Forces gather until the next step,
// while impulses change the velocity at once. Bullet divides either by the mass, so the two
// mass-independent modes multiply by it first: a velocity change of 10 at mass 4 is an impulse of
// 40, and 40 / 4 gives 10 again.
void Rigidbody::applyForce(Vec3 force, ForceMode mode) {
    btRigidBody& body = state_->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(toBt(force));
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(toBt(force * mass_));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(toBt(force));
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(toBt(force * mass_));
            break;
    }
    body.activate(true);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!checkFinite(force, "the force") || !live() || kinematic_) return;
    applyForce(force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!checkFinite(torque, "the torque") || !live() || kinematic_) return;
    btRigidBody& body = state_->body;
    btVector3 t = toBt(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // An angular acceleration or velocity change regardless of inertia: scale by the
        // world inertia tensor.
        btVector3 inverse = body.getInvInertiaDiagLocal();
        // Bullet stores inverse inertia, where 0 marks an axis that cannot turn; such an axis gets
        // no torque instead of a division by zero.
        btVector3 inertia(inverse.x() > 0 ? 1 / inverse.x() : 0,
                          inverse.y() > 0 ? 1 / inverse.y() : 0,
                          inverse.z() > 0 ? 1 / inverse.z() : 0);
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        // Turns the vector into body space, scales each axis by its inertia and turns it back.
        // Unrotated with inertia (2, 4, 4), a requested (3, 0, 0) becomes a torque of (6, 0, 0),
        // which Bullet divides by 2 to give 3.
        t = basis * (inertia * (basis.transpose() * t));
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyTorque(t);
    } else {
        body.applyTorqueImpulse(t);
    }
    body.activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // The arguments are checked before the live test, so bad values are reported on inactive and
    // kinematic bodies as well.
    if (!isFinite(force) || !isFinite(upwardsModifier)) {
        return reject("the explosion force and upwards modifier must be finite numbers");
    }
    if (!checkFinite(centre, "the explosion centre")) return;
    if (!(radius >= 0) || !isFinite(radius)) {
        return reject("the explosion radius must be a number of at least 0 (got " +
                      std::to_string(radius) + ")");
    }
    if (!live() || kinematic_) return;
    // An empty result means no push, and the body is then not woken either.
    if (auto push = explosionPush(force, centre, radius, upwardsModifier, position())) {
        applyForce(*push, mode);
    }
}

bool Rigidbody::isSleeping() const {
    // A body that merely wants to deactivate still counts as awake.
    return live() && state_->body.getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (live()) state_->body.activate(true);
}

void Rigidbody::sleep() {
    if (!live()) return;
    if (!kinematic_) {
        // Cleared so that the body does not resume its old motion when something wakes it. A
        // kinematic body keeps the velocity of its last move.
        state_->body.setLinearVelocity(btVector3(0, 0, 0));
        state_->body.setAngularVelocity(btVector3(0, 0, 0));
    }
    state_->body.setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
