/*
 * Polls the button once per update and passes its click and release on to the camera, doing
 * nothing while either reference is unset.
 */
#include "game/construction/acceleration_button.h"

#include "engine/scene/ref_remapper.h"
#include "game/construction/free_fly_camera.h"
#include "kits/fps/touch_button.h"

void AccelerationButton::update() {
    if (!button || !camera) return;
    if (button->clicked()) camera->StartAcceleration();
    if (button->released()) camera->StopAcceleration();
}

void AccelerationButton::remapRefs(const engine::RefRemapper& remap) {
    remap(button);
    remap(camera);
}
