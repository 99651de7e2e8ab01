#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_dispatcher.h"
#include "engine/physics/dynamic_set_move.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/fixed_entry.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/prefetch.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_overlap.h"
#include "engine/scene/engine.h"

namespace engine {

using namespace physics_detail;

namespace {

// Bullet's usual filter groups: static and kinematic objects never pair with each
// other, triggers pair with nothing.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;
constexpr int kFixedMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
// Objects entering together from this many on skip Bullet's search when frozen.
constexpr std::size_t kFixedEntryRun = 32;

btTransform scenePose(WorldPoses& poses, const Transform& t) {
    return toBt(poses.position(t), poses.rotation(t));
}

btTransform colliderPose(WorldPoses& poses, const Collider& c) {
    return toBt(poses.transformPoint(c.transform(), c.center()), poses.rotation(c.transform()));
}

// Active and not on its way out, judged from the object's own flags and its
// ancestors' (an ancestor being deactivated has not updated its children yet).
bool liveInScene(const GameObject& object) {
    if (object.isDestroying() || object.isTemplate()) return false;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
    }
    return true;
}

// The item stores its own place in the queue, so a second call finds the index set and does
// nothing, and removal needs no search.
template <class T>
void queueIn(std::vector<T*>& queue, T& item, std::size_t& index) {
    if (index != kNotQueued) return;
    index = queue.size();
    queue.push_back(&item);
}

// Removes in constant time by moving the last entry into the gap, so the queue's order is not
// kept. With A, B, C, D queued, removing B puts D at 1, sets D's index to 1 and drops the tail. If
// the item is itself the last entry, the same steps write its own index back, which is why the
// index is cleared at the very end.
template <class T, class IndexOf>
void unqueueFrom(std::vector<T*>& queue, std::size_t& index, IndexOf indexOf) {
    if (index == kNotQueued) return;
    T* last = queue.back();
    queue[index] = last;
    indexOf(*last) = index;
    queue.pop_back();
    index = kNotQueued;
}

// Gives null for a retired object too, since retire clears the user pointer; callers skip such
// objects although Bullet still lists them.
PhysicsObject* recordOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<PhysicsObject*>(object->getUserPointer()) : nullptr;
}

// The closest hit on a collider whose layer is in the mask. Compound bodies are
// judged collider by collider: Bullet names the child it hit.
class LayerRayCallback : public btCollisionWorld::RayResultCallback {
  public:
    explicit LayerRayCallback(std::uint32_t mask) : mask_(mask) {}

    // Replaces Bullet's group and mask test, so triggers, which pair with nothing, can still be
    // hit. One collider in the mask is enough to let a compound body through; which child was hit
    // is judged in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsObject* record =
            recordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (record == nullptr || record->colliders.empty()) return false;
        for (const Collider* c : record->colliders) {
            if ((mask_ & layers::mask(c->gameObject().layer())) != 0) return true;
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const PhysicsObject* record = recordOf(result.m_collisionObject);
        // For a compound, Bullet puts the child index in the triangle index. A plain convex shape
        // has no shape info, so -1 is used and colliderAt falls back to the first collider.
        int child =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = record != nullptr ? record->colliderAt(child) : nullptr;
        if (collider == nullptr || (mask_ & layers::mask(collider->gameObject().layer())) == 0) {
            // Returning the old fraction rejects the hit without shortening the ray, so a collider
            // behind this one can still be found.
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hitCollider = collider;
        // Bullet may report the normal in the object's own frame; the object's rotation then turns
        // it into world space.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    Collider* hitCollider = nullptr;
    btVector3 normal{0, 0, 0};

  private:
    std::uint32_t mask_;
};

class CollectObjects : public btBroadphaseAabbCallback {
  public:
    explicit CollectObjects(std::vector<const btCollisionObject*>& out) : out_(&out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out_->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Returning true keeps the search going through the remaining overlapping boxes.
        return true;
    }

  private:
    std::vector<const btCollisionObject*>* out_;
};

}  // namespace

// ---------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ContactDispatcher>(configuration_.get(), matrix_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get())),
      fixedEntry_(std::make_unique<FixedEntry>(kFixedGroup, kFixedMask)),
      emptyShape_(std::make_unique<btSphereShape>(0.5f)) {
    world_->setGravity(toBt(gravity_));
    // Bounding boxes are refreshed for awake objects only: frozen parts and static
    // geometry do not move, and whatever is moved by hand (teleports, kinematic moves,
    // syncTransforms) refreshes its own at once.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    removeRetired();
    // Components leave the world when they are disabled, and the engine destroys every
    // object before its systems; anything still here is only taken out, never freed.
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    // Goes backwards because every removal shrinks the array.
    for (int i = objects.size() - 1; i >= 0; --i) world_->removeCollisionObject(objects[i]);
}

// Takes waiting objects out first, so that callers get a world holding no retired ones.
btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    removeRetired();
    return *world_;
}

