#include "game/flow/menu_backdrop.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

void MenuBackdrop::place() {
    angle_ = std::fmod(angle_ + degreesPerSecond * engine().time().unscaledDeltaTime, 360.0f);
    const float radians = angle_ * 3.14159265f / 180.0f;
    transform().setPosition(
        centre + engine::Vec3(std::sin(radians) * radius, height, std::cos(radians) * radius));
    transform().lookAt(centre);
}
