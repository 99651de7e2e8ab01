/*
 * Converts the finger's position into a stick value within the unit circle and places the handle
 * to match. follow() serves both the first touch and later movement, and fingerUp() brings both
 * back to the centre.
 */
#include "kits/fps/joystick.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"
#include "engine/ui/ui_system.h"

namespace kits::fps {

void Joystick::remapRefs(const engine::RefRemapper& remap) {
    remap(handle);
}

void Joystick::follow() {
    auto rect = engine().system<engine::UiSystem>().screenRect(gameObject());
    if (!rect) return;
    float reach = 0.5f * std::min(rect->width, rect->height) * range;
    if (!(reach > 0)) return;
    engine::Vec2 centre(rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f);
    engine::Vec2 offset = (fingerPosition() - centre) / reach;
    // Screen y runs down, the stick's y runs up.
    offset.y = -offset.y;
    float length = glm::length(offset);
    // Only longer offsets are shortened: with a reach of 100, a finger 150 pixels to the right
    // gives 1, one at 50 gives 0.5.
    if (length > 1.0f) offset /= length;
    value_ = offset;
    if (auto* h = handle.get()) {
        // The handle moves in the joystick's reference pixels (y down).
        const auto* own = gameObject().getComponent<engine::UiRect>();
        float refReach =
            own != nullptr ? 0.5f * std::min(own->sizeDelta.x, own->sizeDelta.y) * range : reach;
        h->anchoredPosition = engine::Vec2(value_.x, -value_.y) * refReach;
    }
}

void Joystick::fingerUp() {
    value_ = engine::Vec2(0);
    if (auto* h = handle.get()) h->anchoredPosition = engine::Vec2(0);
}

}  // namespace kits::fps
