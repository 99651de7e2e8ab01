#pragma once
// Settings of the desktop back-ends (window, frame pacing, audio, screenshots).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/font_fallback.h"
#include "engine/backends/window_icon.h"

namespace engine::desktop {

struct DesktopOptions {
    std::string title = "Boomtown";
    bool resizable = true;
    bool fullScreen = false;
    // Run on an OpenGL ES 3.0 context, as a browser's WebGL2 does (web builds always do).
    bool openGlEs = false;
    // Wait for the display's refresh when presenting a frame.
    bool vsync = true;
    // Also sleep so that frames are no shorter than 1 / Application::targetFrameRate
    // (vsync does not wait on every display, Xvfb's among them).
    bool capFrameRate = true;
    // False: no audio device is opened at all (sources keep their state).
    bool audio = true;
    // Where F12 writes screenshots; empty: the engine's data directory, else the
    // current directory.
    std::filesystem::path screenshotDirectory;
    // Emulate touches with the mouse (phone mode); also on when the application says
    // it runs on a mobile platform.
    bool touchEmulation = false;
    // Shrink the window, keeping its aspect, when it would not fit the primary
    // monitor's work area (the screen less its panels): phone mode's tall default.
    bool fitWorkArea = false;
    // The interface font when a style or text names none (found through fontconfig
    // where this file is missing, font_fallback.h).
    std::filesystem::path defaultFont = kDefaultInterfaceFont;
    // Fonts merged into every interface font for the characters it lacks (see
    // font_fallback.h); each is found as the default font is, a missing one is named in
    // a warning.
    std::vector<std::string> fallbackFonts = defaultFallbackFonts();
    // The window icon's pictures (window_icon.h); none: the window manager's default.
    std::vector<std::filesystem::path> windowIcons = defaultWindowIcons();
};

}  // namespace engine::desktop
