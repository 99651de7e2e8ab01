#pragma once
// The desktop back-ends: a GLFW window with keyboard and mouse, the OpenGL renderer,
// Dear ImGui for the immediate-mode GUI and the retained interface, OpenAL audio and
// a real-time clock. Link `engine_desktop`.
//
//   engine::EngineOptions options;                   // width/height: the window size
//   engine::desktop::DesktopOptions desktop;         // title, vsync, audio, ...
//   engine::Backends backends = engine::desktop::makeDesktopBackends(options, desktop);
//   engine::Engine engine(options, std::move(backends));
//   ...
//   engine::desktop::requestScreenshot(engine, "shot.png");  // written after the next frame
//   engine.step();
//
// makeDesktopBackends sets options.headless to false and throws std::runtime_error
// (with GLFW's reason) when no window can be opened, for example with no display;
// the caller decides whether to stop or to run headless. One desktop back-end set
// per process.
//
// Keys during play: F11 toggles full screen, F12 writes a screenshot into the data
// directory (DesktopOptions::screenshotDirectory, else EngineOptions::dataDirectory,
// else the current directory). Draw calls of the last frame:
// engine.system<engine::RenderWorld>().stats().

#include <filesystem>

#include "engine/app/backends.h"
#include "engine/backends/desktop_options.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

Backends makeDesktopBackends(EngineOptions& options, const DesktopOptions& desktop = {});

// Asks for a PNG of the next frame that is presented (the whole window: 3D view and
// both interfaces). The result is an info line "Screenshot written: FILE" or an
// error line. Returns false when the engine has no desktop back-ends.
bool requestScreenshot(Engine& engine, const std::filesystem::path& file);

// True when the engine runs on the desktop back-ends.
bool hasDesktopBackends(Engine& engine);

}  // namespace engine::desktop
