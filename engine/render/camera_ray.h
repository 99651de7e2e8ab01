#pragma once
// Picking through the main camera: a physics ray from the main camera through a
// screen point (pixels, origin top left, as Input::mousePosition()).
//
//   if (auto hit = engine::raycastFromMainCamera(engine, engine.input().mousePosition()))
//       hit->collider->gameObject() ...
//
// No main camera: an error line and no hit.

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Engine;

std::optional<RaycastHit> raycastFromMainCamera(
    Engine& engine, Vec2 screenPoint, float maxDistance = kUnlimitedDistance,
    std::uint32_t layerMask = layers::kDefaultRaycastMask);

}  // namespace engine