// Hides the object from queries and contact reports at once, but leaves it in Bullet's world. Only
// a raw pointer is stored here, so the object must outlive the next removeRetired; retiredBodies_
// and retiredObjects_ hold those whose component has let go.
void PhysicsWorld::retire(btRigidBody& object) {
    object.setUserPointer(nullptr);
    retired_.push_back(&object);
}

void PhysicsWorld::removeRetired() {
    if (retired_.empty()) return;
    fixedEntry_->end();  // partners may leave
    world_->removeObjects(retired_);
    retired_.clear();
    retiredBodies_.clear();
    retiredObjects_.clear();
}

void PhysicsWorld::afterDestroySweep() {
    removeRetired();
}

void PhysicsWorld::error(const std::string& message) const {
    engine_->log().error(message);
}

bool PhysicsWorld::finitePose(const Component& component) {
    const Transform& t = component.transform();
    return finitePose(poses_.position(t), poses_.rotation(t), component);
}

bool PhysicsWorld::finitePose(Vec3 position, Quat rotation, const Component& component) const {
    if (isFinite(position) && isFinite(rotation)) return true;
    error("'" + component.objectName() +
          "' has a NaN or infinite position or rotation; it takes no part in "
          "physics until it is given a finite one.");
    return false;
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    if (!isFinite(gravity))
        return error("PhysicsWorld: gravity must be a finite vector; left unchanged.");
    gravity_ = gravity;
    removeRetired();
    world_->setGravity(toBt(gravity));
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        PhysicsObject* record = recordOf(objects[i]);
        if (record == nullptr || record->kind != ObjectKind::Body) continue;
        applyGravity(*record->body);
        // A sleeping body would not notice the new gravity and would go on resting, so it is
        // forced awake.
        if (record->body->useGravity()) objects[i]->activate(true);
    }
    // Bodies waiting for a rebuild may be out of the world, where the loop above does not reach
    // them.
    for (Rigidbody* body : dirtyBodies_) applyGravity(*body);
}

// Must run again whenever gravity, the useGravity setting or the kinematic state changes, because
// the body holds its own copy of the vector. Kinematic bodies get zero. The body needs a live
// state.
void PhysicsWorld::applyGravity(Rigidbody& body) {
    bool on = body.useGravity_ && !body.kinematic_;
    body.state_->body.setGravity(on ? toBt(gravity_) : btVector3(0, 0, 0));
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!LayerCollisionMatrix::valid(layerA) || !LayerCollisionMatrix::valid(layerB)) {
        return error("PhysicsWorld: layers " + std::to_string(layerA) + " and " +
                     std::to_string(layerB) + " are not both in 0..31; collisions left unchanged.");
    }
    matrix_.setCollides(layerA, layerB, !ignore);
    // Pairs that may collide again must be looked at even if they are asleep.
    if (!ignore) {
        removeRetired();
        btCollisionObjectArray& objects = world_->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            // Static and kinematic objects are left alone: they never pair with each other, so a
            // pair that may collide again has a dynamic body in it to wake.
            if (!objects[i]->isStaticOrKinematicObject()) objects[i]->activate();
        }
    }
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    return !matrix_.collides(layerA, layerB);
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::queueCollider(Collider& collider) {
    queueIn(pendingColliders_, collider, collider.state_->pendingIndex);
}

void PhysicsWorld::unqueueCollider(Collider& collider) {
    unqueueFrom(pendingColliders_, collider.state_->pendingIndex,
                [](Collider& c) -> std::size_t& { return c.state_->pendingIndex; });
}

void PhysicsWorld::markDirty(Rigidbody& body) {
    queueIn(dirtyBodies_, body, body.state_->dirtyIndex);
}

