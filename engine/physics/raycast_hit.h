#pragma once
// What a ray cast reports: the collider hit, the point and surface normal where the
// ray met it, and the distance from the ray's origin.

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    // The body the collider belongs to, or nullptr.
    Rigidbody* rigidbody() const;
    // The hit collider's object's transform (the collider is alive in the frame of the hit).
    Transform& transform() const;
};

}  // namespace engine
