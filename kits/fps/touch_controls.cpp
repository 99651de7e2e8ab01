#include "kits/fps/touch_controls.h"

#include <algorithm>

#include "kits/fps/touch_control.h"

namespace kits::fps {

void TouchControls::add(TouchControl& control) {
    controls_.emplace_back(control);
}

void TouchControls::update() {
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                   [](const engine::Ref<TouchControl>& c) { return !c; }),
                    controls_.end());
    // Sampling can run no game code, so the list cannot change underneath.
    for (const auto& control : controls_) {
        if (control->isActiveAndEnabled()) control->sampleTouches();
    }
}

}  // namespace kits::fps
