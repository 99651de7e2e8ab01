#pragma once
// The real gamepad: each frame, the first joystick GLFW knows as a gamepad (its
// standard mappings) is read into the engine's Input, as the scripts' virtual pad is.
// Plugging in or pulling out a pad is noticed on the next frame and logged
// ("Gamepad connected: NAME", "Gamepad disconnected"). With no pad plugged in it
// leaves the Input's pad alone, so scripts can drive it. Browsers: no pad here.

namespace engine {
class Engine;
}

namespace engine::desktop {

class GlfwGamepad {
  public:
    void poll(Engine& engine);

  private:
    int joystick_ = -1;  // the pad in use; -1: none
};

}  // namespace engine::desktop
