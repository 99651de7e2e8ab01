/*
 * Moves the element once, at start; an object without a UiRect is left alone.
 */
#include "game/flow/device_rect.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/device_kind.h"

void DeviceRect::start() {
    if (!IsMobileDevice()) return;
    engine::UiRect* rect = gameObject().getComponent<engine::UiRect>();
    if (rect == nullptr) return;
    // A temporary rect that only supplies the five placement values copied below.
    const engine::UiRect phone = engine::UiRect::at(anchor, position, size);
    rect->anchorMin = phone.anchorMin;
    rect->anchorMax = phone.anchorMax;
    rect->pivot = phone.pivot;
    rect->anchoredPosition = phone.anchoredPosition;
    rect->sizeDelta = phone.sizeDelta;
}
