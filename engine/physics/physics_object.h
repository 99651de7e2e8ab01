#pragma once
// Internal: what every Bullet object that the physics world owns points to through
// its user pointer, so that Bullet's answers (ray hits, contacts, overlaps) can be
// turned back into colliders, bodies and scene objects.

#include <cstdint>
#include <vector>

class btCollisionObject;

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

enum class ObjectKind : std::uint8_t {
    Static,     // a collider without a body: ground, walls
    Trigger,    // a trigger collider: found by queries, never touches anything
    Body,       // a rigid body with the colliders that belong to it
    Character,  // a character controller's capsule (kinematic)
};

struct PhysicsObject {
    ObjectKind kind = ObjectKind::Static;
    // The scene object whose layer decides what this object collides with: the
    // body's object, or the collider's own object.
    GameObject* owner = nullptr;
    Rigidbody* body = nullptr;
    // The colliders making up the shape, in the order of a compound shape's children;
    // a single entry for a plain shape; empty for a body without colliders.
    std::vector<Collider*> colliders;

    // The collider behind a compound child index (Bullet reports -1 for plain shapes).
    Collider* colliderAt(int childIndex) const {
        if (colliders.empty()) return nullptr;
        if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size())
            return colliders[static_cast<std::size_t>(childIndex)];
        return colliders.front();
    }
};

}  // namespace engine::physics_detail
