/*
 * Casts a physics ray through a screen point of the main camera.
 */
#include "engine/render/camera_ray.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace engine {

std::optional<RaycastHit> raycastFromMainCamera(Engine& engine, Vec2 screenPoint, float maxDistance,
                                                std::uint32_t layerMask) {
    Camera* camera = Camera::main(engine);
    if (camera == nullptr) {
        engine.log().error("raycastFromMainCamera: there is no main camera; nothing is hit.");
        return std::nullopt;
    }
    // The ray starts on the near plane, so maxDistance counts from there and a collider wholly
    // between the eye and that plane is missed.
    return engine.system<PhysicsWorld>().raycast(camera->screenPointToRay(screenPoint), maxDistance,
                                                 layerMask);
}

}  // namespace engine
