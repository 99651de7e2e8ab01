#pragma once
// Vector, quaternion and matrix maths: GLM under short names. y is up; a camera and
// every transform look along their forward direction, +z in local space.

#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "foundation/gui_style.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using Color = foundation::Color;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Rotation from Euler angles in degrees, applied z, then x, then y (the usual order
// for a first-person camera: yaw about y outermost).
Quat quatFromEulerDegrees(Vec3 degrees);
// The inverse of quatFromEulerDegrees, each angle in [0, 360).
Vec3 eulerDegreesFromQuat(Quat rotation);
Quat angleAxisDegrees(float degrees, Vec3 axis);

}  // namespace engine
