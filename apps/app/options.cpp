/*
 * Turns the argument list into an Options value and works out where the run may keep its data.
 * parseOptions reads the arguments once from left to right and stops at the first bad one,
 * returning an error text in place of options. Defaults that depend on several options are settled
 * after that pass. The directory functions are separate, so the caller asks for the default folder
 * only when --data-dir is absent and can apply the length check to either choice.
 */
#include "apps/app/options.h"

#include <cerrno>
#include <cstdlib>

#include "apps/app/run_limits.h"
#include "engine/core/log_text.h"

namespace boomtown {

namespace {
// Accepts a decimal number only if it fills the text to its end: "12" passes, "12x" does not.
// Leading white space and a sign are let through, as strtoll allows them, so callers check the
// range themselves. `value` is written only on success.
bool parseInt(const std::string& text, std::int64_t& value) {
    // strtoll would read an empty text as 0 with `end` on the terminator, which the test below
    // could not tell from a real 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || errno == ERANGE) return false;
    value = v;
    return true;
}
}  // namespace

// Printed on standard output for --help and on standard error after a bad option. The sizes quoted
// here repeat the defaults in Options and parseOptions, so a change there has to be made here as
// well.
std::string usage() {
    return "Usage: boomtown [options]\n"
           "  --headless         run with no window, no GL and no audio device, a fixed\n"
           "                     frame duration of 1/60 s and a simulated clock\n"
           "  --frames N         stop after N frames\n"
           "  --script FILE      drive the run with the commands of FILE\n"
           "  --log FILE         write the engine log lines to FILE (instead of the run log in\n"
           "                     $XDG_STATE_HOME/boomtown or ~/.local/state/boomtown) and\n"
           "                     show every line on the terminal\n"
           "  --verbose          show every log line on the terminal (headless runs always do)\n"
           "  --data-dir DIR     keep preferences and the sandbox layout in DIR and work there\n"
           "                     (default: $XDG_DATA_HOME/boomtown or ~/.local/share/boomtown)\n"
           "  --editor           run as inside the editor (the engine's editor flag is true)\n"
           "  --scene NAME       start in the scene NAME instead of the first scene\n"
           "  --size WxH         window (or headless screen) size in pixels, e.g. 1280x720\n"
           "                     (default 1280x720; 540x960 with --phone)\n"
           "  --phone            run as on an Android phone: the device is mobile, the mouse\n"
           "                     acts as one finger and the cursor stays visible\n"
           "  --screenshot FILE  write a PNG of the last frame to FILE\n"
           "  --resources DIR    look for resources in DIR first: a file there replaces\n"
           "                     the shipped one (e.g. AdNetwork/TestNetwork.json)\n"
           "  --version          show the version\n"
           "  --help             show this text\n"
           "\n"
           "Controls (the keys can be changed in Settings, Key bindings):\n"
           "  W A S D, arrows    walk                mouse               look\n"
           "  right button held  grab mode           left button         pick up, carry, throw\n"
           "  E                  arm the bomb        I                   bomb shop\n"
           "  Escape             pause               F11                 full screen on or off\n"
           "  F12                screenshot (into the data directory)\n"
           "  look left/right/up/down: no key until one is bound in Key bindings\n"
           "  sandbox: B then a click on the ground walks in there (B again keeps waiting\n"
           "  for the click), B goes back to building, C clears all, T tops up points\n"
           "Gamepad: left stick walk, right stick look, left trigger grab mode, right trigger\n"
           "  pick up (a sweep of the right stick while carrying throws), X arm, Y shop,\n"
           "  shoulder buttons choose in the shop, Start pause, d-pad and A every button,\n"
           "  B back (settings, a waiting key binding).\n"
           "  sandbox: B walks in (B again places you where the view points) and back to\n"
           "  building, Y tops up points, Back clears all, left stick pressed flies faster.\n";
}

// An option given twice keeps its last value. --help and --version only set flags here, so a bad
// argument beside them still makes the whole parse fail.
ParseResult parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it as an option. It is taken whatever it looks like: in "--scene --phone" the
        // scene name is "--phone". Returns false when the option comes last.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--phone") {
            options.phone = true;
        } else if (arg == "--editor") {
            options.editor = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            // The order matters: value() fills `v`, parseInt() fills `n` from it, and only then is
            // the range tested. The upper limit works out at 5184000 frames.
            if (!value(v) || !parseInt(v, n) || n < 0 || n > maxRunFrames) {
                return fail("--frames needs a whole number of frames from 0 to " +
                            std::to_string(maxRunFrames));
            }
            options.frames = n;
        } else if (arg == "--script") {
            // An empty argument, as a script with an unset variable may pass, is refused like a
            // missing one; the other path options and --scene do the same.
            if (!value(v) || v.empty()) return fail("--script needs a file");
            options.script = v;
        } else if (arg == "--log") {
            if (!value(v) || v.empty()) return fail("--log needs a file");
            options.logFile = v;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            options.dataDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            options.screenshot = v;
        } else if (arg == "--resources") {
            if (!value(v) || v.empty()) return fail("--resources needs a folder");
            options.resources = v;
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            options.scene = v;
        } else if (arg == "--size") {
            if (!value(v)) return fail("--size needs WxH");
            auto x = v.find('x');
            std::int64_t w = 0, h = 0;
            // "1280x720" splits at index 4 into "1280" and "720". parseInt refuses the empty half
            // of "1280x" and the "720x2" of "1280x720x2", so only two plain numbers pass.
            if (x == std::string::npos || !parseInt(v.substr(0, x), w) ||
                !parseInt(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                return fail("--size needs WxH with each side from 64 to 16384, e.g. 1280x720");
            }
            // The limit of 16384 checked above keeps both casts to int from losing anything.
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
            options.sizeGiven = true;
        } else {
            return fail("unknown option " + arg);
        }
    }
    // Done after the loop so that --phone and --size work in either order; an explicit size wins.
    if (options.phone && !options.sizeGiven) {
        options.width = 540;
        options.height = 960;
    }
    return ParseResult{options, {}};
}

std::optional<std::filesystem::path> defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and HOME is tried
    // instead.
    if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / "boomtown";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "boomtown";
    }
    return std::nullopt;
}

// Counts bytes, not characters, so accented letters in UTF-8 weigh more than one. The limit works
// out at 4030: a path of that length passes and one of 4031 is refused.
std::string dataDirectoryProblem(const std::filesystem::path& directory) {
    const std::size_t length = directory.native().size();
    if (length <= maxDataDirectoryBytes) return {};
    // Each save writes "<name>.<process id>.tmp" beside its file, and an unreadable file
    // is kept as "<name>.<time stamp>.corrupt": with a longer folder every save fails.
    return "the data directory " + engine::logQuoted(directory.native(), 120) + " is " +
           std::to_string(length) + " bytes long; the files saved in it need a path of at most " +
           std::to_string(maxDataDirectoryBytes) + " bytes. Choose a shorter one with --data-dir.";
}

}  // namespace boomtown
