#pragma once
// Internal: the world poses of scene transforms while many objects enter the physics
// world together.
//
// Transform::position, rotation, lossyScale and transformPoint work out the parent's
// world matrix, rotation and scale from the whole chain of ancestors on every call.
// Objects entering together come one sibling after another (a house's parts under
// the house), so WorldPoses keeps the last parent's world matrix, rotation and scale
// (worked out by the parent itself) and derives a child's values from them with
// exactly the operations Transform uses, in the same order: the same floats, bit for
// bit. A transform without a parent goes to the transform.
//
// Between open and close, when nothing moves a scene transform, the kept parent is
// used for as long as it is the parent asked about. Outside, it is used only while
// the local values of the parent and of every ancestor above it are bit for bit those
// its values were worked out from (they are all those values depend on), so that
// anything moved, turned, scaled or re-parented in between is seen.

#include <vector>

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
    // One transform of the kept parent's chain, with the local values it had.
    struct Link {
        const Transform* transform = nullptr;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    // The kept parent, now `parent`; false when there is none to use.
    bool keep(const Transform* parent);
    // Whether the chain from `parent` up is still the one recorded, value for value.
    bool unchanged(const Transform* parent) const;

    bool open_ = false;
    const Transform* parent_ = nullptr;
    Mat4 matrix_{1};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    std::vector<Link> chain_;  // parent_ first, then its ancestors
};

}  // namespace engine::physics_detail
