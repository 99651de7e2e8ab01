/*
 * Turns logger events and direct calls into single lines of the host's log. Both routes meet in
 * Write, which applies the editor switch, joins the source and the message and passes the line on
 * with its severity. The constructor subscribes and the destructor unsubscribes, so the aggregator
 * holds this object's address for its whole life.
 */
#include "sdk/core/engine_logger.h"

namespace vendrik::QuorviGames::EngineModules {

using CoreInterfaces::EventType;
using CoreModules::LoggerSharedEvent;

EngineLogger::EngineLogger(Host::IHost& hostRef, CoreInterfaces::IEventAggregator& aggregator,
                           std::function<bool()> editorLoggerSwitch)
    : host(hostRef),
      editorPrefix(editorMarkupPrefix),
      editorPostfix(editorMarkupPostfix),
      eventAggregator(aggregator),
      editorLoggerOn(std::move(editorLoggerSwitch)) {
    eventAggregator.Subscribe<LoggerSharedEvent>(*this);
    // Emptying the markup here lets Write use one format everywhere: source "Ads" with message
    // "ready" becomes "Ads: ready" outside the editor.
    if (!host.Device().IsEditor()) {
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
        default:
            Error(loggerSharedEvent.sourceName, loggerSharedEvent.message);
            break;
    }
}

void EngineLogger::Message(std::string_view source, std::string_view message) {
    Write(Host::LogSeverity::Info, source, message);
}

void EngineLogger::Warning(std::string_view source, std::string_view message) {
    Write(Host::LogSeverity::Warning, source, message);
}

void EngineLogger::Error(std::string_view source, std::string_view message) {
    Write(Host::LogSeverity::Error, source, message);
}

void EngineLogger::Write(Host::LogSeverity severity, std::string_view source,
                         std::string_view message) {
    // The switch is called only inside the editor, where it must hold a callable function; an
    // empty one would throw.
    if (host.Device().IsEditor() && !editorLoggerOn()) return;
    std::string line;
    // The 2 counts the ": " separator, so the appends need no further allocation.
    line.reserve(editorPrefix.size() + source.size() + editorPostfix.size() + 2 + message.size());
    line.append(editorPrefix).append(source).append(editorPostfix).append(": ").append(message);
    host.Log().Write(severity, line);
}

}  // namespace vendrik::QuorviGames::EngineModules
