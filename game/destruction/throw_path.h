#pragma once
// Where a body let go now will fly and first hit, following the physics world's own
// integration: every fixed step the velocity gains gravity (when the body uses it),
// loses its damping share (velocity x (1 - damping)^step) and moves the body; each
// step's segment is cast against the world's colliders (the body's own collider, in
// which the path starts, is not hit).
//
//   ThrowPath path;
//   predictThrow(physics, {body.position(), impulse / body.mass(), body.useGravity(),
//                          physics.gravity(), body.linearDamping(), time.fixedDeltaTime},
//                path);
//   if (path.hit) marker.setPosition(path.hitPoint);
//
// The body is taken as a sphere of `radius` around its position: the hit point is where
// that sphere first touches the surface the centre's path meets (radius 0: the point the
// centre's path meets).
//
// A body without gravity flies straight: one cast along its velocity does. A path
// that meets nothing within `maxSeconds` ends there without a hit. The output's point
// list keeps its storage from call to call (no allocation once it has grown).

#include <vector>

#include "engine/core/math.h"

namespace engine {
class PhysicsWorld;
}

struct ThrowStart {
    engine::Vec3 position{0};
    engine::Vec3 velocity{0};
    bool useGravity = false;
    engine::Vec3 gravity{0, -9.81f, 0};
    float linearDamping = 0;  // share of the velocity lost per second, 0..1
    float step = 0.02f;       // the physics world's fixed step, seconds
    float maxSeconds = 4;
    float radius = 0;
};

struct ThrowPath {
    // The path from the start to its end (the hit, or where the time ran out); for a
    // straight path just those two points.
    std::vector<engine::Vec3> points;
    bool hit = false;
    engine::Vec3 hitPoint{0};
    engine::Vec3 hitNormal{0};
    // Seconds from the release to the hit (or to the end), and the speed then.
    float seconds = 0;
    float speedAtEnd = 0;
};

void predictThrow(engine::PhysicsWorld& physics, const ThrowStart& start, ThrowPath& path);
