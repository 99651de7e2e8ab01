/*
 * Visits each overlapping pair: leaves sleeping ones alone, drops the contacts of pairs whose
 * layers are kept apart, and hands the rest to Bullet's narrow phase. Contact points looked at
 * before and after that phase tell which pairs began touching; those are appended to begins_,
 * which nothing here empties. The manifold helpers share manifolds_ as scratch space, so its
 * contents last only until the next helper runs.
 */
#include "engine/physics/contact_dispatcher.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/physics_object.h"
#include "engine/scene/game_object.h"

namespace engine::physics_detail {

namespace {

const PhysicsObject* recordOf(const btCollisionObject& object) {
    return static_cast<const PhysicsObject*>(object.getUserPointer());
}

// Objects that are not rigid bodies carry no velocity and count as at rest.
btVector3 velocityOf(const btCollisionObject& object) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body != nullptr ? body->getLinearVelocity() : btVector3(0, 0, 0);
}

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration,
                                     const LayerCollisionMatrix& matrix)
    : btCollisionDispatcher(configuration), matrix_(&matrix) {
    setNearCallback(&ContactDispatcher::nearCallback);
}

bool ContactDispatcher::layersCollide(const btCollisionObject& a,
                                      const btCollisionObject& b) const {
    const PhysicsObject* ra = recordOf(a);
    const PhysicsObject* rb = recordOf(b);
    // Without a record and an owner on both sides there is no layer to look up, so the pair
    // collides.
    if (ra == nullptr || rb == nullptr || ra->owner == nullptr || rb->owner == nullptr) return true;
    return matrix_->collides(ra->owner->layer(), rb->owner->layer());
}

bool ContactDispatcher::touching(btBroadphasePair& pair) {
    // Bullet creates the algorithm in a pair's first narrow phase, so a new pair has none yet and
    // counts as not touching.
    if (pair.m_algorithm == nullptr) return false;
    // getAllContactManifolds appends, so the last pair's entries must go first; resize(0) keeps
    // the capacity for reuse.
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        if (manifolds_[i]->getNumContacts() > 0) return true;
    }
    return false;
}

void ContactDispatcher::dropContacts(btBroadphasePair& pair) {
    if (pair.m_algorithm == nullptr) return;
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    // Only the points go, the algorithm stays with the pair. Points left behind would still reach
    // the solver, and touching would report them once the layers collide again.
    for (int i = 0; i < manifolds_.size(); ++i) manifolds_[i]->clearManifold();
}

void ContactDispatcher::recordBegin(btBroadphasePair& pair) {
    if (pair.m_algorithm == nullptr) return;
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        const btPersistentManifold& manifold = *manifolds_[i];
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        ContactBegin begin;
        // Bodies come from the manifold, not the pair's proxies: the child indices and the A and B
        // positions below follow the manifold's order, which can differ from the pair's.
        begin.a = manifold.getBody0();
        begin.b = manifold.getBody1();
        begin.childA = point.m_index0;
        begin.childB = point.m_index1;
        begin.velocityA = velocityOf(*begin.a);
        begin.velocityB = velocityOf(*begin.b);
        // Midway between the two surfaces: heights 1.00 and 0.96 give 0.98.
        begin.point = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5);
        begins_.push_back(begin);
        // One begin per pair, however many manifolds hold points.
        return;
    }
}

void ContactDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<ContactDispatcher&>(dispatcher);
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Both asleep: Bullet leaves the pair as it is, and so does its contact state.
    if (!a.isActive() && !b.isActive()) return;
    if (!self.matrix_->allCollide() && !self.layersCollide(a, b)) {
        self.dropContacts(pair);
        return;
    }
    // A pair already touching cannot start touching: its manifolds are looked at once,
    // before the narrow phase; any other pair once, after it.
    const bool wasTouching = self.touching(pair);
    defaultNearCallback(pair, dispatcher, info);
    if (!wasTouching) self.recordBegin(pair);
}

}  // namespace engine::physics_detail
