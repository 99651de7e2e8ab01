#pragma once
// The step within a flow that an event record names; Message, Warning and Error are
// also the three kinds of log record.

#include <cstdint>
#include <string>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

enum class EventType : std::int32_t {
    Begin = 0,
    Close = 1,
    Success = 2,
    Invoke = 3,
    Message = 4,
    Warning = 5,
    Error = 6,
    Request = 7,
    Loading = 8,
    Interrupt = 9,
    BeforePause = 11,
    AfterPause = 12,
    Count = 13,  // number of types; never carried by an event
};

inline constexpr EnumNameTable<EventType, 13> kEventTypeNames{{
    {EventType::Begin, "Begin"},
    {EventType::Close, "Close"},
    {EventType::Success, "Success"},
    {EventType::Invoke, "Invoke"},
    {EventType::Message, "Message"},
    {EventType::Warning, "Warning"},
    {EventType::Error, "Error"},
    {EventType::Request, "Request"},
    {EventType::Loading, "Loading"},
    {EventType::Interrupt, "Interrupt"},
    {EventType::BeforePause, "BeforePause"},
    {EventType::AfterPause, "AfterPause"},
    {EventType::Count, "Count"},
}};

inline std::string ToString(EventType value) {
    return EnumToString(kEventTypeNames, value);
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
