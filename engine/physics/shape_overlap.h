#pragma once
// Internal: exact sphere-against-shape tests for overlap queries. The broad phase
// only knows bounding boxes; these tell whether the shape itself reaches the sphere.

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// Whether a sphere (world centre and radius) intersects `shape` placed at `pose`.
// Boxes, spheres and capsules are exact; any other convex shape is tested against its
// bounding box. Compound shapes must be split by the caller (one child at a time).
bool sphereTouchesShape(const btCollisionShape& shape, const btTransform& pose,
                        const btVector3& centre, btScalar radius);

}  // namespace engine::physics_detail
