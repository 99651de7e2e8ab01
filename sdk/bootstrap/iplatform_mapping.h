/*
 * Abstracts a platform profile into one getter per service plus two setters, so the module factory
 * can choose implementations without knowing where the profile is stored. BootstrapSettings hands
 * out profiles as non-const references, which is what lets the override calls be made on them. An
 * override has to come before the getter it affects is read, since a provider value already
 * returned is a copy.
 */
#pragma once
// One platform profile as the module factory reads it: the provider of every service,
// and the two overrides that start-up applies for the build target.

#include <string_view>

#include "sdk/bootstrap/providers.h"
#include "sdk/bootstrap/settings_options.h"
#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreInterfaces {

class IPlatformMapping {
  public:
    virtual ~IPlatformMapping() = default;

    friend constexpr std::string_view QualifiedNameOf(TypeTag<IPlatformMapping>) {
        return "vendrik::QuorviGames::CoreInterfaces::IPlatformMapping";
    }

    // This getter and those below share their names with their return types, so the types are
    // qualified: inside the class the plain name means the function.
    virtual CoreInterfaces::AdsProvider AdsProvider() const = 0;
    virtual CoreInterfaces::AudioProvider AudioProvider() const = 0;
    virtual CoreInterfaces::FlagsProvider FlagsProvider() const = 0;
    virtual CoreInterfaces::LanguageProvider LanguageProvider() const = 0;
    virtual CoreInterfaces::PlatformProvider PlatformProvider() const = 0;
    virtual CoreInterfaces::PlayerProvider PlayerProvider() const = 0;
    virtual CoreInterfaces::PrefsProvider PrefsProvider() const = 0;
    virtual CoreInterfaces::SocialsProvider SocialsProvider() const = 0;
    virtual CoreInterfaces::GameReadyProvider GameReadyProvider() const = 0;
    virtual CoreInterfaces::EventsReporterProvider EventsReporterProvider() const = 0;
    virtual CoreInterfaces::GameplayReporterProvider GameplayReporterProvider() const = 0;
    virtual CoreInterfaces::DeviceInfoProvider DeviceInfoProvider() const = 0;
    virtual CoreInterfaces::DeviceCursorProvider DeviceCursorProvider() const = 0;
    virtual CoreInterfaces::DeviceBrowserProvider DeviceBrowserProvider() const = 0;
    virtual CoreInterfaces::AddressablesProvider AddressablesProvider() const = 0;
    virtual CoreInterfaces::TimeScaleProvider TimeScaleProvider() const = 0;
    virtual CoreInterfaces::DateTimeProvider DateTimeProvider() const = 0;
    virtual CoreInterfaces::LoggerProvider LoggerProvider() const = 0;
    virtual CoreInterfaces::PauseEventsProvider PauseEventsProvider() const = 0;
    virtual CoreInterfaces::OverlayMode OverlayMode() const = 0;

    // Each replaces one provider unconditionally, with no check of the value.
    virtual void OverrideAds(CoreInterfaces::AdsProvider adsProvider) = 0;
    // Takes the general provider type, whereas BootstrapSettings holds separate Android and iOS
    // provider types, so a value from there has to be mapped to this type first.
    virtual void OverrideEventsReporter(
        CoreInterfaces::EventsReporterProvider eventsReporterProvider) = 0;

  protected:
    // Declaring the copy constructor suppresses the implicit default constructor, so it is
    // restored here for derived classes.
    IPlatformMapping() = default;
    // Copying is protected so that derived profiles stay copyable while outside code cannot slice
    // one by copying it through an IPlatformMapping reference.
    IPlatformMapping(const IPlatformMapping&) = default;
    IPlatformMapping& operator=(const IPlatformMapping&) = default;
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
