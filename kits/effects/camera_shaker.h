#pragma once
// CameraShaker: shakes the picture of a camera while its remaining shake time is
// above zero.
//
//   auto* shaker = engine.findObjectOfType<kits::effects::CameraShaker>();
//   shaker->shakeTime = 3;         // seconds of game time left
//   shaker->amplitude = 5;         // strength
//
// Each frame with shakeTime > 0 the camera's shakeOffset becomes a random point in a
// sphere of amplitude * metresPerAmplitude metres and its shakeEulerDegrees a random
// turn of up to amplitude * degreesPerAmplitude degrees per axis, both fading out over
// the last `fadeSeconds` of the shake; shakeTime then decreases by the frame's
// duration times `decreaseFactor`. When it reaches zero the picture is still again
// (both offsets zero). The camera object itself never moves, so the view, the ray
// casts from it and its children are not disturbed. At time scale 0 the shake waits
// with a still picture.

#include <cstdint>
#include <random>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kits::effects {

class CameraShaker : public engine::Cloneable<CameraShaker> {
  public:
    float shakeTime = 0;
    float amplitude = 0.7f;
    float decreaseFactor = 1.0f;
    float metresPerAmplitude = 0.012f;
    float degreesPerAmplitude = 0.15f;
    float fadeSeconds = 1.5f;
    // The camera shaken; unset: the Camera on this object.
    engine::Ref<engine::Camera> camera;

    explicit CameraShaker(std::uint32_t seed = 0x5eed) : random_(seed) {}
    CameraShaker(const CameraShaker& other);

    bool isShaking() const { return shakeTime > 0; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void lateUpdate() override;
    void onDisable() override;

  private:
    engine::Camera* target() const;
    void still();
    std::minstd_rand random_;
};

}  // namespace kits::effects
