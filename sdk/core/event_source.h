#pragma once
// The flow an event record belongs to.

#include <cstdint>
#include <string>

#include "sdk/core/enum_names.h"

namespace vendrik::QuorviGames::CoreInterfaces {

enum class EventSource : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    ResolvePrefs = 5,
    WritePrefs = 6,
    Countdown = 7,
    Constructor = 8,
    Preroll = 9,
    ApplicationFocus = 10,
    ApplicationPause = 11,
    WebDocumentPause = 12,
    ExternalPause = 13,
    ScoreTable = 14,
    Count = 15,  // number of sources; never carried by an event
};

inline constexpr EnumNameTable<EventSource, 13> kEventSourceNames{{
    {EventSource::Interstitial, "Interstitial"},
    {EventSource::Rewarded, "Rewarded"},
    {EventSource::ResolvePrefs, "ResolvePrefs"},
    {EventSource::WritePrefs, "WritePrefs"},
    {EventSource::Countdown, "Countdown"},
    {EventSource::Constructor, "Constructor"},
    {EventSource::Preroll, "Preroll"},
    {EventSource::ApplicationFocus, "ApplicationFocus"},
    {EventSource::ApplicationPause, "ApplicationPause"},
    {EventSource::WebDocumentPause, "WebDocumentPause"},
    {EventSource::ExternalPause, "ExternalPause"},
    {EventSource::ScoreTable, "ScoreTable"},
    {EventSource::Count, "Count"},
}};

inline std::string ToString(EventSource value) {
    return EnumToString(kEventSourceNames, value);
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
