#include "game/flow/device_type.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/destruction/raycast_controller.h"
#include "game/flow/device_kind.h"
#include "game/flow/game_stop.h"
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
    // The cursor as the device and the scene's reasons ask for it: on desktop hidden
    // and locked for mouse look, but free and shown while a panel (the tutorial) must
    // be clicked; on a phone always free and shown.
    GameStop::of(engine()).apply();
}

void DeviceType::adaptToPhone() {
    engine().quality().shadows = engine::ShadowQuality::Disable;
    if (RaycastController* ray = rayBool.get()) ray->isMobile = true;
    if (kits::fps::FirstPersonInput* input = inputPlayer.get()) input->mobileInput = true;
    showAll(mobileUI, true);
    showAll(PCui, false);
}

void DeviceType::adaptToDesktop() {
    engine().quality().shadows = engine::ShadowQuality::All;
    if (kits::fps::FirstPersonInput* input = inputPlayer.get()) input->mobileInput = false;
    showAll(mobileUI, false);
    for (const auto& ref : PCui) {
        if (engine::GameObject* object = ref.get()) object->setActive(true);
    }
}

void DeviceType::remapRefs(const engine::RefRemapper& remap) {
    remap(inputPlayer);
    remap(mobileUI);
    remap(rayBool);
    remap(PCui);
}
