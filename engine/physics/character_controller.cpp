#include "engine/physics/character_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"

namespace engine {

using namespace physics_detail;

namespace {

// What the capsule's sweeps and overlap tests consider: not itself, not triggers or
// bodies without colliders, only layers that collide with its own, and not the
// objects it already overlapped when the move began.
struct CapsuleFilter {
    const btCollisionObject* self = nullptr;
    const LayerCollisionMatrix* matrix = nullptr;
    int layer = 0;
    const std::vector<const btCollisionObject*>* ignored = nullptr;

    bool blocks(const btBroadphaseProxy& proxy) const {
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (&object == self) return false;
        if ((object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0)
            return false;
        if (ignored != nullptr &&
            std::find(ignored->begin(), ignored->end(), &object) != ignored->end())
            return false;
        const auto* record = static_cast<const PhysicsObject*>(object.getUserPointer());
        if (record == nullptr) return true;
        if (record->colliders.empty()) return false;
        return record->owner == nullptr || matrix->collides(layer, record->owner->layer());
    }
};

struct SweepHit {
    float fraction = 1;
    Vec3 normal{0};
    Vec3 point{0};
    const btCollisionObject* object = nullptr;
};

class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SweepCallback(const btVector3& from, const btVector3& to, const CapsuleFilter& filter)
        : ClosestConvexResultCallback(from, to),
          filter_(&filter),
          direction_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_->blocks(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // Surfaces it moves along or away from do not stop it.
        if (normal.dot(direction_) > btScalar(-1e-4)) return btScalar(1);
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    const CapsuleFilter* filter_;
    btVector3 direction_;
};

class SurfaceRayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    SurfaceRayCallback(const btVector3& from, const btVector3& to, const CapsuleFilter& filter)
        : ClosestRayResultCallback(from, to), filter_(&filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_->blocks(*proxy); }

