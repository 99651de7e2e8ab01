/*
 * Answers whether a sphere reaches a shape by moving the sphere's centre into the shape's own
 * space and measuring from there to a box, a point or a segment. Distances stay squared to avoid
 * square roots, and exact contact counts as touching.
 */
#include "engine/physics/shape_overlap.h"

#include <algorithm>

namespace engine::physics_detail {

namespace {

// Clamping finds the nearest point of the box, or the point itself when inside, which gives 0.
// With half extents of 1, (3, 0, 0) clamps to (1, 0, 0) and gives 4, so a radius of 2 just
// touches.
btScalar squaredDistanceToBox(const btVector3& local, const btVector3& half) {
    btVector3 closest(std::clamp(local.x(), -half.x(), half.x()),
                      std::clamp(local.y(), -half.y(), half.y()),
                      std::clamp(local.z(), -half.z(), half.z()));
    return (local - closest).length2();
}

btScalar squaredDistanceToSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
    btVector3 ab = b - a;
    btScalar lengthSquared = ab.length2();
    // A segment of zero length is treated as the point a, avoiding a division by zero.
    btScalar t = lengthSquared > 0
                     ? std::clamp((p - a).dot(ab) / lengthSquared, btScalar(0), btScalar(1))
                     : btScalar(0);
    return (p - (a + ab * t)).length2();
}

}  // namespace

bool sphereTouchesShape(const btCollisionShape& shape, const btTransform& pose,
                        const btVector3& centre, btScalar radius) {
    // The pose only rotates and translates, so the radius holds unchanged in local space.
    btVector3 local = pose.invXform(centre);
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            return squaredDistanceToBox(local, box.getHalfExtentsWithMargin()) <= radius * radius;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            return local.length2() <= reach * reach;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 tip(0, 0, 0);
            // The half height excludes the round caps, so the tips are the cap centres.
            tip[capsule.getUpAxis()] = capsule.getHalfHeight();
            btScalar reach = radius + capsule.getRadius();
            return squaredDistanceToSegment(local, -tip, tip) <= reach * reach;
        }
        default: {
            btVector3 low, high;
            shape.getAabb(btTransform::getIdentity(), low, high);
            btVector3 half = (high - low) * btScalar(0.5);
            // The box need not be centred on the shape's origin, so its centre is subtracted
            // first.
            return squaredDistanceToBox(local - (low + high) * btScalar(0.5), half) <=
                   radius * radius;
        }
    }
}

}  // namespace engine::physics_detail
