/*
 * Picks one of two object pairs by device kind at scene start and activates it through a helper
 * that skips unset references.
 */
#include "game/flow/controller.h"

#include "engine/scene/ref_remapper.h"
#include "game/flow/device_kind.h"

namespace {

void show(const engine::ObjectRef& object) {
    if (engine::GameObject* o = object.get()) o->setActive(true);
}

}  // namespace

void Controller::start() {
    if (IsMobileDevice()) {
        show(mobileGame);
        show(mobileCustom);
    } else {
        show(pcGame);
        show(pcCustom);
    }
}

void Controller::remapRefs(const engine::RefRemapper& remap) {
    remap(pcGame);
    remap(mobileGame);
    remap(pcCustom);
    remap(mobileCustom);
}