  private:
    const CapsuleFilter* filter_;
};

// What the capsule overlaps: the deepest overlap with what pushes it, as the push that
// separates it, and every other object it is inside of. Static geometry pushes it out,
// and so does a kinematic body moving into it (a platform, a door). Dynamic bodies are
// pushed out of it by the simulation instead; a kinematic body put in place without a
// velocity (a carried bomb) never pushes it. The move then passes through what it
// started inside of, so it cannot climb a bomb held at its feet.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
  public:
    explicit OverlapCallback(const CapsuleFilter& filter) : filter_(&filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_->blocks(*proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        btScalar depth = -point.getDistance();
        if (depth <= btScalar(1e-4)) return 0;
        bool selfFirst = a->getCollisionObject() == filter_->self;
        const btCollisionObject* other =
            selfFirst ? b->getCollisionObject() : a->getCollisionObject();
        // The normal points from the second object towards the first.
        btVector3 away = selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        if (!pushes(*other, away)) {
            if (std::find(inside.begin(), inside.end(), other) == inside.end())
                inside.push_back(other);
            return 0;
        }
        if (depth <= deepest) return 0;
        deepest = depth;
        push = away;
        return 0;
    }

    btScalar deepest = 0;
    btVector3 push{0, 0, 0};
    std::vector<const btCollisionObject*> inside;

  private:
    static bool pushes(const btCollisionObject& other, const btVector3& away) {
        if (!other.isKinematicObject()) return other.isStaticObject();
        const btRigidBody* body = btRigidBody::upcast(&other);
        if (body == nullptr) return false;
        // Moved since the last step (the step has not turned the move into a velocity
        // yet), or moving at the last step.
        btVector3 moved = body->getWorldTransform().getOrigin() -
                          body->getInterpolationWorldTransform().getOrigin();
        return moved.dot(away) > btScalar(1e-5) ||
               body->getLinearVelocity().dot(away) > btScalar(1e-3);
    }

    const CapsuleFilter* filter_;
};

}  // namespace

CharacterController::CharacterController(float radius, float height)
    : radius_(radius), height_(height) {}

void CharacterController::setRadius(float radius) {
    if (!(radius > 0) || !isFinite(radius)) return reject("the radius must be a positive number");
    radius_ = radius;
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    if (!(height > 0) || !isFinite(height)) return reject("the height must be a positive number");
    height_ = height;
    shapeChanged();
}

void CharacterController::setStepOffset(float stepOffset) {
    if (!(stepOffset >= 0) || !isFinite(stepOffset))
        return reject("the step offset must be a number of at least 0");
    stepOffset_ = stepOffset;
}

void CharacterController::setSlopeLimit(float degrees) {
    if (!(degrees >= 0 && degrees <= 90)) return reject("the slope limit must be 0 to 90 degrees");
    slopeLimit_ = degrees;
}

void CharacterController::setSkinWidth(float skinWidth) {
    if (!(skinWidth >= 0) || !isFinite(skinWidth))
        return reject("the skin width must be a number of at least 0");
    skinWidth_ = skinWidth;
}

std::unique_ptr<btCollisionShape> CharacterController::createShape(Vec3 scale) const {
    float radius = radius_ * std::max(scale.x, scale.z);
    float height = height_ * scale.y;
    if (!(radius > 0) || !(height > 0) || !isFinite(radius) || !isFinite(height)) {
        engine().log().error("CharacterController on '" + objectName() +
                             "' has no volume (size times scale); it takes no part in physics.");
        return nullptr;
    }
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
}

void CharacterController::onEnable() {
    grounded_ = false;
    ground_.reset();
    velocity_ = Vec3(0);
    Collider::onEnable();
}

Vec3 CharacterController::capsuleCentre() const {
    return transform().transformPoint(center());
}

void CharacterController::placeCapsule(Vec3 centre, bool always) {
    btRigidBody* self = state_ ? state_->standalone.get() : nullptr;
    if (self == nullptr) return;
    btTransform pose(btQuaternion::getIdentity(), toBt(centre));
    if (!always && pose.getOrigin() == self->getWorldTransform().getOrigin()) return;
    self->setWorldTransform(pose);
    engine().system<PhysicsWorld>().bulletWorld().updateSingleAabb(self);
    self->activate(true);
}

void CharacterController::lateUpdate() {
    placeCapsule(capsuleCentre(), false);
}

namespace {

// Below these lengths a motion, a sweep or a slide does not count.
constexpr float kMinMotion = 1e-6f;
constexpr float kMinSweep = 1e-7f;
constexpr float kMinWallNormal = 1e-4f;
// Rounds of pushing out of overlaps, and of sliding along walls, per move.
constexpr int kOverlapPasses = 4;
constexpr int kSlides = 4;
// A surface this much steeper than the slope limit still counts as walkable.
constexpr float kWalkableTolerance = 1e-4f;
// The short rays that find the surfaces on either side of a ledge's edge: this far
// out from the edge, from this high above it to as far below.
constexpr float kEdgeProbeOut = 0.02f;
constexpr float kEdgeProbeHalfHeight = 0.05f;
constexpr float kMinEdgeOutward = 1e-5f;

// Where one try at up, across and down ends.
struct Outcome {
    Vec3 pos{0};
    unsigned flags = CharacterController::CollidedNone;
    bool grounded = false;
    const btCollisionObject* ground = nullptr;
};

// What one move asks for, split into its parts.
struct Motion {
    Vec3 horizontal{0};
    float rise = 0;  // upward part (m)
    float fall = 0;  // downward part (m)
    bool walking = false;
    bool wasGrounded = false;
    bool snapsDown = false;  // stays on the ground it stood on
};

// The capsule's queries against the world during one move.
class CapsuleProbe {
  public:
    CapsuleProbe(btCollisionWorld& world, btRigidBody& self, const btConvexShape& shape,
                 const LayerCollisionMatrix& matrix, int layer)
        : world_(world), self_(self), shape_(shape) {
        filter_.self = &self;
        filter_.matrix = &matrix;
        filter_.layer = layer;
        filter_.ignored = &ignored_;
    }

    // The first surface the capsule meets going from `from` by `delta`.
    std::optional<SweepHit> sweep(Vec3 from, Vec3 delta) const {
        if (glm::length(delta) < kMinSweep) return std::nullopt;
        btTransform a(btQuaternion::getIdentity(), toBt(from));
        btTransform b(btQuaternion::getIdentity(), toBt(from + delta));
        SweepCallback callback(a.getOrigin(), b.getOrigin(), filter_);
        world_.convexSweepTest(&shape_, a, b, callback);
        if (!callback.hasHit()) return std::nullopt;
        SweepHit hit;
        hit.fraction = callback.m_closestHitFraction;
        hit.normal = toVec3(callback.m_hitNormalWorld);
        hit.point = toVec3(callback.m_hitPointWorld);
        hit.object = callback.m_hitCollisionObject;
        return hit;
    }

