/*
 * Turns input into a horizontal step, adds the fall built up in verticalSpeed_, and makes both in
 * a single controller move whose collision flags then decide whether that speed survives into the
 * next frame.
 */
#include "engine/physics/first_person_walker.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
Vec3 flat(Vec3 v, Vec3 fallback) {
    v.y = 0;
    float length = glm::length(v);
    return length > 1e-5f ? v / length : fallback;
}
}  // namespace

void FirstPersonWalker::update() {
    auto* controller = gameObject().getComponent<CharacterController>();
    if (controller == nullptr || !controller->isActiveAndEnabled()) return;
    float dt = engine().time().deltaTime;
    if (!(dt > 0)) return;

    Input& input = engine().input();
    Vec3 forward = flat(transform().forward(), kForward);
    Vec3 right = flat(transform().right(), kRight);
    Vec2 axes =
        moveInput ? *moveInput : Vec2(input.getAxis("Horizontal"), input.getAxis("Vertical"));
    Vec3 walk = right * axes.x + forward * axes.y;
    // Full strafe plus full forward has length 1.41 and is cut to 1; shorter input keeps its
    // slower pace.
    if (glm::length(walk) > 1.0f) walk = glm::normalize(walk);

    // Cleared before gravity is added, so under downward gravity a grounded walker still presses
    // lightly down instead of gathering speed.
    if (controller->isGrounded() && verticalSpeed_ < 0) verticalSpeed_ = 0;
    verticalSpeed_ += engine().system<PhysicsWorld>().gravity().y * gravityScale * dt;

    unsigned flags = controller->move(walk * walkSpeed * dt + Vec3(0, verticalSpeed_ * dt, 0));
    if ((flags & CharacterController::CollidedBelow) != 0 && verticalSpeed_ < 0) verticalSpeed_ = 0;
    if ((flags & CharacterController::CollidedAbove) != 0 && verticalSpeed_ > 0) verticalSpeed_ = 0;
}

}  // namespace engine
