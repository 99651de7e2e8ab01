/*
 * Carries a button's interactable flag over to its lock icon and captions: start records the
 * captions' alphas, and apply works from that record.
 */
#include "game/flow/level_lock_view.h"

#include "engine/scene/ref_remapper.h"

void LevelLockView::start() {
    alphas_.clear();
    for (const auto& caption : captions) alphas_.push_back(caption ? caption->color.a : 1.0f);
    apply();
}

void LevelLockView::apply() {
    if (!button) return;
    const bool locked = !button->interactable;
    if (lockIcon && lockIcon->activeSelf() != locked) lockIcon->setActive(locked);
    // Starting from the stored alpha keeps the dimming from piling up frame after frame: 0.8 gives
    // 0.36 each time.
    for (std::size_t i = 0; i < captions.size() && i < alphas_.size(); ++i) {
        if (captions[i]) captions[i]->color.a = locked ? alphas_[i] * lockedAlpha : alphas_[i];
    }
}

void LevelLockView::remapRefs(const engine::RefRemapper& remap) {
    remap(button);
    remap(lockIcon);
    remap(captions);
}
