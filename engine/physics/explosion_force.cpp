/*
 * Scales a direction away from the lowered centre by a strength that falls off with distance from
 * the true one.
 */
#include "engine/physics/explosion_force.h"

namespace engine {

std::optional<Vec3> explosionPush(float force, Vec3 centre, float radius, float upwardsModifier,
                                  Vec3 bodyCentre) {
    float distance = glm::length(bodyCentre - centre);
    if (radius > 0 && distance > radius) return std::nullopt;
    // Force 100, radius 10 and distance 4 give 100 * (1 - 0.4) = 60.
    float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
    Vec3 away = bodyCentre - (centre - Vec3(0, upwardsModifier, 0));
    float length = glm::length(away);
    Vec3 direction = length > 1e-6f ? away / length : kUp;
    return direction * strength;
}

}  // namespace engine
