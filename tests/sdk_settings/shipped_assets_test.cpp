// The settings assets that ship with the game: they load, carry the product's choices,
// and every reference in them leads to an asset of the right kind.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/ads/rewards/default_rewards_template.h"
#include "sdk/bootstrap/asset_type_registry.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/modules/pause/default_pause_template.h"
#include "sdk/overlay/element_style.h"
#include "sdk/overlay/localization.h"
#include "tests/sdk_settings/quiet_engine.h"

namespace {

using namespace vendrik::QuorviGames;
using CoreInterfaces::AdsProvider;
using CoreModules::BootstrapSettings;
using CoreModules::PlatformMapping;
using CoreModules::RuntimeSettings;
using Interfaces::PlatformType;

// GoogleTest builds a new fixture object for each test, so each test starts with its own engine
// and an override made to loaded settings in one test cannot reach another.
class ShippedAssets : public ::testing::Test {
  protected:
    engine::Engine engine{sdk_settings_test::QuietEngineOptions(false, {SHIPPED_RESOURCES})};
};

TEST_F(ShippedAssets, BootstrapSettingsForceAppodealAndNoEventsReporterOnAndroid) {
    BootstrapSettings settings = BootstrapSettings::Load(quorvi_host::hostOf(engine).Resources());
    EXPECT_EQ(settings.AndroidAdsProvider(), CoreInterfaces::AndroidAdsProvider::Appodeal);
    EXPECT_EQ(settings.AndroidEventsReporterProvider(),
              CoreInterfaces::AndroidEventsReporterProvider::None);

    // The mapping is taken by reference because the overrides below must change the entry held by
    // the settings; with a copy, the lookup at the end of the test would still see the provider
    // the asset was loaded with.
    auto& android = settings.GetPlatformMapping(PlatformType::Android_Generic);
    EXPECT_EQ(static_cast<const PlatformMapping&>(android).PlatformType(),
              PlatformType::Android_Generic);
    EXPECT_EQ(android.LoggerProvider(), CoreInterfaces::LoggerProvider::Engine);
    EXPECT_EQ(android.PauseEventsProvider(), CoreInterfaces::PauseEventsProvider::Engine);
    EXPECT_EQ(android.LanguageProvider(), CoreInterfaces::LanguageProvider::Engine);
    EXPECT_EQ(android.PrefsProvider(), CoreInterfaces::PrefsProvider::Engine);

    // The start-up overrides, converted by member name, make the adverts Appodeal's.
    android.OverrideAds(*CoreInterfaces::ConvertByName<AdsProvider>(settings.AndroidAdsProvider()));
    // The result of the conversion is dereferenced directly, so the name has to exist in both
    // enums. Here the asset's None has to convert to the general reporter enum's own None.
    android.OverrideEventsReporter(
        *CoreInterfaces::ConvertByName<CoreInterfaces::EventsReporterProvider>(
            settings.AndroidEventsReporterProvider()));
    // The mapping is looked up again instead of reusing the reference above, which shows that the
    // override landed in the settings themselves.
    EXPECT_EQ(settings.GetPlatformMapping(PlatformType::Android_Generic).AdsProvider(),
              AdsProvider::Appodeal);
}

// Compares the loaded asset with a default-constructed RuntimeSettings, so a changed default in
// code and an unchanged asset (or the reverse) fails here. The two have to be edited together.
TEST_F(ShippedAssets, RuntimeSettingsKeepTheDefaults) {
    const RuntimeSettings shipped = RuntimeSettings::Load(quorvi_host::hostOf(engine).Resources());
    const RuntimeSettings defaults;
    // This one is held to a literal true and not to the default object, so it also fails if both
    // the asset and the default turn to false.
    EXPECT_TRUE(shipped.EditorLogger());
    EXPECT_EQ(shipped.LanguageType(), defaults.LanguageType());
    EXPECT_EQ(shipped.PausePopupAfterCountdown(), defaults.PausePopupAfterCountdown());
    EXPECT_EQ(shipped.EditorAdblockDetected(), defaults.EditorAdblockDetected());
    EXPECT_EQ(shipped.EditorDeviceType(), defaults.EditorDeviceType());
    EXPECT_EQ(shipped.EditorDeviceIsMobile(), defaults.EditorDeviceIsMobile());
    EXPECT_EQ(shipped.PrefsContainerTags(), defaults.PrefsContainerTags());
    EXPECT_EQ(shipped.WebLogoType(), defaults.WebLogoType());
}

TEST_F(ShippedAssets, EveryReferenceLoadsWithItsOwnLoader) {
    BootstrapSettings settings = BootstrapSettings::Load(quorvi_host::hostOf(engine).Resources());
    const CoreModules::RuntimeAssets& assets = *settings.RuntimeAssets();
    // An assertion that ends the test is needed here, because calling front() on an empty list on
    // the next line would be undefined behaviour.
    ASSERT_GE(assets.PlatformProfiles().size(), 1u);
    EXPECT_EQ(assets.PlatformProfiles().front().PlatformType(), PlatformType::Android_Generic);

    // The asset is requested as the base template type, with the type table of the default
    // template deciding what may be created. A null result means the referenced asset did not
    // yield such a template.
    EXPECT_NE(CoreModules::LoadAsset<CoreModules::BasePauseTemplate>(
                  quorvi_host::hostOf(engine), assets.DefaultPauseTemplate().Path(),
                  CoreModules::DefaultPauseTemplate::DefaultAssetTypes()),
              nullptr);
    EXPECT_NE(CoreModules::LoadAsset<CoreModules::BaseRewardsTemplate>(
                  quorvi_host::hostOf(engine), assets.DefaultRewardsTemplate().Path(),
                  CoreModules::DefaultRewardsTemplate::DefaultAssetTypes()),
              nullptr);
    // The callback receives strings from the loader and drops them, so only an exception fails
    // this check; whatever is passed to the callback does not.
    EXPECT_NO_THROW(CoreModules::Localization::Load(quorvi_host::hostOf(engine).Resources(),
                                                    assets.Localization().Path(),
                                                    [](const std::string&) {}));
    // The list holds pointers because an initializer list cannot hold references. A style added to
    // the runtime assets has to be added here by hand, or its reference goes unchecked.
    for (const CoreModules::AssetReference* style :
         {&assets.ShadowStyle(), &assets.MessageStyle(), &assets.GreenButtonStyle(),
          &assets.RedButtonStyle(), &assets.YellowButtonStyle(), &assets.RotationLockStyle(),
          &assets.HeaderStyle(), &assets.NotificationStyle()}) {
        // Ends the test at the first unset reference, so the load below is only tried with a path
        // that was really given.
        ASSERT_TRUE(style->IsSet());
        EXPECT_NO_THROW(
            CoreModules::ElementStyle::Load(quorvi_host::hostOf(engine).Resources(), style->Path()))
            << style->Path();
    }
}

// The factory prefers a custom template found among the resources to the default one, so one left
// in the shipped folder would silently replace the default pause or rewards behaviour.
TEST_F(ShippedAssets, NoCustomTemplateShipsUnderTheSdkFolder) {
    // Also reads every JSON asset under the folder, so none of them is malformed.
    EXPECT_TRUE(CoreModules::LoadAllAssets<CoreModules::BasePauseTemplate>(
                    quorvi_host::hostOf(engine), "QuorviSDK")
                    .empty());
    // Pause and rewards templates have separate type tables, so an empty result for one base type
    // says nothing about the other and both are searched.
    EXPECT_TRUE(CoreModules::LoadAllAssets<CoreModules::BaseRewardsTemplate>(
                    quorvi_host::hostOf(engine), "QuorviSDK")
                    .empty());
}

}  // namespace