// Makes the state but no Bullet object; that waits for flush, when the owning body can be looked
// up. The serial only grows, so a collider that is disabled and enabled again sorts after those
// that stayed.
void PhysicsWorld::colliderEnabled(Collider& collider) {
    if (collider.state_) return;
    collider.state_.emplace();
    collider.state_->serial = nextSerial_++;
    queueCollider(collider);
}

void PhysicsWorld::colliderDisabled(Collider& collider) {
    if (!collider.state_) return;
    // Both calls work on the state, which therefore goes last. Left in the queue, the collider
    // would reach flush without one.
    unqueueCollider(collider);
    detach(collider);
    collider.state_.reset();
}

void PhysicsWorld::bodyEnabled(Rigidbody& body) {
    if (body.state_) return;
    BodyState& s = body.state_.emplaceIn(*bodyPool_, *this, body, body.transform(), *emptyShape_);
    // The next body's state most likely comes from a block next to this one (the
    // pool hands out blocks of one size side by side, in one direction or the other);
    // both are asked for while the body's object is set up.
    constexpr std::size_t kStride = (sizeof(BodyState) + ComponentPool::kGrain - 1) /
                                    ComponentPool::kGrain * ComponentPool::kGrain;
    const auto at = reinterpret_cast<std::uintptr_t>(&s);
    prefetchRangeForWrite(reinterpret_cast<const void*>(at - kStride), kStride);
    prefetchRangeForWrite(reinterpret_cast<const void*>(at + kStride), kStride);
    s.motion.setParentPoses(&world_->parentPoses());
    // Bodies come to life one sibling after another: their parent's pose is kept.
    const Transform& t = body.transform();
    const Vec3 position = poses_.position(t);
    const Quat rotation = poses_.rotation(t);
    if (isFinite(position) && isFinite(rotation)) {
        btTransform pose = toBt(position, rotation);
        s.body.setWorldTransform(pose);
        s.body.setInterpolationWorldTransform(pose);
        s.motion.current = pose;
    }
    markDirty(body);
    // Colliders already alive below may belong to this body from now on.
    body.gameObject().visitComponentsInChildren<Collider>(false, [this](Collider& c) {
        if (c.state_) queueCollider(c);
    });
}

// Lets go of the body's colliders before its state disappears. The Bullet body itself may have to
// live on for a while, because retiring only schedules its removal.
void PhysicsWorld::bodyDisabled(Rigidbody& body) {
    if (!body.state_) return;
    BodyState& s = *body.state_;
    unqueueFrom(dirtyBodies_, s.dirtyIndex,
                [](Rigidbody& b) -> std::size_t& { return b.state_->dirtyIndex; });
    if (s.inWorld) removeBodyFromWorld(body);
    // Its colliders find another owner or become static, unless they are going too.
    std::vector<Collider*> orphans = s.record.colliders;
    for (const Follower& f : s.followers) orphans.push_back(f.collider);
    s.record.colliders.clear();
    s.followers.clear();
    for (Collider* c : orphans) {
        // The owner is cleared by hand because a later detach would follow it to this body's
        // state, which is about to go. Triggers also lose their own object here; solid colliders
        // have none, so for them the next call does nothing.
        c->state_->owner = nullptr;
        removeStandalone(*c);
        if (liveInScene(c->gameObject())) queueCollider(*c);
    }
    // Bullet gives a body a broad-phase handle when it is added and clears it on removal, so a
    // handle means the world still points at this body. A body that was never added is freed
    // straight away below.
    if (s.body.getBroadphaseHandle() != nullptr) {
        // Retired but still in Bullet's world: kept until it is taken out, without
        // the shapes of colliders that may go before that.
        s.body.setCollisionShape(emptyShape_.get());
        // Ownership moves to the list, so the reset below does not destroy the body while Bullet
        // still uses it.
        retiredBodies_.push_back(body.state_.release());
    }
    body.state_.reset();
}

void PhysicsWorld::onComponentDestroyed(Component& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        // If the component was disabled before, its state is already gone and this does nothing.
        colliderDisabled(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
        bodyDisabled(*body);
    }
}

// ---------------------------------------------------------------- building the world

