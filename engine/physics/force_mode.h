#pragma once
// How Rigidbody::addForce and its relatives interpret the vector they are given.

namespace engine {

enum class ForceMode {
    // A force in newtons, acting over the next fixed step: the velocity changes by
    // F * dt / mass. Forces added in one frame add up; they are cleared after the step.
    Force,
    // An acceleration in m/s², acting over the next fixed step regardless of mass:
    // the velocity changes by a * dt.
    Acceleration,
    // An impulse in newton-seconds, at once: the velocity changes by J / mass.
    Impulse,
    // A velocity change in m/s, at once, regardless of mass.
    VelocityChange,
};

}  // namespace engine
