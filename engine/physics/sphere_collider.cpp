/*
 * Builds a Bullet sphere from a radius and the object's scale; a radius change calls
 * shapeChanged(), and createShape() tests the scaled product again.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/engine.h"

namespace engine {

SphereCollider::SphereCollider(float radius) : radius_(radius) {}

void SphereCollider::setRadius(float radius) {
    if (!(radius > 0) || !physics_detail::isFinite(radius))
        return reject("the radius must be a positive number");
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(Vec3 scale) const {
    float radius = radius_ * std::max({scale.x, scale.y, scale.z});
    // The negated comparison also catches NaN. With radius 0.5 and scale (1, 2, 3) the product is
    // 1.5; a largest component of zero gives null.
    if (!(radius > 0) || !physics_detail::isFinite(radius)) {
        engine().log().error("SphereCollider on '" + objectName() +
                             "' has no volume (radius times scale); it takes no part in physics.");
        return nullptr;
    }
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace engine
