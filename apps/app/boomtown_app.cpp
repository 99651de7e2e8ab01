/*
 * Carries one run from the argument list to the process's exit code. Options, script, data
 * directory and resources folder are checked first, so a mistake in them ends the run with code 2
 * before an engine exists. The engine is then built on the chosen back-ends, given its scenes,
 * phone mode and SDK, and stepped in a loop that a quit request, the frame limit or the script can
 * end. The closing screenshot and the saving of preferences follow that loop, also after a failed
 * script.
 */
#include "apps/app/boomtown_app.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "apps/app/app_wiring.h"
#include "apps/app/options.h"
#include "apps/app/run_log.h"
#include "apps/app/script_runner.h"
#include "apps/app/version.h"
#include "engine/app/data_directory_lock.h"
#include "engine/scene/engine.h"

namespace boomtown {

namespace fs = std::filesystem;

int runBoomtown(const std::vector<std::string>& arguments) {
    ParseResult parsed = parseOptions(arguments);
    if (!parsed.options) {
        std::cerr << "boomtown: " << parsed.error << "\n" << usage();
        return 2;
    }
    Options options = *parsed.options;
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (options.version) {
        std::cout << "Boomtown " << gameVersion() << "\n";
        return 0;
    }

    std::optional<Script> script;
    if (options.script) {
        // Parsed before any folder is created, so a script error ends the run with nothing
        // written. The path is made absolute while the folder the user started from is still the
        // current one.
        ScriptParse loaded = loadScript(fs::absolute(*options.script));
        if (!loaded.script) {
            std::cerr << "boomtown: script error: " << loaded.error << "\n";
            return 2;
        }
        script = std::move(loaded.script);
    }

    // The process works in its data directory (the sandbox's layout file is opened
    // there by its bare name).
    std::optional<fs::path> chosen =
        options.dataDir ? fs::absolute(*options.dataDir) : defaultDataDirectory();
    if (!chosen) {
        std::cerr << "boomtown: neither HOME nor XDG_DATA_HOME is set, so there is no folder "
                     "for preferences and the town; give one with --data-dir DIR.\n";
        return 2;
    }
    const fs::path dataDir = *chosen;
    if (std::string problem = dataDirectoryProblem(dataDir); !problem.empty()) {
        std::cerr << "boomtown: " << problem << "\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "boomtown: cannot create the data directory " << dataDir << ": "
                  << ec.message() << "\n";
        return 2;
    }
    // Held until the engine has saved for the last time, so that no second process
    // writes the same preferences meanwhile.
    engine::DataDirectoryLockAttempt dataLock = engine::DataDirectoryLock::acquire(dataDir);
    // Locals are destroyed in reverse order, so the lock, declared before the engine, outlives it.
    if (!dataLock.lock) {
        std::cerr << "boomtown: " << dataLock.error << "\n";
        return 2;
    }
    // Runs of tests and tools (headless, --log) show every line, as does --verbose; a
    // player's windowed run shows errors only and keeps every line in its run log.
    std::optional<fs::path> logFile;
    engine::LogFileStyle logStyle = engine::LogFileStyle::Plain;
    const bool quiet = !options.verbose && !options.headless && !options.logFile;
    if (options.logFile) {
        logFile = fs::absolute(*options.logFile);
    } else if (!options.headless) {
        // A run log that cannot be prepared costs only the log: logFile stays empty and the game
        // still starts.
        RunLog runLog = prepareRunLog(defaultStateDirectory(), std::time(nullptr), ::getpid());
        if (runLog.path) {
            logFile = runLog.path;
            logStyle = engine::LogFileStyle::Timestamped;
        } else {
            std::cerr << "boomtown: no log file: " << runLog.error << "\n";
        }
    }
    if (quiet) {
        std::cerr << "Boomtown " << gameVersion();
        if (logFile) std::cerr << "; the log is " << logFile->string();
        std::cerr << "\n";
    }
    std::optional<fs::path> screenshot;
    if (options.screenshot) screenshot = fs::absolute(*options.screenshot);
    std::optional<fs::path> resources;
    if (options.resources) {
        resources = fs::absolute(*options.resources);
        if (!fs::is_directory(*resources, ec)) {
            std::cerr << "boomtown: --resources: no such folder " << *resources << "\n";
            return 2;
        }
    }
    // From here on relative paths resolve against the data directory, which is why the user's
    // paths are made absolute before this step.
    fs::current_path(dataDir, ec);
    if (ec) {
        std::cerr << "boomtown: cannot work in " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }

    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.editor = options.editor;
    engineOptions.dataDirectory = dataDir;
    engineOptions.width = options.width;
    engineOptions.height = options.height;
    engineOptions.logFile = logFile;
    if (resources) {
        // Filling resourceRoots by hand means the default roots have to be listed too; the user's
        // folder goes in front of them so that its files are found first.
        engineOptions.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
        engineOptions.resourceRoots.insert(engineOptions.resourceRoots.begin(), *resources);
    }
    engineOptions.logFileStyle = logStyle;
    engineOptions.echoThreshold = quiet ? engine::LogSeverity::Error : engine::LogSeverity::Info;
    engineOptions.version = gameVersion();

    // Only phone mode's default size may be shrunk to the monitor: with --phone --size 1080x1920
    // the flag is false and the size stays as asked.
    AppBackends backends =
        makeBackends(engineOptions, screenshot, options.phone && !options.sizeGiven);
    if (!backends.error.empty()) {
        std::cerr << "boomtown: " << backends.error << "\n";
        return 2;
    }
    engine::Engine engine(engineOptions, std::move(backends.backends));
    // The lock is taken before there is an engine log, so its warning waits until here.
    if (!dataLock.warning.empty()) engine.log().warning(dataLock.warning);

    registerScenes(engine);
    if (options.phone) applyPhoneMode(engine);
    // Comes after applyPhoneMode, so that a platform value read during SDK start-up is already the
    // phone one.
    startServices(engine);

    // Without --scene the run starts in the scene registered first, so the order of calls in
    // registerScenes decides the default.
    std::string first = options.scene ? *options.scene : engine.scenes().nameAt(0);
    if (engine.scenes().buildIndexOf(first) < 0) {
        std::cerr << "boomtown: unknown scene '" << first << "'; scenes:";
        for (int i = 0; i < engine.scenes().sceneCount(); ++i)
            std::cerr << " " << engine.scenes().nameAt(i);
        std::cerr << "\n";
        return 2;
    }
    engine.scenes().loadScene(first);
    // The first scene is built before the first frame's updates.
    engine.scenes().endOfFrame();

    std::optional<ScriptRunner> runner;
    if (script) runner.emplace(std::move(*script), engine, tapFunction());

    std::int64_t frames = 0;
    int exitCode = 0;
    while (!engine.quitRequested()) {
        // Tested before the step, so --frames 0 without a script runs no frame in this loop.
        if (options.frames && frames >= *options.frames) {
            // --frames ends the run, unless a script is still running.
            if (!runner || runner->state() != ScriptRunner::State::Running) break;
        }
        if (runner && runner->state() == ScriptRunner::State::Running) {
            runner->beforeFrame();
            // A failure leaves through break rather than return, so the screenshot and the
            // preferences are still written before code 1 is returned.
            if (runner->state() == ScriptRunner::State::Failed) {
                std::cerr << "boomtown: script failed: " << runner->failure();
                exitCode = 1;
                break;
            }
            if (runner->state() == ScriptRunner::State::Quit) break;
            // A finished script ends the run unless --frames asks for more: finished at frame 40
            // with --frames 100, the loop goes on stepping without the script until 100.
            if (runner->state() == ScriptRunner::State::Finished &&
                !(options.frames && frames < *options.frames)) {
                break;
            }
        }
        engine.step();
        ++frames;
    }
    // May step one more frame for the picture, so preferences are saved after it and include what
    // that frame changed.
    finishRun(engine, screenshot);
    engine.savePreferences();
    return exitCode;
}

}  // namespace boomtown
