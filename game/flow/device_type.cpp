/*
 * Switches shadows, cursor, input and interface to phone or desktop once at start, through one of
 * two routines. Unset references are skipped.
 */
#include "game/flow/device_type.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/destruction/raycast_controller.h"
#include "game/flow/cursor_state.h"
#include "game/flow/device_kind.h"
#include "kits/fps/first_person_input.h"

namespace {

void showAll(const std::vector<engine::ObjectRef>& objects, bool shown) {
    for (const auto& ref : objects) {
        if (engine::GameObject* object = ref.get()) object->setActive(shown);
    }
}

}  // namespace

void DeviceType::start() {
    if (IsMobileDevice()) {
        adaptToPhone();
    } else {
        adaptToDesktop();
    }
}

void DeviceType::adaptToPhone() {
    engine().quality().shadows = engine::ShadowQuality::Disable;
    ShowFreeCursor(engine().cursor());
    // Only the phone path writes this flag; on desktop the scene's value stands.
    if (RaycastController* ray = rayBool.get()) ray->isMobile = true;
    if (kits::fps::FirstPersonInput* input = inputPlayer.get()) input->mobileInput = true;
    showAll(mobileUI, true);
    // Hiding comes last, so an object in both lists ends hidden; on desktop the order is reversed
    // and it ends shown.
    showAll(PCui, false);
}

void DeviceType::adaptToDesktop() {
    engine().quality().shadows = engine::ShadowQuality::All;
    HideLockedCursor(engine().cursor());
    if (kits::fps::FirstPersonInput* input = inputPlayer.get()) input->mobileInput = false;
    showAll(mobileUI, false);
    for (const auto& ref : PCui) {
        if (engine::GameObject* object = ref.get()) object->setActive(true);
        // Runs for each entry, even an unset reference; with an empty list the lock set above
        // stays.
        engine().cursor().visible = false;
        engine().cursor().lockState = engine::CursorLockMode::None;
    }
}

void DeviceType::remapRefs(const engine::RefRemapper& remap) {
    remap(inputPlayer);
    remap(mobileUI);
    remap(rayBool);
    remap(PCui);
}
