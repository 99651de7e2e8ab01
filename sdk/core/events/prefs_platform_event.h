/*
 * Crosses two flows, loading and writing, with two outcomes, giving four ready-made records that
 * hold the pair alone, without saved data or error text.
 */
#pragma once
// What the web platform reported about loading and writing saved preferences.

#include "sdk/core/events/event_pair.h"

namespace vendrik::QuorviGames::CoreModules {

struct PrefsPlatformEvent final : EventPair<PrefsPlatformEvent> {
    using EventPair::EventPair;

    static const PrefsPlatformEvent resolvePrefsSuccess;
    static const PrefsPlatformEvent resolvePrefsError;
    static const PrefsPlatformEvent writePrefsSuccess;
    static const PrefsPlatformEvent writePrefsError;
};

// Being inline, the definition can sit in a header that many source files include.
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsSuccess{
    CoreInterfaces::EventSource::ResolvePrefs, CoreInterfaces::EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsError{
    CoreInterfaces::EventSource::ResolvePrefs, CoreInterfaces::EventType::Error};
// Same pair as PrefsMasterEvent::writePrefsSuccess, but a separate type, so the bus delivers the
// two to different subscriber lists.
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsSuccess{
    CoreInterfaces::EventSource::WritePrefs, CoreInterfaces::EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsError{
    CoreInterfaces::EventSource::WritePrefs, CoreInterfaces::EventType::Error};

}  // namespace vendrik::QuorviGames::CoreModules
