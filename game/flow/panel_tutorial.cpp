/*
 * Flips one flag and makes the panel and the cursor follow it; the flag flips even when no panel
 * is set, so the cursor still changes.
 */
#include "game/flow/panel_tutorial.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/cursor_state.h"
#include "game/flow/device_kind.h"

void PanelTutorial::TutorialControl() {
    isTutorial = !isTutorial;
    if (engine::GameObject* panel = panelTutorial.get()) panel->setActive(isTutorial);
    if (isTutorial) {
        ShowFreeCursor(engine().cursor());
    } else if (!IsMobileDevice()) {
        HideLockedCursor(engine().cursor());
    }
}

void PanelTutorial::remapRefs(const engine::RefRemapper& remap) {
    remap(panelTutorial);
}
