#pragma once
// Internal: Bullet's discrete dynamics world with one addition. Bullet keeps the
// bodies it integrates in a list that a body joins when it is added to the world as
// a non-static body; a kinematic body (mass zero, so also flagged static by Bullet)
// is not in it. When a frozen part is freed in place (without leaving the world, see
// PhysicsWorld::freeInPlace), it joins the list here.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // `body`, in the world as a kinematic body until now, is simulated from now on.
    void startSimulating(btRigidBody& body) { m_nonStaticRigidBodies.push_back(&body); }
};

}  // namespace engine::physics_detail
