#pragma once
// The pointer the construction mode follows: the first touch while a finger is down
// (phones), otherwise the mouse; "pressed" is the left button going down in this
// frame, or a finger touching down. The look pad lies over the scene on phones, so a
// touch on it counts as a touch on the scene, not on the interface.

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_system.h"

inline engine::Vec2 ScenePointerPosition(const engine::Input& input) {
    if (input.touchCount() > 0) return input.touch(0).position;
    return input.mousePosition();
}

inline bool ScenePointerPressed(const engine::Input& input) {
    if (input.getMouseButtonDown(engine::MouseButton::Left)) return true;
    for (const engine::Touch& touch : input.touches()) {
        if (touch.phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

// True when an interface element other than `lookPad` (or one of its children) lies
// under the pointer.
inline bool ScenePointerOverInterface(engine::Engine& engine, const engine::GameObject* lookPad) {
    const engine::Vec2 at = ScenePointerPosition(engine.input());
    for (const engine::UiHit& hit : engine.system<engine::UiSystem>().raycast(at)) {
        const engine::GameObject* object = hit.object.get();
        if (object == nullptr) continue;
        const bool onLookPad =
            lookPad != nullptr &&
            (object == lookPad || object->transform().isChildOf(lookPad->transform()));
        if (!onLookPad) return true;
    }
    return false;
}
