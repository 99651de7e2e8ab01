/*
 * Compares the hint with the gate button on start and every update, switching it only on a
 * difference.
 */
#include "game/construction/plate_first_hint.h"

#include "engine/scene/ref_remapper.h"

void PlateFirstHint::show() {
    if (!gate || !hint) return;
    const bool closed = !gate->interactable;
    if (hint->activeSelf() != closed) hint->setActive(closed);
}

void PlateFirstHint::remapRefs(const engine::RefRemapper& remap) {
    remap(gate);
    remap(hint);
}
