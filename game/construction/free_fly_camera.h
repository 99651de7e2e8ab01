#pragma once
// FreeFlyCamera: the construction view's flying camera.
//
// Desktop: the "Horizontal" and "Vertical" axes fly it sideways and forwards along its
// own axes at `movementSpeed` units a second (times `accelerationMultiplier` while a
// Shift key is held); holding the right mouse button locks and hides the cursor and
// turns it with the mouse (yaw about the world's vertical axis, pitch about its own
// sideways axis, `lookSpeedPC` degrees per unit of axis); otherwise the cursor is free
// and shown, every frame, and the gamepad's right stick and the look keys (Input's
// heldLook) turn it at the same rate. The pad's left stick flies it (through the same
// axes); pressing that stick in speeds it up as Shift does.
//
// Phone (`isMobile`): the joystick flies it; in speed-up mode (StartAcceleration /
// StopAcceleration, from on-screen buttons) it flies forwards steered by the
// joystick at movementSpeed * accelerationMultiplier; the look pad turns it while
// pressed. The phone path never touches the cursor.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kits::fps {
class Joystick;
class LookPad;
}  // namespace kits::fps

class FreeFlyCamera : public engine::Cloneable<FreeFlyCamera> {
  public:
    float movementSpeed = 10;
    float accelerationMultiplier = 2;
    float lookSpeedPC = 2;
    float lookSpeedMobile = 2;
    bool isMobile = false;
    engine::Ref<kits::fps::Joystick> joystick;
    engine::Ref<kits::fps::LookPad> lookpad;

    void StartAcceleration() { isAccelerating = true; }
    void StopAcceleration() { isAccelerating = false; }
    bool IsAccelerating() const { return isAccelerating; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;

  private:
    void updateDesktop(float dt);
    void updatePhone(float dt);
    void turn(float yawDegrees, float pitchDegrees);

    bool isAccelerating = false;
};
