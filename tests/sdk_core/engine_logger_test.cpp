/*
 * Publishes records on an event bus, or calls the logger directly, and checks which lines reach
 * the engine's own log, with what severity and text. Each test builds a run as editor or built
 * player, because the two differ in markup and in whether the settings switch can silence them.
 * The logger subscribes to the bus when it is made, so publishing is enough to trigger a write.
 * Results are read back from the engine log, counted from the moment the logger existed.
 */
#include "sdk/core/engine_logger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/logger_shared_event.h"

namespace {

using namespace vendrik::QuorviGames;
using CoreInterfaces::EventType;
using CoreModules::LoggerSharedEvent;
using engine::LogSeverity;
using EngineModules::EngineLogger;

// An engine run (editor or built player), the bus, the settings and the logger, and
// the log lines written since the logger was made.
class LoggerRun {
  public:
    explicit LoggerRun(bool editor, bool editorLogger = true)
        : engine(engine::EngineOptions{.editor = editor, .echoLog = false}) {
        settings.SetEditorLogger(editorLogger);
        // The logger holds the bus and a callback into this object, so a run must stay where it
        // was built. Passing a callback instead of a bool lets a test flip the setting after
        // construction.
        logger.emplace(quorvi_host::hostOf(engine), bus,
                       [this] { return settings.EditorLogger(); });
        // Taken after the logger is made, so lines written while the engine and logger start up
        // are not counted.
        start = engine.log().counter();
    }

    // Reading does not consume anything: a second call returns the earlier lines again plus the
    // newer ones.
    std::vector<engine::LogLine> Lines() { return engine.log().since(start); }

    engine::Engine engine;
    CoreModules::EventAggregator bus;
    CoreModules::RuntimeSettings settings;
    // Optional so that a test can destroy the logger while the bus lives on. Declared after the
    // engine, bus and settings it uses, so it is also destroyed before them.
    std::optional<EngineLogger> logger;
    std::size_t start = 0;
};

TEST(EngineLogger, PlayerWritesSourceColonMessageWithoutMarkup) {
    LoggerRun run(/*editor=*/false);
    run.bus.Publish(LoggerSharedEvent::CreateWarning("AppodealAds", "Interstitial is not ready."));
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, LogSeverity::Warning);
    EXPECT_EQ(lines[0].text, "AppodealAds: Interstitial is not ready.");
}

TEST(EngineLogger, SeverityFollowsTheRecordKind) {
    struct Case {
        EventType type;
        LogSeverity severity;
    };
    // Only Message and Warning have a severity of their own. The other kinds listed, Success
    // included, are expected to come out as Error.
    const Case cases[] = {
        {EventType::Message, LogSeverity::Info}, {EventType::Warning, LogSeverity::Warning},
        {EventType::Error, LogSeverity::Error},  {EventType::Success, LogSeverity::Error},
        {EventType::Begin, LogSeverity::Error},  {EventType::Count, LogSeverity::Error},
    };
    for (const Case& c : cases) {
        // A fresh run for each case keeps the expected line count at one.
        LoggerRun run(false);
        run.bus.Publish(LoggerSharedEvent("QuorviSDK", c.type, "Version is 3.17.13."));
        const auto lines = run.Lines();
        ASSERT_EQ(lines.size(), 1u) << ToString(c.type);
        EXPECT_EQ(lines[0].severity, c.severity) << ToString(c.type);
        EXPECT_EQ(lines[0].text, "QuorviSDK: Version is 3.17.13.") << ToString(c.type);
    }
}

TEST(EngineLogger, EditorWrapsTheSourceNameInMarkup) {
    LoggerRun run(/*editor=*/true, /*editorLogger=*/true);
    run.bus.Publish(LoggerSharedEvent::CreateMessage("QuorviSDK", "Version is 3.17.13."));
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, LogSeverity::Info);
    // The markup closes before the colon, so the separator and the message stay plain.
    EXPECT_EQ(lines[0].text, "<color=white><b>QuorviSDK</b></color>: Version is 3.17.13.");
}

TEST(EngineLogger, EditorLoggerSwitchSilencesTheEditorOnly) {
    LoggerRun editor(/*editor=*/true, /*editorLogger=*/false);
    editor.bus.Publish(LoggerSharedEvent::CreateError("DecoyAds", "e"));
    // The switch has to cover direct calls as well as records arriving over the bus.
    editor.logger->Message("DecoyAds", "direct");
    EXPECT_TRUE(editor.Lines().empty());

    // The switch is read on every line.
    editor.settings.SetEditorLogger(true);
    editor.bus.Publish(LoggerSharedEvent::CreateError("DecoyAds", "e"));
    EXPECT_EQ(editor.Lines().size(), 1u);

    // Same switch setting as the silent editor above, yet a player still writes its line.
    LoggerRun player(/*editor=*/false, /*editorLogger=*/false);
    player.bus.Publish(LoggerSharedEvent::CreateError("DecoyAds", "e"));
    EXPECT_EQ(player.Lines().size(), 1u);
}

TEST(EngineLogger, DirectCallsWriteWithTheirSeverity) {
    LoggerRun run(false);
    run.logger->Message("A", "m");
    run.logger->Warning("B", "w");
    run.logger->Error("C", "e");
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].severity, LogSeverity::Info);
    EXPECT_EQ(lines[0].text, "A: m");
    EXPECT_EQ(lines[1].severity, LogSeverity::Warning);
    EXPECT_EQ(lines[1].text, "B: w");
    EXPECT_EQ(lines[2].severity, LogSeverity::Error);
    EXPECT_EQ(lines[2].text, "C: e");
}

TEST(EngineLogger, EmptySourceAndMessageAreWrittenAsEmptyText) {
    LoggerRun run(false);
    run.bus.Publish(LoggerSharedEvent::CreateMessage("", ""));
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The separator is written even with nothing on either side of it.
    EXPECT_EQ(lines[0].text, ": ");
}

TEST(EngineLogger, DestroyedLoggerNoLongerReceivesRecords) {
    LoggerRun run(false);
    run.logger.reset();
    run.bus.Publish(LoggerSharedEvent::CreateMessage("QuorviSDK", "after"));
    EXPECT_TRUE(run.Lines().empty());
}

}  // namespace