    // The capsule's round bottom meets a ledge's edge with a steep normal; what
    // counts is the surface on either side of the edge, found by short rays.
    bool standsOnEdge(const SweepHit& hit, Vec3 centre, float walkableY) const {
        Vec3 outward(hit.point.x - centre.x, 0, hit.point.z - centre.z);
        if (glm::length(outward) < kMinEdgeOutward) return false;
        outward = glm::normalize(outward) * kEdgeProbeOut;
        for (Vec3 side : {outward, -outward}) {
            Vec3 from = hit.point + side + Vec3(0, kEdgeProbeHalfHeight, 0);
            Vec3 to = hit.point + side - Vec3(0, kEdgeProbeHalfHeight, 0);
            SurfaceRayCallback ray(toBt(from), toBt(to), filter_);
            world_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            if (ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= walkableY) return true;
        }
        return false;
    }

    // Steps out of static geometry (and kinematic bodies moving into it) that the
    // capsule at `pos` overlaps; what else it is inside of is ignored by the sweeps of
    // this move.
    Vec3 stepOutOfOverlaps(Vec3 pos, float skin) {
        for (int i = 0; i < kOverlapPasses; ++i) {
            self_.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(pos)));
            CapsuleFilter overlapFilter = filter_;
            overlapFilter.ignored = nullptr;
            OverlapCallback callback(overlapFilter);
            world_.contactTest(&self_, callback);
            for (const btCollisionObject* o : callback.inside) {
                if (std::find(ignored_.begin(), ignored_.end(), o) == ignored_.end())
                    ignored_.push_back(o);
            }
            if (callback.deepest <= 0 || callback.push.length2() == 0) break;
            pos += toVec3(callback.push.normalized()) *
                   (static_cast<float>(callback.deepest) + skin * 0.5f);
        }
        return pos;
    }

  private:
    btCollisionWorld& world_;
    btRigidBody& self_;
    const btConvexShape& shape_;
    CapsuleFilter filter_;
    std::vector<const btCollisionObject*> ignored_;
};

// The numbers of one move that every step reads.
struct MoveRules {
    float skin = 0;
    float stepOffset = 0;
    float walkableY = 1;  // the lowest normal.y it can stand on
    float feet = 0;       // height of the capsule's bottom at the start of the move
};

// Rises by `up` (less when something is above); returns how far it rose.
float rise(const CapsuleProbe& probe, Vec3& p, float up, float skin, Outcome& out) {
    if (up <= 0) return 0;
    float risen = up;
    if (auto hit = probe.sweep(p, Vec3(0, up + skin, 0))) {
        risen = std::max(0.0f, hit->fraction * (up + skin) - skin);
        out.flags |= CharacterController::CollidedAbove;
    }
    p.y += risen;
    return risen;
}

// Moves across by `horizontal`, sliding along the walls it meets.
void slideAcross(const CapsuleProbe& probe, Vec3& p, Vec3 horizontal, float skin, Outcome& out) {
    Vec3 remaining = horizontal;
    for (int i = 0; i < kSlides; ++i) {
        float length = glm::length(remaining);
        if (length < kMinMotion) break;
        Vec3 dir = remaining / length;
        auto hit = probe.sweep(p, dir * (length + skin));
        if (!hit) {
            p += remaining;
            break;
        }
        float travel = std::max(0.0f, hit->fraction * (length + skin) - skin);
        p += dir * travel;
        out.flags |= CharacterController::CollidedSides;
        Vec3 left = dir * (length - travel);
        Vec3 wall(hit->normal.x, 0, hit->normal.z);
        if (glm::length(wall) < kMinWallNormal) break;
        wall = glm::normalize(wall);
        remaining = left - wall * glm::dot(left, wall);
    }
}

// Comes down by `drop`, and further by `snap` onto ground it can stand on.
void comeDown(const CapsuleProbe& probe, Vec3& p, float drop, float snap, float riseLimit,
              const MoveRules& rules, Outcome& out) {
    float reach = drop + snap + rules.skin;
    auto hit = probe.sweep(p, Vec3(0, -reach, 0));
    if (!hit) {
        p.y -= drop;
        return;
    }
    float distance = hit->fraction * reach;
    // Ground it can stand on: walkable, and no higher above the feet than a step.
    bool walkable = hit->normal.y >= rules.walkableY - kWalkableTolerance ||
                    probe.standsOnEdge(*hit, p, rules.walkableY);
    if (walkable && hit->point.y <= rules.feet + riseLimit + 2 * rules.skin) {
        p.y -= std::max(0.0f, distance - rules.skin);
        out.grounded = true;
        out.ground = hit->object;
        out.flags |= CharacterController::CollidedBelow;
    } else {
        // Too steep to stand on: it only comes down as far as it was moving.
        p.y -= std::clamp(distance - rules.skin, 0.0f, drop);
        out.flags |= CharacterController::CollidedSides;
    }
}

