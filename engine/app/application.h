#pragma once
// What the running application knows about itself and its host: its name and version,
// runtime platform, editor flag, mobile flag, system language, device model, focus and
// pause state, the cursor, the screen, the quality settings, and opening an address in
// the system browser.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/system_language.h"

namespace engine {

using foundation::RuntimePlatform;

using foundation::CursorLockMode;

struct Cursor {
    bool visible = true;
    CursorLockMode lockState = CursorLockMode::None;
};

enum class ShadowQuality { Disable, HardOnly, All };

struct Screen {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
};

struct QualitySettings {
    ShadowQuality shadows = ShadowQuality::All;
    // Wait for the display's vertical blank when presenting; unset keeps what the
    // window was opened with.
    std::optional<bool> vSync;
};

class Application {
  public:
    std::string productName = "Boomtown";
    // The build's version ("1.0.0"); empty where the host set none (tests).
    std::string version;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isEditor = false;
    bool isMobilePlatform = false;
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    std::string deviceModel = "Linux desktop";
    bool focused = true;
    bool paused = false;
    bool headless = true;
    // Frames per second the loop aims for; 0 or less: as fast as vsync allows.
    int targetFrameRate = 60;

    // Opens an address in the system browser. Only http and https addresses are
    // opened, and never through a shell; returns false (the caller logs) otherwise.
    bool openUrl(std::string_view url) const;
    // The hook that actually opens it; headless runs record the address instead.
    std::function<bool(const std::string&)> urlOpener;
    // Every address opened so far (tests read it).
    mutable std::vector<std::string> openedUrls;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    bool quitRequested_ = false;
};

}  // namespace engine
