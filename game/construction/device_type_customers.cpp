/*
 * Reads the device kind once, in start(), and pushes that one answer into the quality settings,
 * both interface lists and the two components.
 */
#include "game/construction/device_type_customers.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/construction/building_systems.h"
#include "game/construction/free_fly_camera.h"
#include "game/flow/device_kind.h"

void DeviceTypeCustomers::start() {
    const bool phone = IsMobileDevice();
    engine().quality().shadows =
        phone ? engine::ShadowQuality::Disable : engine::ShadowQuality::All;
    // Empty references are skipped in both lists. An object listed in both ends as the PCtext loop
    // leaves it.
    for (const auto& object : allUi) {
        if (object) object->setActive(phone);
    }
    for (const auto& object : PCtext) {
        if (object) object->setActive(!phone);
    }
    if (cameraFly) cameraFly->isMobile = phone;
    if (buildingSystems) buildingSystems->isMobile = phone;
}

void DeviceTypeCustomers::remapRefs(const engine::RefRemapper& remap) {
    remap(allUi);
    remap(PCtext);
    remap(cameraFly);
    remap(buildingSystems);
}