// Up (by the rise, plus a step when `stepUp`), across, down.
Outcome upAcrossDown(const CapsuleProbe& probe, Vec3 pos, const Motion& motion,
                     const MoveRules& rules, bool stepUp) {
    Outcome out;
    Vec3 p = pos;
    float up = motion.rise + (stepUp ? rules.stepOffset + rules.skin : 0.0f);
    float risen = rise(probe, p, up, rules.skin, out);
    float stepped = std::max(0.0f, risen - motion.rise);
    slideAcross(probe, p, motion.horizontal, rules.skin, out);
    float snap = motion.snapsDown ? rules.stepOffset : 0.0f;
    comeDown(probe, p, stepped + motion.fall, snap, std::max(motion.rise, rules.stepOffset), rules,
             out);
    out.pos = p;
    return out;
}

}  // namespace

Vec3 CharacterController::rideGround(Vec3 pos) const {
    if (!grounded_) return pos;
    GameObject* ground = ground_.get();
    if (ground == nullptr) return pos;
    Vec3 p = ground->transform().position();
    Quat q = ground->transform().rotation();
    return p + q * (glm::inverse(groundRotation_) * (pos - groundPosition_));
}

void CharacterController::rememberGround(const btCollisionObject* ground) {
    ground_.reset();
    if (!grounded_ || ground == nullptr) return;
    const auto* record = static_cast<const PhysicsObject*>(ground->getUserPointer());
    if (record == nullptr || record->owner == nullptr) return;
    ground_ = Ref<GameObject>(record->owner);
    groundPosition_ = record->owner->transform().position();
    groundRotation_ = record->owner->transform().rotation();
}

unsigned CharacterController::move(Vec3 motion) {
    if (!isFinite(motion)) {
        reject("move: the motion must be a finite vector");
        return CollidedNone;
    }
    if (!state_) return CollidedNone;
    PhysicsWorld& physics = engine().system<PhysicsWorld>();
    physics.flush();
    btRigidBody* self = state_->standalone.get();
    if (self == nullptr) return CollidedNone;
    const auto* shape = static_cast<const btConvexShape*>(state_->shape.get());
    CapsuleProbe probe(physics.bulletWorld(), *self, *shape, physics.collisionMatrix(),
                       gameObject().layer());

    const Vec3 offset = capsuleCentre() - transform().position();
    const Vec3 start = capsuleCentre();
    // 1. Ride the ground it stood on. 2. Step out of what it overlaps.
    Vec3 pos = probe.stepOutOfOverlaps(rideGround(start), skinWidth_);

    Motion wanted;
    wanted.horizontal = Vec3(motion.x, 0, motion.z);
    wanted.walking = glm::length(wanted.horizontal) > kMinMotion;
    wanted.rise = std::max(motion.y, 0.0f);
    wanted.fall = std::max(-motion.y, 0.0f);
    wanted.wasGrounded = grounded_;
    wanted.snapsDown = grounded_ && motion.y <= 0;

    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    MoveRules rules;
    rules.skin = skinWidth_;
    rules.stepOffset = stepOffset_;
    rules.walkableY = std::cos(glm::radians(slopeLimit_));
    rules.feet = pos.y - static_cast<float>(capsule->getHalfHeight() + capsule->getRadius());

    // 3. Up, across, down: with a step up when walking on the ground, and without one
    // when the step up found no ground.
    const bool stepUp = wanted.wasGrounded && wanted.walking;
    Outcome outcome = upAcrossDown(probe, pos, wanted, rules, stepUp);
    if (!outcome.grounded && stepUp) outcome = upAcrossDown(probe, pos, wanted, rules, false);

    pos = outcome.pos;
    grounded_ = outcome.grounded;
    rememberGround(outcome.ground);

    float dt = engine().time().deltaTime;
    velocity_ = dt > 0 ? (pos - start) / dt : Vec3(0);
    transform().setPosition(pos - offset);
    placeCapsule(pos, true);
    return outcome.flags;
}

}  // namespace engine
