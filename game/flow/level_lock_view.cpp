#include "game/flow/level_lock_view.h"

#include "engine/scene/ref_remapper.h"

void LevelLockView::apply() {
    if (!button) return;
    const bool locked = !button->interactable;
    if (lockIcon && lockIcon->activeSelf() != locked) lockIcon->setActive(locked);
    if (caption) caption->color = locked ? lockedCaption : unlockedCaption;
}

void LevelLockView::remapRefs(const engine::RefRemapper& remap) {
    remap(button);
    remap(lockIcon);
    remap(caption);
}
