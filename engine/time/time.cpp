/*
 * Guards changes to timeScale; a refused value leaves the old scale in place.
 */
#include "engine/time/time.h"

#include <cmath>

namespace engine {

bool Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return false;
    timeScale = scale;
    return true;
}

}  // namespace engine
