#include "engine/physics/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinimumSmoothTime = 0.0001f;

// The spring's decay over one step: an approximation of e^-x that stays accurate
// for the step sizes a frame loop produces.
float decay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // The one-dimensional spring is the vector spring along one axis.
    Vec3 v(velocity, 0, 0);
    Vec3 result =
        smoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), v, smoothTime, maxSpeed, deltaTime);
    velocity = v.x;
    return result.x;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, kNoMaximumSpeed, deltaTime);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(kMinimumSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float exp = decay(omega, deltaTime);
    Vec3 originalTarget = target;
    Vec3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float length = glm::length(change);
    if (length > maxChange) change *= maxChange / length;
    target = current - change;
    Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vec3 result = target + (change + temp) * exp;
    // Never pass the target.
    if (glm::dot(originalTarget - current, result - originalTarget) > 0.0f) {
        result = originalTarget;
        velocity = Vec3(0);
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, kNoMaximumSpeed, deltaTime);
}

}  // namespace engine
