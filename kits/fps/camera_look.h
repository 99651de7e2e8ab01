#pragma once
// CameraLook: turns the first-person view. It sits on the camera object, a child of
// the player body.
//
// Desktop: the "Mouse X" axis turns `body` about the vertical axis and "Mouse Y"
// pitches this object about its own sideways axis, by the axis value times
// `sensitivity` degrees. Phone (the input component's mobile flag set): the look
// pad's touch movement times the frame's real duration times `sensitivity` degrees.
// Pitch stays within minPitch..maxPitch (degrees, positive looks down).
//
// Stopping the game disables this component (setEnabled(false)); a disabled camera
// look does not turn. Nothing turns at time scale 0 either.
//
//   body     the object turned left and right; unset: the parent of this object
//            (or this object when it has none)
//   input    the mobile flag's source; unset: the FirstPersonInput of this object or
//            of an ancestor, looked up every frame
//   lookPad  unset: the first active LookPad of the scene, looked up while none is set

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "kits/fps/first_person_input.h"
#include "kits/fps/look_pad.h"

namespace kits::fps {

class CameraLook : public engine::Cloneable<CameraLook> {
  public:
    float sensitivity = 2.0f;
    // Up and down swapped (the player's "invert look" setting).
    bool invertY = false;
    float minPitch = -85.0f;
    float maxPitch = 85.0f;
    engine::Ref<engine::GameObject> body;
    engine::Ref<FirstPersonInput> input;
    engine::Ref<LookPad> lookPad;

    // The current pitch of this object, degrees (positive: down).
    float pitch() const { return pitch_; }
    // True when the look pad, not the mouse, turns the view this frame.
    bool usesLookPad() const;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;
    void update() override;

  private:
    engine::Transform& yawTarget();
    float pitch_ = 0;
};

}  // namespace kits::fps
