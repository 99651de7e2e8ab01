/*
 * Moves the object along a level circle around `centre` and aims it to one side of that point.
 */
#include "game/flow/menu_backdrop.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

void MenuBackdrop::place() {
    // At 4 degrees per second a turn takes 90 seconds; fmod keeps the angle from growing without
    // limit.
    angle_ = std::fmod(angle_ + degreesPerSecond * engine().time().unscaledDeltaTime, 360.0f);
    const float radians = angle_ * 3.14159265f / 180.0f;
    transform().setPosition(
        centre + engine::Vec3(std::sin(radians) * radius, height, std::cos(radians) * radius));
    const engine::Vec3 position = transform().position();
    const engine::Vec3 view = centre - position;
    // The radius must not be 0: a vertical view would give normalize a zero vector.
    const engine::Vec3 left = glm::normalize(glm::cross(view, engine::Vec3(0, 1, 0)));
    transform().lookAt(centre + left * lookAside);
}