void PhysicsWorld::flush() {
    removeRetired();
    pairFreedBodies();
    if (pendingColliders_.empty() && dirtyBodies_.empty()) return;
    // Many objects entering together (a level, a town): the frozen and static ones
    // skip Bullet's tree search each (fixed_entry.h).
    if (pendingColliders_.size() + dirtyBodies_.size() >= kFixedEntryRun)
        fixedEntry_->begin(*world_);
    // Nothing below moves a scene transform.
    poses_.open();
    std::vector<Collider*> colliders;
    colliders.swap(pendingColliders_);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        aheadOfResolve(colliders, i);
        Collider* c = colliders[i];
        c->state_->pendingIndex = kNotQueued;
        resolve(*c);
    }
    std::vector<Rigidbody*> bodies;
    bodies.swap(dirtyBodies_);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        aheadOfRebuild(bodies, i);
        Rigidbody* b = bodies[i];
        b->state_->dirtyIndex = kNotQueued;
        rebuild(*b);
    }
    poses_.close();
    fixedEntry_->end();
}

// Each entry's memory was last touched long ago and lies all over the heap, and each
// read names the next address (the collider, then its state and object, the object's
// components, the body's state). Without help every read waits for memory in turn;
// here each later entry has one more link of its chain asked for, a link further down
// the nearer it comes, so that its turn finds it in cache. Only hints: what is read
// here changes nothing.
void PhysicsWorld::aheadOfResolve(const std::vector<Collider*>& colliders, std::size_t i) {
    const std::size_t n = colliders.size();
    if (i + 20 < n) prefetchRange(colliders[i + 20], sizeof(BoxCollider));
    if (i + 16 < n) {
        const Collider& c = *colliders[i + 16];
        prefetchRange(c.state_.get(), sizeof(ColliderState));
        prefetchRange(&c.gameObject(), sizeof(GameObject));
    }
    if (i + 12 < n) prefetch(colliders[i + 12]->gameObject().components().data());
    // The body looked for: its vtable and its state's address.
    if (i + 8 < n) {
        for (const auto& k : colliders[i + 8]->gameObject().components())
            prefetchRange(k.get(), sizeof(Rigidbody));
    }
    if (i + 4 < n) {
        for (const auto& k : colliders[i + 4]->gameObject().components()) {
            // A guess (the body's own type), never wrong about what it lets through.
            const Component& component = *k;
            if (&typeid(component) != &typeid(Rigidbody)) continue;
            if (const BodyState* b = static_cast<const Rigidbody&>(component).state_.get()) {
                prefetch(&b->record.colliders);
                prefetch(&b->dirtyIndex);
            }
        }
    }
}

void PhysicsWorld::aheadOfRebuild(const std::vector<Rigidbody*>& bodies, std::size_t i) {
    const std::size_t n = bodies.size();
    if (i + 16 < n) prefetchRange(bodies[i + 16], sizeof(Rigidbody));
    if (i + 12 < n) prefetchRange(bodies[i + 12]->state_.get(), sizeof(BodyState));
    // The shape (given by the first collider's resolving), whose bounds Bullet reads as
    // the body enters.
    if (i + 4 < n)
        prefetchRange(bodies[i + 4]->state_->body.getCollisionShape(), sizeof(btBoxShape));
}

// Undoes what resolve set up, and is harmless on a collider that has nothing yet. A solid collider
// takes its whole body out of the world until the next flush; a trigger only loses its follower
// entry and its own object.
void PhysicsWorld::detach(Collider& collider) {
    ColliderState& s = *collider.state_;
    if (Rigidbody* owner = s.owner) {
        BodyState& b = *owner->state_;
        auto& shapes = b.record.colliders;
        auto it = std::find(shapes.begin(), shapes.end(), &collider);
        if (it != shapes.end()) {
            shapes.erase(it);
            // The body must not keep using the shape while it waits for its rebuild.
            if (b.inWorld) removeBodyFromWorld(*owner);
            b.body.setCollisionShape(emptyShape_.get());
            markDirty(*owner);
        }
        std::erase_if(b.followers, [&](const Follower& f) { return f.collider == &collider; });
        s.owner = nullptr;
    }
    removeStandalone(collider);
}

