/*
 * Late update compares the screen size with the last one fitted and calls fit() on a difference;
 * fit() turns the pixel width into canvas units and scales x and y alike.
 */
#include "game/flow/fit_to_width.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

void FitToWidth::lateUpdate() {
    const engine::Screen& screen = engine().screen();
    if (screen.width != fittedWidth_ || screen.height != fittedHeight_) fit();
}

void FitToWidth::fit() {
    const engine::Screen& screen = engine().screen();
    fittedWidth_ = screen.width;
    fittedHeight_ = screen.height;
    const engine::UiRect* rect = gameObject().getComponent<engine::UiRect>();
    const engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr || rect->sizeDelta.x <= 0) return;
    const float across =
        static_cast<float>(screen.width) / canvas->scaleFor(screen.width, screen.height);
    // Across 1080 with 40 spare at either side, a 1200 wide box gets 1000 / 1200, about 0.83; the
    // 0.1 floor keeps the scale positive when the spare exceeds the width.
    const float share = std::clamp((across - left - right) / rect->sizeDelta.x, 0.1f, 1.0f);
    gameObject().transform().setLocalScale(engine::Vec3(share, share, 1));
}
