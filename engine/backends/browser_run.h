#pragma once
// The engine inside a web page (emscripten builds only): the browser owns the frame.
//
//   engine::browser::BrowserRunOptions options;
//   engine::browser::runInBrowser(std::move(options), [](engine::Engine& engine) {
//       ...register scenes, start services, load the first scene...
//   });
//   return 0;  // from main(): the page keeps the module running
//
// runInBrowser returns at once. It mounts the data directory on the browser's
// IndexedDB (browser_storage.h) and waits for the saved files to be loaded, then
// makes the engine on the desktop back-ends (GLFW on the page's canvas, WebGL2, Dear
// ImGui, OpenAL), tells it it is a web player (platform WebGLPlayer, the language of
// navigator.language, addresses opened with window.open), forwards its log to the
// browser console, installs the page API (browser_page.h), runs `setup` and from
// then on runs one engine frame per animation frame of the page. After each frame it
// stores what the frame wrote in the data directory.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::browser {

struct BrowserRunOptions {
    // Where the preferences and the game's files live; also the working directory.
    std::filesystem::path dataDirectory = "/boomtown";
    // The resources folders packed into the page's data file.
    std::vector<std::filesystem::path> resourceRoots = {"/resources"};
    // The game's version (EngineOptions::version): the console's first line names it.
    std::string version;
};

using BrowserSetup = std::function<void(Engine&)>;

void runInBrowser(BrowserRunOptions options, BrowserSetup setup);

}  // namespace engine::browser
