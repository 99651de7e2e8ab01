#pragma once
// The window's icon: the game's icon pictures, the same files the desktop entry uses
// (share/icons/hicolor/NxN/apps/org.boomtown.Boomtown.png beside the executable's
// bin/ folder, in the installed game and in the build tree alike), handed to GLFW at
// every size found so that the window manager picks the one it draws.

#include <filesystem>
#include <string>
#include <vector>

struct GLFWwindow;

namespace engine::desktop {

// The icon files of the running executable, smallest first; missing sizes are left out.
std::vector<std::filesystem::path> defaultWindowIcons();

// Sets the pictures of `files` that load as the window's icon. Returns a warning for
// files that exist but cannot be read as pictures (empty when all were used).
std::string setWindowIcon(GLFWwindow* window, const std::vector<std::filesystem::path>& files);

}  // namespace engine::desktop
