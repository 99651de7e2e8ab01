/*
 * Turns LoggerSharedEvent records and direct ILogger calls into engine-log lines. Both routes meet
 * in Write, which checks the editor switch and joins the text with the markup settled once in the
 * constructor.
 */
#include "sdk/core/engine_logger.h"

#include "engine/scene/engine.h"

namespace vendrik::QuorviGames::EngineModules {

using CoreInterfaces::EventType;
using CoreModules::LoggerSharedEvent;

EngineLogger::EngineLogger(engine::Engine& engineRef, CoreInterfaces::IEventAggregator& aggregator,
                           std::function<bool()> editorLoggerSwitch)
    : engine(engineRef),
      editorPrefix(editorMarkupPrefix),
      editorPostfix(editorMarkupPostfix),
      eventAggregator(aggregator),
      editorLoggerOn(std::move(editorLoggerSwitch)) {
    eventAggregator.Subscribe<LoggerSharedEvent>(*this);
    // With both strings empty, Write needs no second branch: source "Ads" and message "ready" give
    // "Ads: ready" here and "<color=white><b>Ads</b></color>: ready" in the editor.
    if (!engine.app().isEditor) {
        editorPrefix.clear();
        editorPostfix.clear();
    }
}

EngineLogger::~EngineLogger() {
    eventAggregator.Unsubscribe<LoggerSharedEvent>(*this);
}

void EngineLogger::OnEvent(LoggerSharedEvent loggerSharedEvent) {
    switch (loggerSharedEvent.eventType) {
        case EventType::Message:
            Message(loggerSharedEvent.sourceName, loggerSharedEvent.message);
            break;
        case EventType::Warning:
            Warning(loggerSharedEvent.sourceName, loggerSharedEvent.message);
            break;
        // A flow step such as Begin or Close also lands here and is logged as an error.
        default:
            Error(loggerSharedEvent.sourceName, loggerSharedEvent.message);
            break;
    }
}

void EngineLogger::Message(std::string_view source, std::string_view message) {
    Write(engine::LogSeverity::Info, source, message);
}

void EngineLogger::Warning(std::string_view source, std::string_view message) {
    Write(engine::LogSeverity::Warning, source, message);
}

void EngineLogger::Error(std::string_view source, std::string_view message) {
    Write(engine::LogSeverity::Error, source, message);
}

void EngineLogger::Write(engine::LogSeverity severity, std::string_view source,
                         std::string_view message) {
    // The order matters: outside the editor the switch is never called, so it may be empty there.
    // In the editor, calling an empty std::function throws.
    if (engine.app().isEditor && !editorLoggerOn()) return;
    std::string line;
    // The 2 is for ": "; "Ads" and "ready" without markup reserve 0 + 3 + 0 + 2 + 5 = 10
    // characters.
    line.reserve(editorPrefix.size() + source.size() + editorPostfix.size() + 2 + message.size());
    line.append(editorPrefix).append(source).append(editorPostfix).append(": ").append(message);
    engine.log().write(severity, line);
}

}  // namespace vendrik::QuorviGames::EngineModules
