/*
 * Gives a camera a new random offset and turn each frame while shake time remains, and clears both
 * when it has run out. lateUpdate() does the work on the camera that target() finds; still() is
 * shared with onDisable(), so that no offset stays behind on the camera.
 */
#include "kits/effects/camera_shaker.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"

namespace kits::effects {

// The random generator is copied with its state, so a copy draws the same sequence from here on.
CameraShaker::CameraShaker(const CameraShaker& other)
    : engine::Cloneable<CameraShaker>(other),
      shakeTime(other.shakeTime),
      amplitude(other.amplitude),
      decreaseFactor(other.decreaseFactor),
      metresPerAmplitude(other.metresPerAmplitude),
      degreesPerAmplitude(other.degreesPerAmplitude),
      fadeSeconds(other.fadeSeconds),
      camera(other.camera),
      random_(other.random_) {}

void CameraShaker::remapRefs(const engine::RefRemapper& remap) {
    remap(camera);
}

engine::Camera* CameraShaker::target() const {
    if (auto* c = camera.get()) return c;
    return gameObject().getComponent<engine::Camera>();
}

void CameraShaker::still() {
    if (auto* cam = target()) {
        cam->shakeOffset = engine::Vec3(0);
        cam->shakeEulerDegrees = engine::Vec3(0);
    }
}

void CameraShaker::onDisable() {
    still();
}

void CameraShaker::lateUpdate() {
    float dt = engine().time().deltaTime;
    if (!(shakeTime > 0) || !(dt > 0)) {
        // Only a finished shake is set to zero; in a frame without game time the remainder is
        // kept.
        if (!(shakeTime > 0)) shakeTime = 0;
        still();
        return;
    }
    engine::Camera* cam = target();
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    engine::Vec3 point(0);
    // Points in the corners of the cube are drawn again, which leaves an even spread inside the
    // unit sphere.
    do {
        point = engine::Vec3(unit(random_), unit(random_), unit(random_));
    } while (glm::dot(point, point) > 1.0f);
    // With fadeSeconds 1.5 and 0.75 left, the fade is 0.5.
    float fade = fadeSeconds > 0 ? std::min(1.0f, shakeTime / fadeSeconds) : 1.0f;
    float strength = std::max(0.0f, amplitude) * fade;
    if (cam != nullptr) {
        cam->shakeOffset = point * strength * metresPerAmplitude;
        cam->shakeEulerDegrees = engine::Vec3(unit(random_), unit(random_), unit(random_)) *
                                 strength * degreesPerAmplitude;
    }
    // Counted down last, so the frame that reaches zero still shows a shake and the next call
    // clears it.
    shakeTime = std::max(0.0f, shakeTime - dt * decreaseFactor);
}

}  // namespace kits::effects
