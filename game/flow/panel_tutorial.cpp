#include "game/flow/panel_tutorial.h"

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/game_stop.h"

void PanelTutorial::TutorialControl() {
    isTutorial = !isTutorial;
    if (engine::GameObject* panel = panelTutorial.get()) panel->setActive(isTutorial);
    GameStop::of(engine()).set(StopReason::Tutorial, isTutorial);
}

void PanelTutorial::start() {
    // The panel counts as shown at the start; when it really is, it must be clickable.
    const engine::GameObject* panel = panelTutorial.get();
    if (isTutorial && panel != nullptr && panel->activeSelf())
        GameStop::of(engine()).open(StopReason::Tutorial);
}

void PanelTutorial::remapRefs(const engine::RefRemapper& remap) {
    remap(panelTutorial);
}
