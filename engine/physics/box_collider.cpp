/*
 * Turns a full edge length and a scale into a Bullet box, which is built from half edges. setSize
 * refuses bad edges, and createShape tests the scaled result again, since the constructor stores
 * its size unchecked and a zero scale flattens a good one.
 */
#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
bool positive(Vec3 v) {
    return physics_detail::isFinite(v) && v.x > 0 && v.y > 0 && v.z > 0;
}
}  // namespace

BoxCollider::BoxCollider(Vec3 size) : size_(size) {}

void BoxCollider::setSize(Vec3 size) {
    if (!positive(size)) return reject("every edge of a box must be a positive number");
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(Vec3 scale) const {
    Vec3 half = size_ * scale * 0.5f;
    if (!positive(half)) {
        engine().log().error("BoxCollider on '" + objectName() +
                             "' has no volume (size times scale); it takes no part in physics.");
        return nullptr;
    }
    auto shape = std::make_unique<btBoxShape>(physics_detail::toBt(half));
    // Bullet keeps a margin inside the box; small boxes get a smaller one.
    float smallest = std::min({half.x, half.y, half.z});
    // A half edge of 0.1 gets a margin of 0.025, which stays well inside.
    if (smallest < 0.16f) shape->setMargin(smallest * 0.25f);
    return shape;
}

}  // namespace engine
