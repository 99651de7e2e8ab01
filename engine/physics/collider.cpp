/*
 * Holds the settings that colliders share and passes changes on to PhysicsWorld. A setter stores
 * its value and calls shapeChanged, which queues the collider instead of rebuilding anything on
 * the spot. onEnable and onDisable tell the world when the collider joins and leaves, and while
 * state_ is empty a change is stored without being queued.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"

namespace engine {

Collider::Collider() = default;
Collider::Collider(const Collider& other) = default;
Collider::~Collider() = default;

void Collider::reject(const char* what) const {
    engine().log().error(std::string("Collider on '") + objectName() + "': " + what +
                         "; left unchanged.");
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(Vec3 center) {
    if (!physics_detail::isFinite(center)) return reject("the centre must be a finite vector");
    center_ = center;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    if (!(friction >= 0) || !physics_detail::isFinite(friction))
        return reject("friction must be a number of at least 0");
    friction_ = friction;
    shapeChanged();
}

void Collider::setBounciness(float bounciness) {
    // NaN fails both comparisons, so the negated range test refuses it without a separate finite
    // check.
    if (!(bounciness >= 0 && bounciness <= 1))
        return reject("bounciness must be a number from 0 to 1");
    bounciness_ = bounciness;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (movesItself()) return nullptr;
    // The recorded body wins over the hierarchy, so re-parenting a collider that has one does not
    // change the answer.
    if (state_ && state_->owner != nullptr) return state_->owner;
    return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::syncTransform() {
    shapeChanged();
}

void Collider::shapeChanged() {
    if (state_) engine().system<PhysicsWorld>().queueCollider(*this);
}

void Collider::onEnable() {
    engine().system<PhysicsWorld>().colliderEnabled(*this);
}

void Collider::onDisable() {
    if (state_) engine().system<PhysicsWorld>().colliderDisabled(*this);
}

}  // namespace engine
