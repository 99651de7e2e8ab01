/*
 * Turns wheel, drag, pad and marker changes into one number, the first shown row, and lays the
 * items out from it. Row changes go through scrollTo, which clamps the number and sets the items'
 * places, their active state and the bar together. update takes the player's input; lateUpdate
 * then moves the window again if a newly marked item or the focused one is outside it. An item
 * added or given another row after start takes its place only at the next scrollTo.
 */
#include "game/flow/row_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/ui.h"
#include "game/flow/pad_navigator.h"

// Counts up to the highest row number, not the items: rows 0, 0 and 3 give 4. No items give 0.
int RowScroller::rowCount() const {
    int rows = 0;
    for (const Item& item : items) rows = std::max(rows, item.row + 1);
    return rows;
}

void RowScroller::scrollTo(int row) {
    const int shown = std::max(visibleRows, 1);
    // The last window ends at the last row: 5 rows with 3 shown allow 0 to 2, so a request for 4
    // gives 2. The inner max covers a grid shorter than the window, where the upper bound would
    // drop below the lower one, which std::clamp does not allow.
    first_ = std::clamp(row, 0, std::max(rowCount() - shown, 0));
    for (const Item& item : items) {
        engine::GameObject* object = item.object.get();
        if (object == nullptr) continue;
        const bool visible = item.row >= first_ && item.row < first_ + shown;
        if (visible) {
            if (auto* rect = object->getComponent<engine::UiRect>())
                rect->anchoredPosition.y = top + rowStep * static_cast<float>(item.row - first_);
        }
        if (object->activeSelf() != visible) object->setActive(visible);
    }
    if (engine::GameObject* track = bar.get()) {
        const int rows = rowCount();
        const bool needed = rows > shown;
        if (track->activeSelf() != needed) track->setActive(needed);
        if (needed && barThumb) {
            // Place and size are fractions of the track: 3 of 5 rows shown from row 2 span 0.4 to
            // 1.
            const float share = static_cast<float>(shown) / static_cast<float>(rows);
            const float at = static_cast<float>(first_) / static_cast<float>(rows);
            barThumb->anchorMin = engine::Vec2(0, at);
            barThumb->anchorMax = engine::Vec2(1, at + share);
            barThumb->setOffsets(engine::Vec2(0), engine::Vec2(0));
        }
    }
}

void RowScroller::bringIntoView(int row) {
    const int shown = std::max(visibleRows, 1);
    // A row above the window becomes its first, a row below it its last: with 3 shown from row 0,
    // asking for row 4 scrolls to 2.
    if (row < first_) scrollTo(row);
    if (row >= first_ + shown) scrollTo(row - shown + 1);
}

const RowScroller::Item* RowScroller::itemOf(const engine::GameObject* object) const {
    if (object == nullptr) return nullptr;
    for (const Item& item : items) {
        if (item.object.get() == object) return &item;
    }
    return nullptr;
}

// Once the viewport has a screen rectangle, scale is written even when the point lies outside it;
// followDrag relies on that after the finger has left the viewport. On the early returns it keeps
// the caller's value.
bool RowScroller::inViewport(engine::Vec2 point, float* scale) {
    engine::GameObject* area = viewport.get();
    if (area == nullptr || !area->activeInHierarchy()) return false;
    std::optional<engine::GuiRect> rect = engine().system<engine::UiSystem>().screenRect(*area);
    if (!rect || rect->width <= 0 || rect->height <= 0) return false;
    if (scale != nullptr) {
        const auto* own = area->getComponent<engine::UiRect>();
        const float height = own != nullptr ? own->sizeDelta.y : 0;
        *scale = height > 0 ? rect->height / height : 1;
    }
    return point.x >= rect->x && point.x < rect->x + rect->width && point.y >= rect->y &&
           point.y < rect->y + rect->height;
}

void RowScroller::update() {
    if (engine().system<engine::UiSystem>().currentEventSystem() == nullptr) {
        dragging_ = false;
        return;
    }
    followPad();
    followWheel();
    followDrag();
}

void RowScroller::lateUpdate() {
    // Markers go first, so when a marked item and the focused one do not fit in one window, the
    // focus decides.
    followMarkers();
    // A focus that reached an item some other way (a click, a scene's own choice) is
    // kept in view too.
    if (auto* pad = engine().findObjectOfType<PadNavigator>()) {
        if (engine::Selectable* focus = pad->focused()) {
            if (const Item* item = itemOf(&focus->gameObject())) bringIntoView(item->row);
        }
    }
}

