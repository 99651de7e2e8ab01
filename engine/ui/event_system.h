#pragma once
// EventSystem: the switch that lets the pointer reach the interface.
//
// While at least one EventSystem is enabled and active, the UiSystem routes the
// pointer to the interface every frame (hover, press, click, slider drags), before the
// components' per-frame updates. While none is (every one disabled, as during an
// advert, or none in the scene) the interface takes no input: nothing is hovered or
// pressed, a press in progress is dropped without a click, and UiSystem::tap is
// refused. The routing itself lives in UiSystem::update() (ui_system.h); this
// component only holds the enabled flag that the pause policy switches.

#include "engine/scene/component.h"

namespace engine {

class EventSystem : public Cloneable<EventSystem> {
  protected:
    void awake() override;
};

}  // namespace engine
