/*
 * Turns a screen size into the one factor that layoutInterface() both divides the screen by and
 * scales elements with, and requests the UiSystem when a canvas wakes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

float Canvas::scaleFor(int screenWidth, int screenHeight) const {
    float scale = scaleFactor;
    // Positive sizes keep the divisions and logarithms below finite; otherwise scaleFactor stands,
    // even in this mode.
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && screenWidth > 0 && screenHeight > 0) {
        const float byWidth = static_cast<float>(screenWidth) / referenceResolution.x;
        const float byHeight = static_cast<float>(screenHeight) / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Interpolating the logarithms keeps the result symmetric: halfway
                // between twice as wide and half as high is a scale of 1.
                const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                // With match 0.5, ratios 2 and 1 give 2^0.5, about 1.41.
                scale = std::exp2(std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match);
                break;
            }
            case ScreenMatchMode::Expand:
                scale = std::min(byWidth, byHeight);
                break;
            case ScreenMatchMode::Shrink:
                scale = std::max(byWidth, byHeight);
                break;
        }
        // Applied after the match mode, so it can only lower the scale: 800 pixels with a minimum
        // of 1000 caps it at 0.8.
        if (minimumResolution.x > 0)
            scale = std::min(scale, static_cast<float>(screenWidth) / minimumResolution.x);
        if (minimumResolution.y > 0)
            scale = std::min(scale, static_cast<float>(screenHeight) / minimumResolution.y);
    }
    // Catches a zero or negative scaleFactor, since layout divides by the result.
    return scale > 0 ? scale : 1.0f;
}

void Canvas::awake() {
    engine().system<UiSystem>();
}

}  // namespace engine