void PhysicsWorld::resolve(Collider& collider) {
    ColliderState& s = *collider.state_;
    detach(collider);
    s.shape = collider.createShape(glm::abs(poses_.lossyScale(collider.transform())));
    if (!s.shape) return;
    if (collider.movesItself()) return addStandalone(collider);

    Rigidbody* owner = nullptr;
    for (Transform* t = &collider.transform(); t != nullptr && owner == nullptr; t = t->parent()) {
        // The first body nearly always answers (and without a list made per object).
        Rigidbody* first = t->gameObject().getComponent<Rigidbody>();
        if (first == nullptr) continue;
        if (first->state_) {
            owner = first;
            break;
        }
        for (Rigidbody* body : t->gameObject().getComponents<Rigidbody>()) {
            if (body->state_) {
                owner = body;
                break;
            }
        }
    }
    if (owner == nullptr) return addStandalone(collider);
    s.owner = owner;
    BodyState& b = *owner->state_;
    if (!collider.isTrigger()) {
        const bool first =
            b.fresh && b.record.colliders.empty() && &owner->gameObject() == &collider.gameObject();
        b.record.colliders.push_back(&collider);
        markDirty(*owner);
        if (first) enterFirst(b, collider);
        return;
    }
    addStandalone(collider);
    Follower follower;
    follower.collider = &collider;
    follower.object = s.standalone.get();
    follower.offset =
        scenePose(poses_, owner->transform()).inverse() * colliderPose(poses_, collider);
    b.followers.push_back(follower);
}

void PhysicsWorld::addStandalone(Collider& collider) {
    ColliderState& s = *collider.state_;
    if (!finitePose(collider)) return;
    ObjectKind kind = collider.movesItself() ? ObjectKind::Character
                      : collider.isTrigger() ? ObjectKind::Trigger
                                             : ObjectKind::Static;
    s.record = PhysicsObject{};
    s.record.kind = kind;
    s.record.owner = &collider.gameObject();
    s.record.colliders = {&collider};

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape.get());
    info.m_startWorldTransform = colliderPose(poses_, collider);
    if (kind == ObjectKind::Character)
        info.m_startWorldTransform.setRotation(btQuaternion::getIdentity());
    info.m_friction = collider.friction();
    info.m_restitution = collider.bounciness();
    removeRetired();
    s.standalone = std::make_unique<btRigidBody>(info);
    btRigidBody& object = *s.standalone;
    object.setUserPointer(&s.record);
    switch (kind) {
        case ObjectKind::Static:
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_STATIC_OBJECT);
            fixedEntry_->enter(object, kFixedGroup, kFixedMask,
                               [&] { world_->addRigidBody(&object, kFixedGroup, kFixedMask); });
            break;
        case ObjectKind::Trigger:
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
            fixedEntry_->enter(object, kTriggerGroup, 0,
                               [&] { world_->addRigidBody(&object, kTriggerGroup, 0); });
            break;
        case ObjectKind::Character:
        case ObjectKind::Body:
            object.setCollisionFlags(object.getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            fixedEntry_->enter(object, kFixedGroup, kFixedMask,
                               [&] { world_->addRigidBody(&object, kFixedGroup, kFixedMask); });
            break;
    }
}

void PhysicsWorld::removeStandalone(Collider& collider) {
    ColliderState& s = *collider.state_;
    if (!s.standalone) return;
    // The collider may free its shape before the batch is removed, so the waiting object must not
    // keep pointing at it.
    s.standalone->setCollisionShape(emptyShape_.get());
    retire(*s.standalone);
    // The move leaves the collider without an object, so a second call returns early.
    retiredObjects_.push_back(std::move(s.standalone));
}

void PhysicsWorld::enterFirst(BodyState& body, const Collider& collider) {
    const Vec3 position = poses_.position(collider.transform());
    const Quat rotation = poses_.rotation(collider.transform());
    if (!isFinite(position) || !isFinite(rotation)) return;  // the rebuild reports it
    body.body.setWorldTransform(toBt(position, rotation));
    body.body.setFriction(collider.friction());
    body.body.setRestitution(collider.bounciness());
    body.firstPlain = collider.center() == Vec3(0);
    if (body.firstPlain) body.body.setCollisionShape(collider.state_->shape.get());
    body.firstEntered = true;
}

