#pragma once
// Internal: Bullet's discrete dynamics world with two additions.
//
// Bullet keeps the bodies it integrates in a list that a body joins when it is added
// to the world as a non-static body; a kinematic body (mass zero, so also flagged
// static by Bullet) is not in it. When a frozen part is freed in place (without
// leaving the world, see PhysicsWorld::freeInPlace), it joins the list here.
//
// Taking an object out of Bullet's world costs two sweeps over every broad-phase
// pair and a search of that list; a scene unload takes out thousands. removeObjects
// takes many out with one sweep over the pairs and no searches, leaving the world
// as removing them one by one in the same order would.
//
// After a step the bodies' poses go to their scene transforms with the parents'
// frames worked out once per parent (see ParentPoses).

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/parent_poses.h"

namespace engine::physics_detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // `body`, in the world as a kinematic body until now, is simulated from now on.
    void startSimulating(btRigidBody& body) { m_nonStaticRigidBodies.push_back(&body); }

    // Takes every object of `objects` (all in the world, none twice) out of the world.
    void removeObjects(const std::vector<btCollisionObject*>& objects);

    // Hands the step's poses to the motion states, with parent frames kept meanwhile.
    void synchronizeMotionStates() override;

    // The parent frames kept while the poses are handed out (see ParentPoses).
    ParentPoses& parentPoses() { return parentPoses_; }

  private:
    ParentPoses parentPoses_;
};

}  // namespace engine::physics_detail
