/*
 * Converts world poses to local ones through cached parent inverses while open; only the latest
 * parent is kept, so siblings placed in a row share the work.
 */
#include "engine/physics/parent_poses.h"

#include "engine/scene/transform.h"

namespace engine::physics_detail {

void ParentPoses::place(Transform& transform, Vec3 position, Quat rotation) {
    const Transform* parent = transform.parent();
    if (!open_ || parent == nullptr) {
        transform.setPositionAndRotation(position, rotation);
    } else {
        if (parent != parent_) {
            worldToParent_ = glm::inverse(parent->localToWorldMatrix());
            parentRotationInverse_ = glm::inverse(parent->rotation());
            parent_ = parent;
        }
        transform.setLocalPosition(Vec3(worldToParent_ * Vec4(position, 1)));
        // World rotation is parent * local, so the parent's inverse must multiply from the left.
        transform.setLocalRotation(parentRotationInverse_ * glm::normalize(rotation));
    }
    if (transform.childCount() > 0) parent_ = nullptr;
}

}  // namespace engine::physics_detail
