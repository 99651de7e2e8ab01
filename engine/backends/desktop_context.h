#pragma once
// What the desktop back-ends share: the window (with its GL context), the Dear ImGui
// layer and the pending screenshot. Each back-end holds it by shared pointer, so the
// window outlives every GL object; the ImGui layer goes before the window.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/backends/desktop_options.h"
#include "engine/backends/glfw_window.h"
#include "engine/backends/imgui_layer.h"

namespace engine::desktop {

struct DesktopContext {
    DesktopOptions options;
    std::unique_ptr<GlfwWindow> window;
    std::unique_ptr<ImGuiLayer> imgui;  // declared after the window: destroyed first
    // Written at the end of the next frame that is presented.
    std::optional<std::filesystem::path> pendingScreenshot;
};

}  // namespace engine::desktop
