#pragma once
// Damped-spring smoothing ("smooth damp"): moves `current` towards `target` like a
// critically damped spring whose smooth time is roughly the time it takes to get
// there, keeping the spring's velocity in `velocity` between calls.
//
// One call advances the spring by `deltaTime` with the closed-form critically
// damped solution, its exponential e^-x (x = 2 * deltaTime / smoothTime) replaced
// by the usual rational approximation 1 / (1 + x + 0.48 x² + 0.235 x³):
//
//   omega   = 2 / smoothTime          (smoothTime is taken as at least 0.0001)
//   exp     = 1 / (1 + x + 0.48 x² + 0.235 x³),  x = omega * deltaTime
//   change  = current - target, its length clamped to maxSpeed * smoothTime
//   temp    = (velocity + omega * change) * deltaTime
//   velocity <- (velocity - omega * temp) * exp
//   result   = (current - change) + (change + temp) * exp
//
// If the result would pass the target, it stops on the target with zero velocity.
// `maxSpeed` limits how fast it moves (infinity: no limit). A deltaTime of zero or
// less (a paused game) returns `current` and leaves the velocity as it was.

#include <limits>

#include "engine/core/math.h"

namespace engine {

inline constexpr float kNoMaximumSpeed = std::numeric_limits<float>::infinity();

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
