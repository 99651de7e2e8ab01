#include "game/flow/fake_load_level.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/flow/game_stop.h"
#include "game/flow/interstitial_gate.h"
#include "game/flow/open_address.h"

void FakeLoadLevel::start() {
    // The menu is used with a free cursor even when a level left it locked, and with
    // time running (unless the SDK's pause, an advert of the way out, still holds).
    if (isMenu) GameStop::of(engine()).open(StopReason::Menu);
}

void FakeLoadLevel::StartLoad(int a) {
    numberScene = a;
    // Whatever stopped the scene (a level's finish panel) lets go: the wait runs in game
    // time, and the loading panel's button must be clickable.
    GameStop::of(engine()).leave();
    for (const auto& ui : allUI) {
        if (ui) ui->setActive(false);
    }
    if (panelLoad) panelLoad->setActive(true);
    RequestGatedInterstitial(engine());
    waiting_ = true;
    waited_ = 0;
    if (progressBar) progressBar->setValueWithoutNotify(0);
    engine::Ref<FakeLoadLevel> self(this);
    invoke(
        [self] {
            if (self) self->LoadFinish();
        },
        timeLoad);
}

void FakeLoadLevel::update() {
    if (!waiting_ || !progressBar) return;
    waited_ += engine().time().deltaTime;
    // With timeLoad 5 and 2 seconds waited the bar stands at 0.4. A timeLoad of 0 or less shows a
    // full bar and avoids the division.
    progressBar->setValueWithoutNotify(timeLoad > 0 ? std::min(waited_ / timeLoad, 1.0f) : 1.0f);
}

void FakeLoadLevel::LoadFinish() {
    waiting_ = false;
    if (progressBar) progressBar->setValueWithoutNotify(1);
    if (buttonNext) buttonNext->setActive(true);
    if (textLoad) textLoad->setActive(false);
}

void FakeLoadLevel::StartLevel() {
    engine().scenes().loadScene(numberScene);
}

void FakeLoadLevel::OpenURL(std::string a) {
    OpenAddress(engine(), a);
}

void FakeLoadLevel::remapRefs(const engine::RefRemapper& remap) {
    for (auto& ui : allUI) remap(ui);
    remap(panelLoad);
    remap(buttonNext);
    remap(textLoad);
    remap(progressBar);
}
