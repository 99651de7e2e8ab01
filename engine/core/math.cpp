/*
 * Converts between quaternions and Euler angles in degrees, going through GLM's radians.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat quatFromEulerDegrees(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 eulerDegreesFromQuat(Quat q) {
    // Decompose R = Ry * Rx * Rz.
    Mat4 m = glm::mat4_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, y and z turn about the same axis, so y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 d = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Lifts negative angles: -90 becomes 270.
        d[i] = std::fmod(d[i] + 360.0f, 360.0f);
    }
    return d;
}

Quat angleAxisDegrees(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

}  // namespace engine
