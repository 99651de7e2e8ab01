/*
 * Turns a camera's transform into view and projection matrices and converts between screen pixels
 * and world space. Enabling or disabling a camera adds it to or removes it from the RenderWorld
 * list that Camera::main searches. The view matrix, the rays and the screen points all start from
 * viewPosition() and viewRotation(); code that read the raw transform instead would disagree with
 * the picture during a shake.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
// Eye space looks down -z with +x to the right; the scene's cameras look along +z
// with +x to the right, so the eye frame is the camera frame with z mirrored.
const Mat4 kFlipZ = glm::scale(Mat4(1.0f), Vec3(1, 1, -1));
}  // namespace

Camera* Camera::main(Engine& engine) {
    const auto& cameras = engine.system<RenderWorld>().cameras();
    for (Camera* c : cameras) {
        if (c->gameObject().compareTag(kMainCameraTag)) return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::onEnable() {
    engine().system<RenderWorld>().add(*this);
}

void Camera::onDisable() {
    engine().system<RenderWorld>().remove(*this);
}

Vec3 Camera::viewPosition() const {
    // The offset is turned by the shaken rotation, so it follows the axes of the picture as drawn.
    return transform().position() + viewRotation() * shakeOffset;
}

Quat Camera::viewRotation() const {
    // Multiplying the shake on the right turns the view about the camera's own axes, not the
    // world's.
    return glm::normalize(transform().rotation() * quatFromEulerDegrees(shakeEulerDegrees));
}

Mat4 Camera::viewMatrix() const {
    Mat4 cameraToWorld =
        glm::translate(Mat4(1.0f), viewPosition()) * glm::mat4_cast(viewRotation());
    // The inverse gives camera space, then the flip mirrors z: a point 5 m ahead goes from z = 5
    // to z = -5, where glm::perspective expects it.
    return kFlipZ * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // The projection divides by the distance between the planes and needs a near plane above zero.
    // A far plane at or before the near one is pushed just past it: near 0.1 with far 0 gives
    // 0.1001.
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, nearPlane,
                            farPlane);
}

Ray Camera::screenPointToRay(Vec2 pixel, Vec2 screenSize) const {
    float w = std::max(screenSize.x, 1.0f), h = std::max(screenSize.y, 1.0f);
    float ndcX = 2.0f * pixel.x / w - 1.0f;
    float ndcY = 1.0f - 2.0f * pixel.y / h;
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point at depth exactly 1, so multiplying it by the near distance below lands on the near
    // plane. With a 90 degree view on 800 x 600, the top right corner gives about (1.33, 1, 1).
    Vec3 local(ndcX * tanHalf * (w / h), ndcY * tanHalf, 1.0f);
    Quat rotation = viewRotation();
    Ray ray;
    ray.direction = glm::normalize(rotation * local);
    // Start on the near plane, as the picture does.
    ray.origin = viewPosition() + rotation * (local * std::max(nearClipPlane, 0.0f));
    return ray;
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
    const Screen& s = engine().screen();
    return screenPointToRay(pixel, Vec2(static_cast<float>(s.width), static_cast<float>(s.height)));
}

// Reverses the steps of screenPointToRay. For a point behind the camera the division by a negative
// z mirrors x and y, so check the sign of the returned z before using them.
Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    float w = std::max(screenSize.x, 1.0f), h = std::max(screenSize.y, 1.0f);
    Vec3 local = glm::inverse(viewRotation()) * (world - viewPosition());
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Keeps the divisions below finite for a point level with the camera, without changing its
    // side; exactly zero counts as in front.
    if (std::fabs(local.z) < 1e-6f) local.z = local.z < 0 ? -1e-6f : 1e-6f;
    float ndcX = local.x / (local.z * tanHalf * (w / h));
    float ndcY = local.y / (local.z * tanHalf);
    return Vec3((ndcX + 1.0f) * 0.5f * w, (1.0f - ndcY) * 0.5f * h, local.z);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Screen& s = engine().screen();
    return worldToScreenPoint(world,
                              Vec2(static_cast<float>(s.width), static_cast<float>(s.height)));
}

}  // namespace engine
