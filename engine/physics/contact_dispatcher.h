#pragma once
// Internal: Bullet's collision dispatcher with two additions, both made where Bullet
// meets each pair of objects whose bounding boxes overlap and of which at least one
// is awake:
//   - the layer-pair matrix: pairs on layers that do not collide are skipped (and any
//     contact they kept from before is dropped);
//   - contact begin: a pair whose contact manifolds held no point before this step's
//     narrow phase and hold one after it has just started touching. It is recorded
//     with both bodies' velocities as they are now, before the solver resolves the
//     contact. Pairs that are asleep are not visited and so report nothing.

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/physics/layer_collision_matrix.h"

namespace engine::physics_detail {

struct ContactBegin {
    const btCollisionObject* a = nullptr;
    const btCollisionObject* b = nullptr;
    int childA = -1;  // compound child index on each side, -1 for plain shapes
    int childB = -1;
    btVector3 velocityA{0, 0, 0};
    btVector3 velocityB{0, 0, 0};
    btVector3 point{0, 0, 0};
};

class ContactDispatcher : public btCollisionDispatcher {
  public:
    ContactDispatcher(btCollisionConfiguration* configuration, const LayerCollisionMatrix& matrix);

    // The pairs that started touching since the last clear.
    std::vector<ContactBegin>& begins() { return begins_; }

  private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    bool layersCollide(const btCollisionObject& a, const btCollisionObject& b) const;
    // Whether any of the pair's contact manifolds holds a point.
    bool touching(btBroadphasePair& pair);
    void dropContacts(btBroadphasePair& pair);
    // Records a contact begin from the pair's first manifold that holds a point, if any.
    void recordBegin(btBroadphasePair& pair);

    const LayerCollisionMatrix* matrix_;
    btManifoldArray manifolds_;
    std::vector<ContactBegin> begins_;
};

}  // namespace engine::physics_detail
