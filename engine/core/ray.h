#pragma once
// A ray: an origin and a unit direction. Cameras make them (screen points), physics
// casts them.

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
