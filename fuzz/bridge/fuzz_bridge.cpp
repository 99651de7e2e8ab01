// The web page's calls to the bridge object "JSCallbacks" on any bytes, delivered to a
// started SDK as the engine delivers them, one frame after each call. Each line of the
// input is one call, "METHOD VALUE" (the value may be empty and hold any byte but a
// line break); the first 32 lines are used.
//
// The SDK is started once and kept, as in a real run where the page calls the same
// game many times. Checked on every input: no crash and no exception out of the
// engine's delivery; every value is cut and escaped by the log-line helper into a
// bounded, printable text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/app/app_wiring.h"
#include "engine/core/log_text.h"
#include "engine/scene/engine.h"
#include "sdk/ads/web/js_callbacks.h"

namespace {

using vendrik::QuorviGames::CoreModules::JSCallbacks;

void require(bool condition) {
    if (!condition) std::abort();
}

// Calls taken from one input; each costs a frame, so longer inputs only run slower.
constexpr std::size_t maxCalls = 32;

engine::Engine& startedEngine() {
    static engine::Engine engine([] {
        engine::EngineOptions options;
        options.echoLog = false;
        return options;
    }());
    static const bool started = [] {
        boomtown::startServices(engine);
        engine.step();
        // Without the bridge object every call would only test the unknown-object path.
        require(engine.find(JSCallbacks::objectName) != nullptr);
        return true;
    }();
    (void)started;
    return engine;
}

// What a log line shows of an outside value: no control byte, and at most the limit
// (each byte escaped as up to four) plus the note on what was cut.
void checkEscaped(std::string_view value) {
    const std::string shown = engine::logEscaped(value);
    require(shown.size() <= engine::logValueLimit * 4 + 64);
    for (const char byte : shown) {
        const auto code = static_cast<unsigned char>(byte);
        require(code >= 0x20 && code != 0x7F);
    }
    if (value.size() <= engine::logValueLimit && value.find_first_of("\\\"") == value.npos) {
        bool plain = true;
        for (const char byte : value) {
            const auto code = static_cast<unsigned char>(byte);
            plain = plain && code >= 0x20 && code < 0x7F;
        }
        if (plain) require(shown == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = startedEngine();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (std::size_t call = 0; call < maxCalls && start <= input.size(); ++call) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        const std::size_t space = line.find(' ');
        const std::string_view method = line.substr(0, space);
        const std::string value(space == line.npos ? std::string_view{} : line.substr(space + 1));
        checkEscaped(value);
        engine.sendMessage(JSCallbacks::objectName, method, value);
        engine.step();
        start = end + 1;
    }
    return 0;
}