void PhysicsWorld::rebuild(Rigidbody& body) {
    BodyState& s = *body.state_;
    const bool entered = std::exchange(s.firstEntered, false);
    if (s.inWorld) removeBodyFromWorld(body);
    if (s.fresh) {
        btTransform pose = s.body.getWorldTransform();
        if (!entered) {
            const Vec3 position = poses_.position(body.transform());
            const Quat rotation = poses_.rotation(body.transform());
            if (!finitePose(position, rotation, body)) return;
            pose = toBt(position, rotation);
            s.body.setWorldTransform(pose);
        }
        s.body.setInterpolationWorldTransform(pose);
        s.motion.current = pose;
    }
    const auto& colliders = s.record.colliders;
    // The first collider's shape, and whether it is the body's whole shape when it is
    // the only one (same object, no offset).
    bool plain = false;
    btCollisionShape* first = nullptr;
    if (entered) {
        plain = s.firstPlain;
        first = s.body.getCollisionShape();
    } else if (!colliders.empty()) {
        const Collider& c = *colliders[0];
        plain = &c.gameObject() == &body.gameObject() && c.center() == Vec3(0);
        first = c.state_->shape.get();
    }
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = emptyShape_.get();
    if (colliders.size() == 1 && plain) {
        shape = first;
    } else if (!colliders.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders.size()));
        btTransform toBody = scenePose(poses_, body.transform()).inverse();
        for (Collider* c : colliders)
            compound->addChildShape(toBody * colliderPose(poses_, *c), c->state_->shape.get());
        shape = compound.get();
    }
    s.body.setCollisionShape(shape);
    s.compound = std::move(compound);
    if (!colliders.empty() && !entered) {
        s.body.setFriction(colliders[0]->friction());
        s.body.setRestitution(colliders[0]->bounciness());
    }
    body.configureBody();
    s.fresh = false;
    addBodyToWorld(body);
}

void PhysicsWorld::addBodyToWorld(Rigidbody& body) {
    BodyState& s = *body.state_;
    if (s.inWorld) return;
    removeRetired();
    s.body.setUserPointer(&s.record);
    // No shape of its own: it moves, but touches nothing.
    const int group = s.record.colliders.empty() ? 0
                      : body.kinematic_          ? kFixedGroup
                                                 : kDynamicGroup;
    const int mask = s.record.colliders.empty() ? 0 : body.kinematic_ ? kFixedMask : kDynamicMask;
    fixedEntry_->enter(s.body, group, mask, [&] { world_->addRigidBody(&s.body, group, mask); });
    s.inWorld = true;
    applyGravity(body);
}

void PhysicsWorld::freeInPlace(Rigidbody& body) {
    // Leaving and re-entering the world would cost a sweep over every broad-phase pair
    // for each freed part, and a blast frees hundreds. Instead the part takes the
    // dynamic filter and joins the bodies Bullet integrates; its pairs with frozen and
    // static neighbours (never made while it was kinematic) are found for all freed
    // parts together before the next step or query.
    removeRetired();
    fixedEntry_->end();  // a new partner
    BodyState& s = *body.state_;
    btBroadphaseProxy* proxy = s.body.getBroadphaseHandle();
    if (!s.record.colliders.empty()) {
        proxy->m_collisionFilterGroup = kDynamicGroup;
        proxy->m_collisionFilterMask = kDynamicMask;
    }
    world_->startSimulating(s.body);
    applyGravity(body);
    queueIn(unpairedBodies_, body, s.unpairedIndex);
}

void PhysicsWorld::pairFreedBodies() {
    if (unpairedBodies_.empty()) return;
    // Bullet's broad phase pairs a moved box at once, one tree search per box; with
    // deferred pairing it pairs all moved boxes in one search of tree against tree.
    // The freed parts' proxies enter the dynamic tree together (see dynamic_set_move.h).
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    bool deferred = broadphase.m_deferedcollide;
    broadphase.m_deferedcollide = true;
    // The same margin Bullet adds when it refreshes a box itself, so that near contacts are paired
    // too.
    btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                        gContactBreakingThreshold);
    std::vector<ProxyMove> moves;
    moves.reserve(unpairedBodies_.size());
    for (Rigidbody* body : unpairedBodies_) {
        BodyState& s = *body->state_;
        // Cleared while the state is at hand; the queue is emptied as a whole after the loop.
        s.unpairedIndex = kNotQueued;
        ProxyMove& move = moves.emplace_back();
        move.proxy = s.body.getBroadphaseHandle();
        s.body.getCollisionShape()->getAabb(s.body.getWorldTransform(), move.low, move.high);
        move.low -= threshold;
        move.high += threshold;
    }
    unpairedBodies_.clear();
    moveToDynamicSet(broadphase, moves, dispatcher_.get());
    // Must run while deferred pairing is still on, since this call does the tree-against-tree
    // search. The old setting is put back afterwards.
    broadphase.calculateOverlappingPairs(dispatcher_.get());
    broadphase.m_deferedcollide = deferred;
}

