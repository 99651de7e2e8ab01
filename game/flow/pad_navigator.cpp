/*
 * Turns gamepad presses into focus moves and clicks on the interface. Each frame with a d-pad or A
 * press builds a fresh list of the elements a pointer could hit, looks up the focused one in it,
 * and then places a first focus, steps a slider, moves the focus or activates the element. Focus
 * changes go through setFocus, which keeps the brightness, the frame and the stored reference in
 * step. The original brightness is held in focusedMultiplier_ and must go back to an element
 * before another takes the focus.
 */
#include "game/flow/pad_navigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "game/flow/interface_builder.h"

namespace {

using engine::GamepadButton;
using engine::Vec2;

// Holds a raw pointer, so a list of these serves only the update that built it; across frames the
// focus is kept in a Ref.
struct Target {
    engine::Selectable* selectable;
    Vec2 centre;
};

// Whether `object` is `root` or below it.
bool within(const engine::GameObject* object, const engine::GameObject& root) {
    // A null object gives a null start, so the loop is skipped and the answer is false.
    for (const engine::Transform* t = object != nullptr ? &object->transform() : nullptr;
         t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

// Every element a pointer could click now, with its centre on screen.
std::vector<Target> reachable(engine::Engine& engine) {
    engine::UiSystem& ui = engine.system<engine::UiSystem>();
    std::vector<Target> out;
    for (engine::Selectable* s : engine.findObjectsOfType<engine::Selectable>()) {
        if (!s->isInteractable()) continue;
        std::optional<engine::GuiRect> rect = ui.screenRect(s->gameObject());
        if (!rect || rect->width <= 0 || rect->height <= 0) continue;
        const Vec2 centre(rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f);
        std::vector<engine::UiHit> hits = ui.raycast(centre);
        // The front hit may be the element itself or a child such as its label; anything else
        // there covers it. Only the centre is tested, so an element whose centre is covered is
        // left out even when its edges show.
        if (hits.empty() || !within(hits.front().object.get(), s->gameObject())) continue;
        out.push_back({s, centre});
    }
    return out;
}

// The nearest target from `from` in `direction`, favouring those straight ahead.
engine::Selectable* nearest(const std::vector<Target>& targets, const Target& from,
                            Vec2 direction) {
    engine::Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        if (t.selectable == from.selectable) continue;
        const Vec2 d = t.centre - from.centre;
        const float ahead = d.x * direction.x + d.y * direction.y;
        // Drops what lies behind or level with the focus; the margin of 1 absorbs tiny differences
        // between elements of one row or column.
        if (ahead <= 1) continue;
        const float aside = std::abs(d.x * direction.y - d.y * direction.x);
        // The cross product gives the sideways distance, which counts double. Pressing down, an
        // element offset by (30, 100) scores 100 + 30 * 2 = 160 and loses to one at (0, 150),
        // which scores 150.
        const float score = ahead + aside * 2;
        if (score < bestScore) {
            bestScore = score;
            best = t.selectable;
        }
    }
    return best;
}

constexpr const char* kFrameName = "PadFocus";

// The focus frame on `object`: four bars just outside its edges, made on first use.
engine::GameObject& focusFrame(engine::Engine& engine, engine::GameObject& object) {
    // The frame is a child of its element, so it is found by name and reused when the focus
    // returns.
    if (engine::Transform* found = object.transform().find(kFrameName)) return found->gameObject();
    InterfaceBuilder ui(engine);
    engine::GameObject& frame = ui.group(kFrameName, object);
    constexpr float kOut = 9, kThick = 6;
    struct Edge {
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // With kOut 9 and kThick 6 each bar spans from 9 to 3 units outside its edge, leaving a gap of
    // 3. The bars run 9 units past both ends, which closes the corners.
    const Edge edges[] = {
        {{0, 0}, {1, 0}, {-kOut, -kOut}, {kOut, kThick - kOut}},
        {{0, 1}, {1, 1}, {-kOut, kOut - kThick}, {kOut, kOut}},
        {{0, 0}, {0, 1}, {-kOut, -kOut}, {kThick - kOut, kOut}},
        {{1, 0}, {1, 1}, {kOut - kThick, -kOut}, {kOut, kOut}},
    };
    for (const Edge& e : edges) {
        engine::UiRect rect;
        rect.anchorMin = e.anchorMin;
        rect.anchorMax = e.anchorMax;
        rect.setOffsets(e.offsetMin, e.offsetMax);
        engine::GameObject& bar = ui.panel("Edge", frame, rect, PadNavigator::kFrameColor);
        // The bars must not catch pointer hits, nor turn up in the hit test of reachable() over a
        // neighbouring element.
        bar.getComponent<engine::Image>()->raycastTarget = false;
    }
    return frame;
}

}  // namespace

void PadNavigator::setFocus(engine::Selectable* selectable) {
    // Restoring comes before the new multiplier is read. If the same element is focused again,
    // reading first would store 1.45 as its original and brighten it to about 2.1.
    if (engine::Selectable* old = focused_.get()) old->colors.colorMultiplier = focusedMultiplier_;
    if (engine::GameObject* frame = frame_.get()) frame->setActive(false);
    focused_.reset();
    frame_.reset();
    if (selectable == nullptr) return;
    focused_ = *selectable;
    focusedMultiplier_ = selectable->colors.colorMultiplier;
    selectable->colors.colorMultiplier = focusedMultiplier_ * kFocusBrightness;
    engine::GameObject& frame = focusFrame(engine(), selectable->gameObject());
    frame.setActive(true);
    frame_ = frame;
}

void PadNavigator::update() {
    engine::Input& input = engine().input();
    // The frame shows while the pad is the latest input; a key or the mouse hides it.
    if (engine::GameObject* frame = frame_.get()) {
        // Only the frame is switched here; the focus stays, so the next pad press carries on from
        // the same element.
        const bool pad = input.lastDevice() == engine::InputDevice::Gamepad;
        if (frame->activeSelf() != pad) frame->setActive(pad);
    }
    if (engine().system<engine::UiSystem>().currentEventSystem() == nullptr) return;
    // Screen y grows downwards, so up is -1. If several directions go down in one frame, the last
    // one tested wins.
    Vec2 direction(0);
    if (input.getPadButtonDown(GamepadButton::DpadUp)) direction = Vec2(0, -1);
    if (input.getPadButtonDown(GamepadButton::DpadDown)) direction = Vec2(0, 1);
    if (input.getPadButtonDown(GamepadButton::DpadLeft)) direction = Vec2(-1, 0);
    if (input.getPadButtonDown(GamepadButton::DpadRight)) direction = Vec2(1, 0);
    const bool confirm = input.getPadButtonDown(GamepadButton::A);
    if (direction == Vec2(0) && !confirm) return;

    const std::vector<Target> targets = reachable(engine());
    const Target* current = nullptr;
    for (const Target& t : targets) {
        if (t.selectable == focused_.get()) current = &t;
    }
    if (current == nullptr) {
        // No focus yet, or its element went away: the top-left one takes it, the
        // height counting twice, so the first row of a panel wins over a wide left
        // column further down (a slider's centre lies far right of its label).
        engine::Selectable* first = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Target& t : targets) {
            // A centre at (100, 100) scores 300 and beats one at (20, 200), which scores 420.
            const float score = t.centre.x + 2 * t.centre.y;
            if (score < best) {
                best = score;
                first = t.selectable;
            }
        }
        // This press only places the focus, so A does not click yet. With no targets, first is
        // null and the old focus is cleared.
        setFocus(first);
        return;
    }
    engine::Selectable& s = *current->selectable;
    // Left and right stay on a slider, while up and down fall through and leave it. A range of 0.5
    // to 1 moves by 0.05 per press.
    if (auto* slider = dynamic_cast<engine::Slider*>(&s);
        slider != nullptr && direction.y == 0 && direction.x != 0) {
        slider->setValue(slider->value() +
                         direction.x * (slider->maxValue() - slider->minValue()) * 0.1f);
        return;
    }
    // A direction takes precedence over A when both are pressed in the same frame.
    if (direction != Vec2(0)) {
        if (engine::Selectable* next = nearest(targets, *current, direction)) setFocus(next);
        return;
    }
    if (auto* button = dynamic_cast<engine::Button*>(&s)) {
        button->press();
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(&s)) {
        toggle->setIsOn(!toggle->isOn());
    }
}
