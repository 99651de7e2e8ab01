#pragma once
// The logger module for the Engine logger provider: the one subscriber of
// LoggerSharedEvent, writing each record as one line of the host's log
//
//     <source>: <message>
//
// with informational (Message), warning (Warning) or error (anything else) severity.
// Inside the editor the source name is wrapped in the console's white bold markup,
// and the editor-logger switch (the runtime settings' EditorLogger, read on every
// line) off silences every line; outside the editor every line is written.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/ievent_aggregator.h"
#include "sdk/core/ilogger.h"
#include "sdk/core/isubscriber.h"
#include "sdk/host/host.h"

namespace vendrik::QuorviGames::EngineModules {

class EngineLogger final : public CoreInterfaces::ILogger,
                           public CoreInterfaces::ISubscriber<CoreModules::LoggerSharedEvent> {
  public:
    friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<EngineLogger>) {
        return "vendrik::QuorviGames::EngineModules::EngineLogger";
    }

    static constexpr std::string_view editorMarkupPrefix = "<color=white><b>";
    static constexpr std::string_view editorMarkupPostfix = "</b></color>";

    // Subscribes to LoggerSharedEvent; both references must outlive the logger.
    // `editorLoggerOn` tells whether the editor's lines are written. Lines go to the
    // host's log; whether it runs in the editor is the host's device fact.
    EngineLogger(Host::IHost& host, CoreInterfaces::IEventAggregator& eventAggregator,
                 std::function<bool()> editorLoggerOn);
    ~EngineLogger() override;
    EngineLogger(const EngineLogger&) = delete;
    EngineLogger& operator=(const EngineLogger&) = delete;

    void OnEvent(CoreModules::LoggerSharedEvent loggerSharedEvent) override;
    void Message(std::string_view source, std::string_view message) override;
    void Warning(std::string_view source, std::string_view message) override;
    void Error(std::string_view source, std::string_view message) override;

  private:
    void Write(Host::LogSeverity severity, std::string_view source, std::string_view message);

    Host::IHost& host;
    std::string editorPrefix;
    std::string editorPostfix;
    CoreInterfaces::IEventAggregator& eventAggregator;
    std::function<bool()> editorLoggerOn;
};

}  // namespace vendrik::QuorviGames::EngineModules
