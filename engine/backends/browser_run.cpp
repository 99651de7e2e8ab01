#include "engine/backends/browser_run.h"

#include <emscripten.h>

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/app/data_directory_lock.h"
#include "engine/backends/browser_input.h"
#include "engine/backends/browser_library.h"
#include "engine/backends/browser_page.h"
#include "engine/backends/browser_platform.h"
#include "engine/backends/browser_storage.h"
#include "engine/backends/desktop.h"
#include "engine/scene/engine.h"

namespace engine::browser {

// One run of the game in the page. Made by runInBrowser and never destroyed: the page
// ends it by going away.
class BrowserRun {
  public:
    BrowserRun(BrowserRunOptions options, BrowserSetup setup)
        : options_(std::move(options)), setup_(std::move(setup)) {}

    void start() {
        boomtown_console(0, ("Boomtown: module started at " +
                             std::to_string(static_cast<long>(boomtown_page_clock())) + " ms")
                                .c_str());
        mountPersistentDirectory(options_.dataDirectory, [this](bool) { storageReady_ = true; });
        emscripten_set_main_loop_arg(&BrowserRun::frame, this, 0, EM_FALSE);
    }

    Engine* engine() { return engine_.get(); }
    // What the page API hands back to the page (read there before the next call).
    std::array<float, 4>& rectBuffer() { return rect_; }
    std::string& textBuffer() { return text_; }

  private:
    static void frame(void* self) { static_cast<BrowserRun*>(self)->step(); }

    void step() {
        if (!engine_) {
            if (!storageReady_) return;  // the saved files are not loaded yet
            if (!begin()) return;
        }
        input_.beforeFrame(*engine_);
        // A scene change takes effect at the end of a frame: this frame draws the
        // scene that is active now.
        const std::string drawn = engine_->scenes().activeSceneName();
        const int drawnIndex = engine_->scenes().activeSceneIndex();
        engine_->step();
        noteFirstFrame(drawn, drawnIndex);
        storeChanges(options_.dataDirectory);
    }

    // Makes the engine and runs the setup; false when the page cannot run the game.
    bool begin() {
        std::error_code ec;
        std::filesystem::current_path(options_.dataDirectory, ec);
        EngineOptions engineOptions;
        engineOptions.headless = false;
        engineOptions.dataDirectory = options_.dataDirectory;
        engineOptions.resourceRoots = options_.resourceRoots;
        engineOptions.version = options_.version;
        engineOptions.echoLog = false;  // standard error would make every line a console error
        Backends backends;
        try {
            backends = desktop::makeDesktopBackends(engineOptions);
        } catch (const std::exception& e) {
            boomtown_page_failed((std::string("Boomtown cannot run in this browser: ") + e.what() +
                                  " (it needs WebGL 2).")
                                     .c_str());
            emscripten_cancel_main_loop();
            return false;
        }
        engine_ = std::make_unique<Engine>(engineOptions, std::move(backends));
        forwardLogToConsole(engine_->log());
        if (ec) {
            engine_->log().warning("Cannot work in " + options_.dataDirectory.string() + ": " +
                                   ec.message());
        }
        Application& app = engine_->app();
        app.platform = RuntimePlatform::WebGLPlayer;
        app.isMobilePlatform = false;
        app.systemLanguage = browserLanguage();
        app.deviceModel = "Web browser";
        lock_ = takeDataDirectoryLock();
        input_.attach(*engine_);
        setup_(*engine_);
        // After the setup, which may have set the desktop's opener.
        app.urlOpener = [](const std::string& address) { return openInPage(address); };
        boomtown_install_page_api(this);
        return true;
    }

    // The page's own file system is not shared with other processes, so the lock always
    // holds; it is taken all the same, so the data directory is used as everywhere.
    std::optional<DataDirectoryLock> takeDataDirectoryLock() {
        DataDirectoryLockAttempt attempt = DataDirectoryLock::acquire(options_.dataDirectory);
        if (!attempt.warning.empty()) engine_->log().warning(attempt.warning);
        if (!attempt.lock) engine_->log().warning(attempt.error);
        return std::move(attempt.lock);
    }

    // A console line for the first frame drawn of each scene (start-up measurements).
    void noteFirstFrame(const std::string& scene, int index) {
        if (index == lastSceneIndex_ && scene == lastScene_) return;
        lastScene_ = scene;
        lastSceneIndex_ = index;
        engine_->log().info("first frame of scene \"" + scene + "\" at " +
                            std::to_string(static_cast<long>(boomtown_page_clock())) + " ms");
    }

    BrowserRunOptions options_;
    BrowserSetup setup_;
    bool storageReady_ = false;
    std::optional<DataDirectoryLock> lock_;
    std::unique_ptr<Engine> engine_;
    BrowserInput input_;
    std::string lastScene_;
    int lastSceneIndex_ = -2;
    std::array<float, 4> rect_{};
    std::string text_;
};

void runInBrowser(BrowserRunOptions options, BrowserSetup setup) {
    // Lives as long as the page: the browser calls its frames.
    auto* run = new BrowserRun(std::move(options), std::move(setup));
    run->start();
}

}  // namespace engine::browser

// The page API's way in (browser_library.js); `run` is the BrowserRun the page was given.
extern "C" {

EMSCRIPTEN_KEEPALIVE void boomtown_page_send(void* run, const char* objectName,
                                             const char* methodName, const char* text) {
    engine::Engine* engine = static_cast<engine::browser::BrowserRun*>(run)->engine();
    if (engine == nullptr) return;
    engine::browser::postPageMessage(*engine, objectName, methodName, text);
}

EMSCRIPTEN_KEEPALIVE float* boomtown_page_ui_rect(void* run, const char* name) {
    auto* self = static_cast<engine::browser::BrowserRun*>(run);
    engine::Engine* engine = self->engine();
    if (engine == nullptr) return nullptr;
    std::optional<engine::GuiRect> rect = engine::browser::interfaceRect(*engine, name);
    if (!rect) return nullptr;
    self->rectBuffer() = {rect->x, rect->y, rect->width, rect->height};
    return self->rectBuffer().data();
}

EMSCRIPTEN_KEEPALIVE double boomtown_page_time_scale(void* run) {
    engine::Engine* engine = static_cast<engine::browser::BrowserRun*>(run)->engine();
    return engine != nullptr ? engine->time().timeScale : 1.0;
}

EMSCRIPTEN_KEEPALIVE const char* boomtown_page_pref(void* run, const char* key) {
    auto* self = static_cast<engine::browser::BrowserRun*>(run);
    engine::Engine* engine = self->engine();
    if (engine == nullptr) return nullptr;
    std::optional<std::string> text = engine::browser::preferenceText(*engine, key);
    if (!text) return nullptr;
    self->textBuffer() = std::move(*text);
    return self->textBuffer().c_str();
}

EMSCRIPTEN_KEEPALIVE int boomtown_page_is_active(void* run, const char* name) {
    engine::Engine* engine = static_cast<engine::browser::BrowserRun*>(run)->engine();
    return engine != nullptr && engine::browser::isActiveObject(*engine, name) ? 1 : 0;
}
}
