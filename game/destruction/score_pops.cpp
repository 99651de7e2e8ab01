/*
 * Runs a fixed pool of floating score texts. start builds the pool under the canvas, Pop claims an
 * entry and resets its age, and lateUpdate ages the live entries until they expire. Both Pop and
 * lateUpdate leave position, visibility and fade to place, which works them out afresh from the
 * entry's age and world point.
 */
#include "game/destruction/score_pops.h"

#include <charconv>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

ScorePops* ScorePops::find(engine::Engine& engine) {
    return engine.findObjectOfType<ScorePops>();
}

void ScorePops::start() {
    engine::Canvas* layout = canvas.get();
    // With no canvas made_ stays false and the entries keep empty texts, so Pop finds nothing to
    // use and returns.
    if (layout == nullptr || made_) return;
    made_ = true;
    for (Entry& entry : pool_) {
        engine::GameObject& o = engine().createObject("Pop", &layout->gameObject());
        o.setLayer(engine::layers::kUI);
        auto& rect = o.addComponent<engine::UiRect>(
            engine::UiRect::at({0, 0}, {0, 0}, {220, 70}, {0.5f, 0.5f}));
        auto& text = o.addComponent<engine::Text>("+50", 40, engine::TextAnchor::MiddleCenter);
        text.raycastTarget = false;
        text.color = color;
        text.text.reserve(16);
        o.setActive(false);
        entry.text = text;
        entry.rect = rect;
    }
}

void ScorePops::Pop(engine::Vec3 world, int points) {
    Entry* chosen = nullptr;
    for (Entry& entry : pool_) {
        if (!entry.text) continue;
        if (!entry.live) {
            chosen = &entry;
            break;
        }
        // Reached only for live entries: with ages 0.2, 0.7 and 0.5 and none free, the 0.7 one is
        // restarted.
        if (chosen == nullptr || entry.age > chosen->age) chosen = &entry;
    }
    if (chosen == nullptr) return;
    chosen->world = world;
    chosen->age = 0;
    chosen->live = true;
    // The string is rebuilt only when the number changes; it fits the 16 characters reserved in
    // start.
    if (chosen->points != points) {
        chosen->points = points;
        char digits[16] = "+";
        const auto end = std::to_chars(digits + 1, digits + sizeof(digits) - 1, points).ptr;
        chosen->text->text.assign(digits, end);
    }
    place(*chosen);
}

// Counts running pops by their flag, so one hidden behind the camera is included.
int ScorePops::Live() const {
    int live = 0;
    for (const Entry& entry : pool_) live += entry.live ? 1 : 0;
    return live;
}

void ScorePops::lateUpdate() {
    const float dt = engine().time().deltaTime;
    for (Entry& entry : pool_) {
        if (!entry.live) continue;
        // Age advances even when place can't show the pop, so hidden ones expire on time too.
        entry.age += dt;
        if (entry.age >= lifeSeconds) {
            entry.live = false;
            if (entry.text) entry.text->gameObject().setActive(false);
            continue;
        }
        place(entry);
    }
}

void ScorePops::place(Entry& entry) {
    engine::Text* text = entry.text.get();
    engine::UiRect* rect = entry.rect.get();
    const engine::Camera* eye = engine::Camera::main(engine());
    const engine::Canvas* layout = canvas.get();
    if (text == nullptr || rect == nullptr || eye == nullptr || layout == nullptr) return;
    // At age 0.45 of 0.9 seconds life is 0.5: the pop has risen 0.6 of its 1.2 units and its alpha
    // is 1 - 0.25 = 0.75.
    const float life = lifeSeconds > 0 ? entry.age / lifeSeconds : 1.0f;
    const engine::Vec3 at = entry.world + engine::Vec3(0, riseUnits * life, 0);
    const engine::Vec3 onScreen = eye->worldToScreenPoint(at);
    const bool visible = onScreen.z > 0;
    if (text->gameObject().activeSelf() != visible) text->gameObject().setActive(visible);
    if (!visible) return;
    const engine::Screen& screen = engine().screen();
    // Screen pixels become canvas units: x = 960 at a scale of 1.5 lands at 640.
    rect->anchoredPosition =
        engine::Vec2(onScreen.x, onScreen.y) / layout->scaleFor(screen.width, screen.height);
    // Copied on each placement, so a changed colour reaches live pops; it must come before the
    // alpha, which it would overwrite.
    text->color = color;
    text->color.a = 1.0f - life * life;
}

void ScorePops::remapRefs(const engine::RefRemapper& remap) {
    remap(canvas);
    for (Entry& entry : pool_) {
        remap(entry.text);
        remap(entry.rect);
    }
}
