/*
 * Moves and turns the sandbox camera on each update, along one of two paths picked by the phone
 * flag as it stands in that frame. Both paths scale movement by the frame time, move along the
 * camera's own axes and hand their degrees to one shared turning function. An unset joystick
 * counts as a centred stick, and an unset look pad as no turning.
 */
#include "game/construction/free_fly_camera.h"

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/scene/transform.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"

void FreeFlyCamera::update() {
    const float dt = engine().time().deltaTime;
    if (isMobile) {
        updatePhone(dt);
    } else {
        updateDesktop(dt);
    }
}

void FreeFlyCamera::updateDesktop(float dt) {
    auto& input = engine().input();
    const float h = input.getAxis("Horizontal");
    const float v = input.getAxis("Vertical");
    float speed = movementSpeed;
    if (input.getKey(engine::Key::LeftShift) || input.getKey(engine::Key::RightShift) ||
        input.getPadButton(engine::GamepadButton::LeftThumb)) {
        speed *= accelerationMultiplier;
    }
    transform().translate(engine::Vec3(h * speed * dt, 0, v * speed * dt), engine::Space::Self);

    auto& cursor = engine().cursor();
    if (input.getMouseButton(engine::MouseButton::Right)) {
        cursor.lockState = engine::CursorLockMode::Locked;
        cursor.visible = false;
        turn(input.getAxis("Mouse X") * lookSpeedPC, -(input.getAxis("Mouse Y") * lookSpeedPC));
    } else {
        cursor.lockState = engine::CursorLockMode::None;
        cursor.visible = true;
        // The right stick and the look keys turn it without the mouse button.
        const engine::Vec2 look = input.heldLook();
        if (look != engine::Vec2(0)) turn(look.x * lookSpeedPC, -(look.y * lookSpeedPC));
    }
}

void FreeFlyCamera::updatePhone(float dt) {
    const engine::Vec2 stick = joystick ? joystick->value() : engine::Vec2(0);
    if (isAccelerating) {
        // The added 1 is a steady forward pull: a centred stick gives (0, 0, 1), and full right
        // gives (1, 0, 1), which is scaled to about (0.71, 0, 0.71) so that steering adds no
        // speed. A stick pulled fully back gives length zero, and the check below then leaves the
        // camera still instead of dividing by zero.
        engine::Vec3 direction(stick.x, 0, stick.y + 1);
        const float length = glm::length(direction);
        direction = length > 0.00001f ? direction / length : engine::Vec3(0);
        transform().translate(direction * movementSpeed * accelerationMultiplier * dt,
                              engine::Space::Self);
    } else {
        transform().translate(
            engine::Vec3(stick.x * movementSpeed * dt, 0, stick.y * movementSpeed * dt),
            engine::Space::Self);
    }
    if (!lookpad || !lookpad->isPressed()) return;
    const engine::Vec2 movement = lookpad->touchMovement();
    turn(movement.x * dt * lookSpeedMobile, -(movement.y * dt * lookSpeedMobile));
}

void FreeFlyCamera::turn(float yawDegrees, float pitchDegrees) {
    // Yaw about the world's vertical keeps the horizon level; yawing about the camera's own tilted
    // axis would build up roll.
    transform().rotate(engine::kUp, yawDegrees, engine::Space::World);
    transform().rotate(engine::kRight, pitchDegrees, engine::Space::Self);
}

void FreeFlyCamera::remapRefs(const engine::RefRemapper& remap) {
    remap(joystick);
    remap(lookpad);
}
