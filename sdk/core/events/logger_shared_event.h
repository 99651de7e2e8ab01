#pragma once
// A log record. Modules never write to the log themselves: they publish one of
// these and the logger module writes it.
//
//     eventAggregator.Publish(LoggerSharedEvent::CreateWarning(*this, "Interstitial is not
//     ready."));
//
// The object form takes the source name from INamed::ClassName() of the object (its
// most derived class, without namespace, see inamed.h); the text form takes it as given.

#include <string>
#include <utility>

#include "sdk/core/event_type.h"
#include "sdk/core/inamed.h"

namespace vendrik::QuorviGames::CoreModules {

struct LoggerSharedEvent final {
    std::string sourceName;
    // Message, Warning or Error.
    CoreInterfaces::EventType eventType;
    std::string message;

    LoggerSharedEvent(std::string source, CoreInterfaces::EventType type, std::string text)
        : sourceName(std::move(source)), eventType(type), message(std::move(text)) {}

    static LoggerSharedEvent CreateMessage(const CoreInterfaces::INamed& sourceObject,
                                           std::string message) {
        return Create(sourceObject, CoreInterfaces::EventType::Message, std::move(message));
    }
    static LoggerSharedEvent CreateWarning(const CoreInterfaces::INamed& sourceObject,
                                           std::string message) {
        return Create(sourceObject, CoreInterfaces::EventType::Warning, std::move(message));
    }
    static LoggerSharedEvent CreateError(const CoreInterfaces::INamed& sourceObject,
                                         std::string message) {
        return Create(sourceObject, CoreInterfaces::EventType::Error, std::move(message));
    }

    static LoggerSharedEvent CreateMessage(std::string sourceName, std::string message) {
        return {std::move(sourceName), CoreInterfaces::EventType::Message, std::move(message)};
    }
    static LoggerSharedEvent CreateWarning(std::string sourceName, std::string message) {
        return {std::move(sourceName), CoreInterfaces::EventType::Warning, std::move(message)};
    }
    static LoggerSharedEvent CreateError(std::string sourceName, std::string message) {
        return {std::move(sourceName), CoreInterfaces::EventType::Error, std::move(message)};
    }

    friend bool operator==(const LoggerSharedEvent&, const LoggerSharedEvent&) = default;

  private:
    static LoggerSharedEvent Create(const CoreInterfaces::INamed& sourceObject,
                                    CoreInterfaces::EventType type, std::string message) {
        return {std::string(sourceObject.ClassName()), type, std::move(message)};
    }
};

}  // namespace vendrik::QuorviGames::CoreModules
