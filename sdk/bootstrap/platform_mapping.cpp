/*
 * Turns a settings asset into a PlatformMapping. The values are gathered in a local Fields object
 * and handed to the constructor in one step, so an exception during reading leaves no half-filled
 * mapping behind.
 */
#include "sdk/bootstrap/platform_mapping.h"

namespace vendrik::QuorviGames::CoreModules {

PlatformMapping PlatformMapping::FromAsset(const SettingsAssetReader& asset) {
    // Comes before the reads, so that the keys below are looked up only in an asset of the
    // expected type.
    asset.RequireAssetType(assetType);
    Fields fields;
    // Each key is text repeated beside its member, and the compiler cannot check that the two
    // match. A new field needs its own Read here; without one it keeps whatever value Fields
    // starts with.
    asset.Read("PlatformType", fields.PlatformType);
    asset.Read("AdsProvider", fields.AdsProvider);
    asset.Read("AudioProvider", fields.AudioProvider);
    asset.Read("FlagsProvider", fields.FlagsProvider);
    asset.Read("LanguageProvider", fields.LanguageProvider);
    asset.Read("PlatformProvider", fields.PlatformProvider);
    asset.Read("PlayerProvider", fields.PlayerProvider);
    asset.Read("PrefsProvider", fields.PrefsProvider);
    asset.Read("SocialsProvider", fields.SocialsProvider);
    asset.Read("GameReadyProvider", fields.GameReadyProvider);
    asset.Read("EventsReporterProvider", fields.EventsReporterProvider);
    asset.Read("GameplayReporterProvider", fields.GameplayReporterProvider);
    asset.Read("DeviceInfoProvider", fields.DeviceInfoProvider);
    asset.Read("DeviceCursorProvider", fields.DeviceCursorProvider);
    asset.Read("DeviceBrowserProvider", fields.DeviceBrowserProvider);
    asset.Read("AddressablesProvider", fields.AddressablesProvider);
    asset.Read("TimeScaleProvider", fields.TimeScaleProvider);
    asset.Read("DateTimeProvider", fields.DateTimeProvider);
    asset.Read("LoggerProvider", fields.LoggerProvider);
    asset.Read("PauseEventsProvider", fields.PauseEventsProvider);
    asset.Read("OverlayMode", fields.OverlayMode);
    asset.Read("WrapperScript", fields.WrapperScript);
    asset.Read("DecompressionFallback", fields.DecompressionFallback);
    // The local is not used again, so it is passed on as an rvalue.
    return PlatformMapping(std::move(fields));
}

}  // namespace vendrik::QuorviGames::CoreModules