void RowScroller::followPad() {
    const engine::Input& input = engine().input();
    const bool up = input.getPadButtonDown(engine::GamepadButton::DpadUp);
    const bool down = input.getPadButtonDown(engine::GamepadButton::DpadDown);
    if (!up && !down) return;
    auto* pad = engine().findObjectOfType<PadNavigator>();
    engine::Selectable* focus = pad != nullptr ? pad->focused() : nullptr;
    const Item* item = focus != nullptr ? itemOf(&focus->gameObject()) : nullptr;
    if (item == nullptr) return;
    const int shown = std::max(visibleRows, 1);
    if (up && item->row == first_ && first_ > 0) scrollTo(first_ - 1);
    if (down && item->row == first_ + shown - 1 && item->row + 1 < rowCount()) scrollTo(first_ + 1);
}

void RowScroller::followWheel() {
    const engine::Input& input = engine().input();
    const float notches = input.scrollDelta();
    if (notches == 0 || engine().cursor().lockState == engine::CursorLockMode::Locked) return;
    if (!inViewport(input.mousePosition())) return;
    // The wheel turned away from the player shows the rows above.
    const int rows = static_cast<int>(std::lround(std::max(std::abs(notches), 1.0f)));
    // The count is at least 1 and rounded: 0.2 of a notch moves one row, 2.6 move three.
    scrollTo(first_ + (notches > 0 ? -rows : rows));
}

void RowScroller::followDrag() {
    const engine::Input& input = engine().input();
    bool down = false, held = false;
    engine::Vec2 at(0);
    if (input.touchCount() > 0) {
        const engine::Touch& touch = input.touch(0);
        at = touch.position;
        down = touch.phase == engine::TouchPhase::Began;
        held =
            touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
    } else if (engine().cursor().lockState != engine::CursorLockMode::Locked) {
        at = input.mousePosition();
        down = input.getMouseButtonDown(engine::MouseButton::Left);
        held = input.getMouseButton(engine::MouseButton::Left);
    }
    float scale = 1;
    if (down && inViewport(at, &scale)) {
        dragging_ = true;
        dragScrolled_ = false;
        dragStartY_ = at.y;
        dragStartRow_ = first_;
    }
    if (dragging_ && held) {
        inViewport(at, &scale);
        // The step is in screen pixels: rowStep 122 at scale 0.5 gives 61, so 31 pixels up round
        // to one row. Rows are counted from the press, not from the last frame, so slow movement
        // is not lost to rounding.
        const float step = rowStep * scale;
        // The grid follows the finger: moving it up by half a row shows the next row.
        const int moved = step > 0 ? static_cast<int>(std::lround((dragStartY_ - at.y) / step)) : 0;
        if (moved != 0 && dragStartRow_ + moved != first_) {
            const int before = first_;
            scrollTo(dragStartRow_ + moved);
            // At either end the clamp can leave the window where it was; that does not count as
            // scrolling, so the shield stays hidden.
            if (first_ != before) dragScrolled_ = true;
        }
    }
    if (dragging_ && !held) {
        dragging_ = false;
        dragScrolled_ = false;
    }
    // The shield stands over the items from the first scrolled row until the frame
    // after the release, which it takes.
    if (engine::GameObject* shield = dragShield.get()) {
        const bool wanted = dragging_ && dragScrolled_;
        if (shield->activeSelf() != wanted) shield->setActive(wanted);
    }
}

void RowScroller::followMarkers() {
    markerShown_.resize(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::GameObject* marker = items[i].marker.get();
        const bool shown = marker != nullptr && marker->activeSelf();
        // Acts only when a marker turns on, so one that stays on does not pull the window back
        // after each scroll. New entries start as false, so a marker already on at its first pass
        // counts as turning on.
        if (shown && !markerShown_[i]) bringIntoView(items[i].row);
        markerShown_[i] = shown;
    }
}

void RowScroller::remapRefs(const engine::RefRemapper& remap) {
    for (Item& item : items) {
        remap(item.object);
        remap(item.marker);
    }
    remap(viewport);
    remap(dragShield);
    remap(bar);
    remap(barThumb);
}
