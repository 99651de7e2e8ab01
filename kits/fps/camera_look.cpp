/*
 * Turns mouse or look pad movement into yaw on one transform and pitch on this object's own. The
 * pitch is kept in pitch_, taken from the starting rotation and written back after each turn, so
 * the limits apply to one continuous number.
 */
#include "kits/fps/camera_look.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"

namespace kits::fps {

void CameraLook::remapRefs(const engine::RefRemapper& remap) {
    remap(body);
    remap(input);
    remap(lookPad);
}

void CameraLook::awake() {
    // Brings an angle above 180 back to its signed form: a camera tilted up by 10 degrees may read
    // as 350, which becomes -10 instead of being clamped to maxPitch.
    float x = transform().localEulerAngles().x;
    if (x > 180.0f) x -= 360.0f;
    pitch_ = std::clamp(x, minPitch, maxPitch);
}

bool CameraLook::usesLookPad() const {
    const FirstPersonInput* source = input.get();
    if (source == nullptr) source = gameObject().getComponentInParent<FirstPersonInput>();
    return source != nullptr && source->mobileInput;
}

engine::Transform& CameraLook::yawTarget() {
    if (auto* b = body.get()) return b->transform();
    if (auto* parent = transform().parent()) return *parent;
    return transform();
}

void CameraLook::update() {
    auto& time = engine().time();
    if (!(time.timeScale > 0)) return;
    engine::Vec2 turn(0);
    if (usesLookPad()) {
        if (!lookPad) lookPad = engine().findObjectOfType<LookPad>();
        const LookPad* pad = lookPad.get();
        if (pad == nullptr || !pad->isPressed()) return;
        turn = pad->touchMovement() * time.unscaledDeltaTime * sensitivity;
    } else {
        auto& in = engine().input();
        turn = engine::Vec2(in.getAxis("Mouse X"), in.getAxis("Mouse Y")) * sensitivity;
    }
    if (turn == engine::Vec2(0)) return;
    if (invertY) turn.y = -turn.y;
    // Yaw goes about the world's up axis, so a pitched view does not tilt the horizon.
    yawTarget().rotate(engine::kUp, turn.x, engine::Space::World);
    pitch_ = std::clamp(pitch_ - turn.y, minPitch, maxPitch);
    // Read after the yaw, so that euler.y already holds the new heading when this object is its
    // own yaw target.
    engine::Vec3 euler = transform().localEulerAngles();
    if (&yawTarget() == &transform()) {
        transform().setLocalEulerAngles(engine::Vec3(pitch_, euler.y, 0));
    } else {
        transform().setLocalEulerAngles(engine::Vec3(pitch_, euler.y, euler.z));
    }
}

}  // namespace kits::fps