void PhysicsWorld::removeBodyFromWorld(Rigidbody& body) {
    BodyState& s = *body.state_;
    if (!s.inWorld) return;
    // A body on its way out must not wait for pairs: its proxy is gone once the batch is removed.
    unqueueFrom(unpairedBodies_, s.unpairedIndex,
                [](Rigidbody& b) -> std::size_t& { return b.state_->unpairedIndex; });
    retire(s.body);
    s.inWorld = false;
}

void PhysicsWorld::syncTransforms() {
    flush();
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        PhysicsObject* record = recordOf(object);
        if (record == nullptr) continue;
        if (record->kind == ObjectKind::Static ||
            (record->kind == ObjectKind::Trigger &&
             record->colliders.front()->state_->owner == nullptr)) {
            object->setWorldTransform(colliderPose(poses_, *record->colliders.front()));
            world_->updateSingleAabb(object);
        } else if (record->kind == ObjectKind::Body && record->body->isKinematic()) {
            const Transform& t = record->body->transform();
            record->body->setPosition(t.position());
            record->body->setRotation(t.rotation());
        }
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::fixedStep(float dt) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps; the second test stops infinity.
    if (!(dt > 0) || !isFinite(dt)) return;
    flush();
    // Only contacts that begin during this step are to be delivered.
    dispatcher_->begins().clear();
    // One Bullet step of exactly dt (Bullet's variable-step mode, no interpolation).
    world_->stepSimulation(dt, 0);
    ++steps_;
    deliverContacts();
}

