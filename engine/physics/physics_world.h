#pragma once
// The physics world: one per engine, on Bullet. Components reach it with
// engine().system<PhysicsWorld>(); rigid bodies and colliders register themselves.
//
//   auto& physics = engine.system<engine::PhysicsWorld>();
//   if (auto hit = physics.raycast(eye, forward, 100)) { hit->collider->...; }
//   for (engine::Collider* c : physics.overlapSphere(centre, 5)) { ... }
//
// Simulation: the frame loop calls fixedStep with Time::fixedDeltaTime of scaled time
// (nothing steps at time scale 0). Each step runs one Bullet step, writes the pose of
// every dynamic body that moved back to its object, then runs the contact-begin hooks
// (Component::onCollisionEnter) of the pairs that started touching in that step.
//
// Contact begin: once per pair of objects that starts touching, to every component of
// both sides, with the other side's collider and object, the length of the relative
// velocity of the two bodies at impact (before the solver resolves the contact) and
// a contact point. A pair that stays in touch, or that falls asleep and wakes again,
// reports nothing more; a pair that separates and touches again reports again.
// Triggers, kinematic-kinematic and kinematic-static pairs never touch. Objects
// already being destroyed receive nothing.
//
// Layers: a layer-pair matrix decides which layers collide (all by default); a body
// collides as its own object's layer. Changes take effect at the next step.
//
// Queries see every collider that is enabled in an active object, including ones
// added this frame, and triggers. Pointers returned are valid for the current frame.
//
// Cost: frozen (kinematic) and sleeping bodies cost next to nothing per step; only
// awake bodies have their bounding boxes refreshed and their poses written back.
// Freeing a frozen part keeps it in the world; the parts freed since the last step
// enter the broad phase's dynamic tree together and their pairs are found together,
// before the next step or query.
// Objects that leave the world together (a building destroyed, a scene unloaded)
// are taken out of Bullet's world in one batch. Frozen and static objects that enter
// together (a level, a sandbox town) skip Bullet's broad-phase search each, with the
// same pairs, in the same order, as that search makes (fixed_entry.h).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/unshared.h"
#include "engine/physics/world_poses.h"
#include "engine/scene/component_pool.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/frame_ptr.h"
#include "engine/scene/layers.h"

class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionShape;
class btCollisionObject;
class btRigidBody;

namespace engine {

class Engine;
class Collider;
class Component;
class Transform;
class Rigidbody;
namespace physics_detail {
class ContactDispatcher;
class DynamicsWorld;
class FixedEntry;
struct BodyState;
}  // namespace physics_detail

inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

class PhysicsWorld : public EngineSystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    Engine& engine() const { return *engine_; }

    // ---- settings
    Vec3 gravity() const { return gravity_; }
    // Applies to every body that uses gravity, at once. Default (0, -9.81, 0).
    void setGravity(Vec3 gravity);
    // Whether objects on these two layers collide (both directions).
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    const LayerCollisionMatrix& collisionMatrix() const { return matrix_; }

