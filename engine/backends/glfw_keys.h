#pragma once
// GLFW key and mouse-button codes to the engine's keys.

#include <optional>

#include "engine/input/keys.h"

namespace engine::desktop {

std::optional<Key> keyFromGlfw(int glfwKey);
std::optional<MouseButton> mouseButtonFromGlfw(int glfwButton);

}  // namespace engine::desktop