void PhysicsWorld::deliverContacts() {
    if (dispatcher_->begins().empty()) return;
    struct Delivery {
        Ref<GameObject> target;
        Collision collision;
    };
    std::vector<Delivery> deliveries;
    auto addSide = [&](const PhysicsObject& side, Collider& own, Collider& other, float speed,
                       Vec3 point) {
        Collision collision;
        collision.otherCollider = Ref<Component>(&other);
        collision.otherObject = Ref<GameObject>(&other.gameObject());
        collision.relativeSpeed = speed;
        collision.point = point;
        // The hit goes to the collider's own object and, if that is another one, to the object of
        // its body. A wheel collider on a child of a car that touches the ground gives three
        // deliveries: wheel, car and ground.
        deliveries.push_back({Ref<GameObject>(&own.gameObject()), collision});
        if (side.owner != nullptr && side.owner != &own.gameObject())
            deliveries.push_back({Ref<GameObject>(side.owner), collision});
    };
    // Everything is turned into checked references first: the hooks may switch
    // bodies, disable objects or rebuild the world.
    for (const ContactBegin& begin : dispatcher_->begins()) {
        PhysicsObject* a = recordOf(begin.a);
        PhysicsObject* b = recordOf(begin.b);
        if (a == nullptr || b == nullptr) continue;
        Collider* colliderA = a->colliderAt(begin.childA);
        Collider* colliderB = b->colliderAt(begin.childB);
        if (colliderA == nullptr || colliderB == nullptr) continue;
        // The length of the whole velocity difference, sideways motion included: (3, 0, 0) against
        // (0, 4, 0) gives 5.
        float speed = (begin.velocityA - begin.velocityB).length();
        Vec3 point = toVec3(begin.point);
        addSide(*a, *colliderA, *colliderB, speed, point);
        addSide(*b, *colliderB, *colliderA, speed, point);
    }
    dispatcher_->begins().clear();
    for (const Delivery& d : deliveries) {
        GameObject* target = d.target.get();
        // A hook that ran earlier in this loop may have destroyed the target.
        if (target == nullptr || target->isDestroying()) continue;
        engine_->deliverCollision(*target, d.collision);
    }
}

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                std::uint32_t layerMask) {
    if (!isFinite(origin) || !isFinite(direction)) {
        error(
            "PhysicsWorld.raycast: the origin and direction must be finite vectors; nothing is "
            "hit.");
        return std::nullopt;
    }
    float length = glm::length(direction);
    // The negated test also catches a length of NaN, and it guards the division below.
    if (!(length > 1e-12f)) {
        error("PhysicsWorld.raycast: the direction has no length; nothing is hit.");
        return std::nullopt;
    }
    // Infinity is allowed and means an unlimited ray; it is cut to the reach of the world further
    // down.
    if (std::isnan(maxDistance) || maxDistance < 0) {
        error(
            "PhysicsWorld.raycast: the maximum distance must be a number of at least 0; nothing is "
            "hit.");
        return std::nullopt;
    }
    flush();
    Vec3 dir = direction / length;
    // An unlimited ray only needs to reach past the farthest object; a shorter ray
    // keeps Bullet's hit fractions precise.
    btVector3 low, high;
    broadphase_->getBroadphaseAabb(low, high);
    float reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 1, 2 and 4 of the counter choose the high side in x, y and z, so corner 5 is high
        // x, low y, high z. The farthest corner bounds the distance to everything in the world.
        btVector3 p((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                    (corner & 4) ? high.z() : low.z());
        reach = std::max(reach, (p - toBt(origin)).length());
    }
    // With world bounds from -10 to 10 on each axis and the origin at the centre, the reach is
    // about 17.3, so an infinite maximum becomes about 18.3, while a maximum of 5 stays 5.
    float distance = std::min(maxDistance, reach + 1.0f);
    if (!(distance > 0)) return std::nullopt;
    btVector3 from = toBt(origin);
    btVector3 to = toBt(origin + dir * distance);
    LayerRayCallback callback(layerMask);
    world_->rayTest(from, to, callback);
    if (callback.hitCollider == nullptr) return std::nullopt;
    RaycastHit hit;
    hit.collider = Ref<Collider>(callback.hitCollider);
    // The fraction is measured along the shortened ray, not along maxDistance: 0.25 of a ray of
    // length 8 is a distance of 2.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = origin + dir * hit.distance;
    // A zero normal is passed on as it is, because normalizing it would divide by zero.
    hit.normal =
        toVec3(callback.normal.length2() > 0 ? callback.normal.normalized() : callback.normal);
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                std::uint32_t layerMask) {
    return raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

FrameList<Collider> PhysicsWorld::overlapSphere(Vec3 centre, float radius) {
    return FrameList<Collider>(collidersInSphere(centre, radius));
}

std::vector<Collider*> PhysicsWorld::collidersInSphere(Vec3 centre, float radius) {
    std::vector<Collider*> found;
    if (!isFinite(centre) || !(radius >= 0) || !isFinite(radius)) {
        error(
            "PhysicsWorld.overlapSphere: the centre must be finite and the radius a number of "
            "at least 0; nothing is found.");
        return found;
    }
    flush();
    btVector3 c = toBt(centre);
    btVector3 extent(radius, radius, radius);
    std::vector<const btCollisionObject*> candidates;
    CollectObjects collect(candidates);
    // Compares bounding boxes only, so it yields candidates; the exact test against each shape
    // follows.
    broadphase_->aabbTest(c - extent, c + extent, collect);
    // Sorted by serial, kept next to each collider rather than read through it.
    std::vector<std::pair<std::uint64_t, Collider*>> touched;
    touched.reserve(candidates.size());
    auto add = [&touched](Collider* collider) {
        touched.emplace_back(collider->state_->serial, collider);
    };
    for (const btCollisionObject* object : candidates) {
        const PhysicsObject* record = recordOf(object);
        if (record == nullptr || record->colliders.empty()) continue;
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            // Children are tested one by one, so a body contributes just the colliders the sphere
            // touches, possibly several. The child index leads straight to the collider.
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                if (sphereTouchesShape(*compound.getChildShape(i),
                                       pose * compound.getChildTransform(i), c, radius)) {
                    add(record->colliderAt(i));
                }
            }
        } else if (sphereTouchesShape(shape, pose, c, radius)) {
            add(record->colliders.front());
        }
    }
    // The broad phase returns candidates in the order of its trees, which changes as things move.
    // Serials are unique, so sorting by them gives the same order for the same set of colliders.
    std::sort(touched.begin(), touched.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    found.reserve(touched.size());
    for (const auto& entry : touched) found.push_back(entry.second);
    return found;
}

// ---------------------------------------------------------------- hits

Rigidbody* RaycastHit::rigidbody() const {
    // A hit can be kept after its collider is gone, so the reference is checked before use.
    Collider* c = collider.get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

Transform& RaycastHit::transform() const {
    return collider->transform();
}

}  // namespace engine
