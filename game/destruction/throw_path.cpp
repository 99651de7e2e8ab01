/*
 * Replays a released body's flight by casting rays and writes the result into the caller's path.
 * Flight without gravity is summed up first and tested with a single cast, while flight with
 * gravity is cast segment by segment until something is hit. Both branches share one damping
 * factor per step and one helper that turns the centre's ray hit into a sphere's contact.
 */
#include "game/destruction/throw_path.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"

namespace {

constexpr float kTinyDistance = 1e-5f;
// Below this cosine between the path and the surface the sphere grazes it; the centre's
// hit point is kept then.
constexpr float kGrazing = 0.05f;

// How far before the centre's hit the sphere touches, and where it touches.
struct Touch {
    float before = 0;
    engine::Vec3 point{0};
};

// The centre stops radius / facing before its hit, which puts it exactly one radius from the
// surface: radius 0.2 and facing 0.5 give 0.4. The clamp keeps it from moving back past the start
// of the cast.
Touch touch(const engine::RaycastHit& hit, engine::Vec3 direction, float radius) {
    const float facing = -glm::dot(direction, hit.normal);
    if (radius <= 0 || facing < kGrazing) return {0, hit.point};
    const float before = std::min(radius / facing, hit.distance);
    return {before, hit.point - direction * before - hit.normal * radius};
}

}  // namespace

void predictThrow(engine::PhysicsWorld& physics, const ThrowStart& start, ThrowPath& path) {
    path.points.clear();
    // hitPoint and hitNormal are not reset here, so read them only when hit is true.
    path.hit = false;
    path.seconds = 0;
    path.points.push_back(start.position);
    const float step = start.step > 0 ? start.step : 0.02f;
    // The share kept per step: damping 0.5 with a step of 0.02 keeps about 0.986, which leaves
    // half after fifty steps.
    const float keep = std::pow(1.0f - std::clamp(start.linearDamping, 0.0f, 1.0f), step);

    if (!start.useGravity) {
        // Straight along the velocity, slowing by the damping share each step.
        const float speed = glm::length(start.velocity);
        path.speedAtEnd = speed;
        if (speed < kTinyDistance) return;
        const engine::Vec3 direction = start.velocity / speed;
        float travelled = 0;
        float v = speed;
        const int steps = static_cast<int>(start.maxSeconds / step);
        for (int i = 0; i < steps; ++i) {
            v *= keep;
            travelled += v * step;
        }
        if (auto hit = physics.raycast(start.position, direction, travelled)) {
            const Touch first = touch(*hit, direction, start.radius);
            path.hit = true;
            path.hitPoint = first.point;
            path.hitNormal = hit->normal;
            // The step at which the straight flight covers the distance to the touch.
            const float distance = hit->distance - first.before;
            float covered = 0;
            v = speed;
            int i = 0;
            // Flies the steps again to find the time, counted in whole steps: at 10 m/s undamped
            // with a step of 0.02, a distance of 0.9 takes five steps, 0.1 s.
            while (covered < distance && i < steps) {
                v *= keep;
                covered += v * step;
                ++i;
            }
            path.seconds = static_cast<float>(i) * step;
            path.speedAtEnd = v;
            path.points.push_back(start.position + direction * distance);
            return;
        }
        path.seconds = start.maxSeconds;
        path.speedAtEnd = v;
        path.points.push_back(start.position + direction * travelled);
        return;
    }

    engine::Vec3 p = start.position;
    engine::Vec3 v = start.velocity;
    const int steps = static_cast<int>(start.maxSeconds / step);
    for (int i = 0; i < steps; ++i) {
        // Gravity comes before damping, and the position moves with the new velocity; another
        // order would bend the path away from the simulated one.
        v = (v + start.gravity * step) * keep;
        const engine::Vec3 next = p + v * step;
        const engine::Vec3 segment = next - p;
        const float length = glm::length(segment);
        // A nearly still body gives no usable direction, so the cast is skipped but the point is
        // still recorded.
        if (length > kTinyDistance) {
            const engine::Vec3 direction = segment / length;
            if (auto hit = physics.raycast(p, direction, length)) {
                const Touch first = touch(*hit, direction, start.radius);
                path.hit = true;
                path.hitPoint = first.point;
                path.hitNormal = hit->normal;
                path.seconds = static_cast<float>(i + 1) * step;
                path.speedAtEnd = glm::length(v);
                path.points.push_back(hit->point - direction * first.before);
                return;
            }
        }
        p = next;
        path.points.push_back(p);
    }
    path.seconds = static_cast<float>(steps) * step;
    path.speedAtEnd = glm::length(v);
}
