/*
 * Builds a Bullet capsule along one of the object's axes from a radius, a full height and a scale.
 * The setters store a value and announce it through shapeChanged; createShape applies the scale
 * and tests the products, which also covers values the constructor stored unchecked.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
bool positive(float f) {
    return f > 0 && physics_detail::isFinite(f);
}
}  // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleAxis axis)
    : radius_(radius), height_(height), axis_(axis) {}

void CapsuleCollider::setRadius(float radius) {
    if (!positive(radius)) return reject("the radius must be a positive number");
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (!positive(height)) return reject("the height must be a positive number");
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setAxis(CapsuleAxis axis) {
    axis_ = axis;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vec3 scale) const {
    float along = axis_ == CapsuleAxis::X ? scale.x : axis_ == CapsuleAxis::Y ? scale.y : scale.z;
    // The cross-section has to stay round, so the larger of the two sideways scales sets the
    // radius: along Y, a scale of (2, 1, 3) turns radius 0.5 into 1.5.
    float across = axis_ == CapsuleAxis::X   ? std::max(scale.y, scale.z)
                   : axis_ == CapsuleAxis::Y ? std::max(scale.x, scale.z)
                                             : std::max(scale.x, scale.y);
    float radius = radius_ * across;
    float height = height_ * along;
    if (!positive(radius) || !positive(height)) {
        engine().log().error("CapsuleCollider on '" + objectName() +
                             "' has no volume (size times scale); it takes no part in physics.");
        return nullptr;
    }
    // A capsule shorter than its two end caps is a sphere.
    float cylinder = std::max(0.0f, height - 2 * radius);
    // Bullet's length leaves out the caps: radius 0.5 and height 2 give 1, while height 0.6 gives
    // 0, a sphere 1 across.
    switch (axis_) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case CapsuleAxis::Y:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        case CapsuleAxis::Z:
            break;
    }
    return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
}

}  // namespace engine
