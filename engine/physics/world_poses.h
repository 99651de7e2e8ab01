#pragma once
// Internal: the world poses of scene transforms while many objects enter the physics
// world together.
//
// Transform::position, rotation, lossyScale and transformPoint work out the parent's
// world matrix, rotation and scale from the whole chain of ancestors on every call.
// Objects entering together come one sibling after another (a house's parts under
// the house), so between open and close, when nothing moves a scene transform,
// WorldPoses keeps the last parent's world matrix, rotation and scale (worked out by
// the parent itself) and derives a child's values from them with exactly the
// operations Transform uses, in the same order: the same floats, bit for bit. A
// transform without a parent, and every call while closed, goes to the transform.

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

class WorldPoses {
  public:
    // Between open and close no scene transform moves.
    void open();
    void close();

    Vec3 position(const Transform& transform);
    Quat rotation(const Transform& transform);
    Vec3 lossyScale(const Transform& transform);
    Vec3 transformPoint(const Transform& transform, Vec3 local);

  private:
    // The parent kept, now `parent`; false when there is none to use.
    bool keep(const Transform* parent);

    bool open_ = false;
    const Transform* parent_ = nullptr;
    Mat4 matrix_{1};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
};

}  // namespace engine::physics_detail
