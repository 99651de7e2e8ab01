#pragma once
// The push an explosion gives a body, as a vector (newtons in force mode,
// newton-seconds in impulse mode).
//
// With p the body's centre of mass, c the explosion's centre, F its force, r its
// radius and u its upwards modifier:
//
//   d = |p - c|
//   r > 0 and d > r         -> no push at all
//   strength s = F * (1 - d / r)        for r > 0 (linear fall-off to zero at r)
//              = F                      for r = 0 (no fall-off, any distance)
//   c' = c - (0, u, 0)                  the centre taken u lower
//   direction n = (p - c') / |p - c'|   (straight up when p = c')
//   push = s * n
//
// Lowering the centre tilts every direction upwards, so bodies beside and even a
// little below the blast are lifted. Range and fall-off are measured from the true
// centre c.

#include <optional>

#include "engine/core/math.h"

namespace engine {

std::optional<Vec3> explosionPush(float force, Vec3 centre, float radius, float upwardsModifier,
                                  Vec3 bodyCentre);

}  // namespace engine
