#pragma once
// Internal: writes bodies' new poses into their scene transforms after a step.
//
// A transform's world pose is set through its parent's world matrix and rotation,
// which are worked out from the whole chain of ancestors. After a blast a thousand
// freed parts under one building share their parent, so while Bullet hands out the
// poses of one step the parent's inverse matrix and rotation are worked out once and
// kept. Writing a transform that has children forgets them (it may be, or be above,
// the parent kept). The local values written are exactly those
// Transform::setPositionAndRotation writes.

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

class ParentPoses {
  public:
    // Between open and close nothing but place moves a scene transform.
    void open() {
        open_ = true;
        parent_ = nullptr;
    }
    void close() {
        open_ = false;
        parent_ = nullptr;
    }
    // Gives `transform` this world position and rotation.
    void place(Transform& transform, Vec3 position, Quat rotation);

  private:
    bool open_ = false;
    const Transform* parent_ = nullptr;
    Mat4 worldToParent_{1};
    Quat parentRotationInverse_{1, 0, 0, 0};
};

}  // namespace engine::physics_detail
