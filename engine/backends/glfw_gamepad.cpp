/*
 * Reads one physical gamepad per poll into the engine's Input. Each call searches for a pad,
 * compares it with the one remembered from the previous call to notice a change, then copies its
 * buttons and axes. Under emscripten the poll does nothing.
 */
#include "engine/backends/glfw_gamepad.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <string>

#include "engine/scene/engine.h"

namespace engine::desktop {

void GlfwGamepad::poll(Engine& engine) {
#ifdef __EMSCRIPTEN__
    (void)engine;
#else
    int found = -1;
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST && found < 0; ++id) {
        if (glfwJoystickIsGamepad(id) == GLFW_TRUE) found = id;
    }
    Input& input = engine.input();
    // Entered only on a change. joystick_ starts at -1, so starting without a pad logs nothing and
    // leaves the Input untouched.
    if (found != joystick_) {
        if (found >= 0) {
            const char* name = glfwGetGamepadName(found);
            engine.log().info(std::string("Gamepad connected: ") + (name ? name : "?"));
        } else {
            engine.log().info("Gamepad disconnected");
            // Nothing is read once the pad is gone, so a button held at that moment would stay
            // pressed unless released here.
            for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
                input.setPadButton(static_cast<GamepadButton>(b), false);
            for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a)
                input.setPadAxis(static_cast<GamepadAxis>(a), 0);
            input.setPadConnected(false);
        }
        joystick_ = found;
    }
    GLFWgamepadstate state;
    if (found < 0 || glfwGetGamepadState(found, &state) != GLFW_TRUE) return;
    input.setPadConnected(true);
    // The engine's buttons are GLFW's without the Guide button (between Start and
    // LeftThumb), which belongs to the system.
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
        // GLFW numbers Guide 8, so engine button 7 stays 7 (Start) and 8 becomes 9 (LeftThumb).
        int glfwButton = b < GLFW_GAMEPAD_BUTTON_GUIDE ? b : b + 1;
        input.setPadButton(static_cast<GamepadButton>(b), state.buttons[glfwButton] == GLFW_PRESS);
    }
    for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
        float value = state.axes[a];
        // GLFW's triggers rest at -1; the engine's at 0.
        if (a == GLFW_GAMEPAD_AXIS_LEFT_TRIGGER || a == GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER)
            value = (value + 1) * 0.5f;
        input.setPadAxis(static_cast<GamepadAxis>(a), value);
    }
#endif
}

}  // namespace engine::desktop
