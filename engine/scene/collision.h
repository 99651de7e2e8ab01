#pragma once
// What a contact-begin hook receives: the other collider (a component of the other
// object), its object, the length of the relative velocity at impact, and a contact
// point in world space.

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class GameObject;

struct Collision {
    Ref<Component> otherCollider;
    Ref<GameObject> otherObject;
    float relativeSpeed = 0;
    Vec3 point{0};
};

}  // namespace engine