    // ---- queries
    // The closest collider on a layer in `layerMask` that the ray meets within
    // `maxDistance` (unlimited by default). Colliders the ray starts inside are not
    // hit. A direction of zero length, or a NaN or infinite origin or direction, is an
    // error line and no hit.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = kUnlimitedDistance,
                                      std::uint32_t layerMask = layers::kDefaultRaycastMask);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                      std::uint32_t layerMask = layers::kDefaultRaycastMask);
    // (A ray through a screen point of the main camera: engine/render/camera_ray.h.)
    // Every collider whose shape intersects the sphere, on all layers, in the order
    // the colliders came to life (stable from run to run). A negative or NaN radius or
    // a NaN centre is an error line and an empty result.
    // The list is valid for this frame (see frame_ptr.h).
    FrameList<Collider> overlapSphere(Vec3 centre, float radius);

    // Moves every static collider and kinematic body to its object's current position
    // and rotation (after objects were moved by hand, e.g. while building a scene; a
    // new scale needs Collider::syncTransform).
    void syncTransforms();

    // ---- simulation (called by the frame loop)
    void fixedStep(float dt) override;
    void onComponentDestroyed(Component& component) override;
    // Takes what the destroyed objects left in the Bullet world out, all together.
    void afterDestroySweep() override;
    // Puts bodies and colliders that came to life or changed into the Bullet world.
    // Steps and queries do it first; nothing else needs to call it.
    void flush();
    std::int64_t stepCount() const { return steps_; }

    // The Bullet world itself, for tools and measurements.
    btDiscreteDynamicsWorld& bulletWorld();

  private:
    std::vector<Collider*> collidersInSphere(Vec3 centre, float radius);
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    // Registration, driven by the components' enable and disable hooks.
    void colliderEnabled(Collider& collider);
    void colliderDisabled(Collider& collider);
    void bodyEnabled(Rigidbody& body);
    void bodyDisabled(Rigidbody& body);
    void markDirty(Rigidbody& body);
    void queueCollider(Collider& collider);
    void unqueueCollider(Collider& collider);

    // Ask for the memory of the entries that flush handles after entry `i`.
    static void aheadOfResolve(const std::vector<Collider*>& colliders, std::size_t i);
    static void aheadOfRebuild(const std::vector<Rigidbody*>& bodies, std::size_t i);
    void resolve(Collider& collider);
    void detach(Collider& collider);
    // The first collider of a body not simulated yet, on the body's own object, gives
    // the body its scene pose, surface and (a plain shape) shape while that memory is at
    // hand; the rebuild of the same flush (nothing changes in between) takes them as
    // given instead of reading them once more from all over the heap.
    void enterFirst(physics_detail::BodyState& body, const Collider& collider);
    void rebuild(Rigidbody& body);
    void addStandalone(Collider& collider);
    void removeStandalone(Collider& collider);
    // Adds a body to the Bullet world with the filter its kind asks for.
    void addBodyToWorld(Rigidbody& body);
    void removeBodyFromWorld(Rigidbody& body);
    // Objects leave the Bullet world in batches: `retire` takes one out of play at
    // once (Bullet's answers no longer name it) and removeRetired takes every retired
    // one out of Bullet's world together, before anything else uses that world.
    void retire(btRigidBody& object);
    void removeRetired();
    // A kinematic body in the world turned dynamic without leaving the world.
    void freeInPlace(Rigidbody& body);
    // Finds the broad-phase pairs of every body freed in place since the last time.
    void pairFreedBodies();
    void applyGravity(Rigidbody& body);
    void deliverContacts();
    void error(const std::string& message) const;
    // False (and an error line naming the component's object) for a NaN or infinite
    // pose: the object's own, or the one given.
    bool finitePose(const Component& component);
    bool finitePose(Vec3 position, Quat rotation, const Component& component) const;

    Engine* engine_;
    Vec3 gravity_{0, -9.81f, 0};
    LayerCollisionMatrix matrix_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<physics_detail::ContactDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<physics_detail::DynamicsWorld> world_;
    // Frozen and static objects entering together (fixed_entry.h).
    std::unique_ptr<physics_detail::FixedEntry> fixedEntry_;
    // Scene poses while a flush enters objects (world_poses.h).
    physics_detail::WorldPoses poses_;
    // The shape of a body that has no colliders (it then touches nothing).
    std::unique_ptr<btCollisionShape> emptyShape_;
    // The bodies' Bullet state, handed out in creation order: Bullet's walks over every
    // object of the world find them side by side, not among each object's other data.
    ComponentPool::Owner bodyPool_ = ComponentPool::create();

    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> dirtyBodies_;
    std::vector<Rigidbody*> unpairedBodies_;
    // Retired objects still in Bullet's world, in the order they were retired, and
    // the ones among them whose component has already let them go.
    std::vector<btCollisionObject*> retired_;
    std::vector<physics_detail::UnsharedPtr<physics_detail::BodyState>> retiredBodies_;
    std::vector<std::unique_ptr<btRigidBody>> retiredObjects_;
    std::uint64_t nextSerial_ = 1;
    std::int64_t steps_ = 0;
};

}  // namespace engine
