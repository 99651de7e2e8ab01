/*
 * Requests the UiSystem, which does the pointer routing, on awake.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

void EventSystem::awake() {
    engine().system<UiSystem>();
}

}  // namespace engine
