// Settings assets: profile lookup and fallback, the Android overrides, the defaults of
// the runtime settings, and errors that name the asset and the field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/log_text.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/overlay/localization.h"
#include "tests/sdk_settings/temp_resources.h"
#include "tests/support/log_line_checks.h"

namespace {

using namespace vendrik::QuorviGames;
using CoreInterfaces::AdsProvider;
using CoreInterfaces::AndroidAdsProvider;
using CoreInterfaces::AndroidEventsReporterProvider;
using CoreInterfaces::EventsReporterProvider;
using CoreModules::BootstrapSettings;
using CoreModules::PlatformMapping;
using CoreModules::RuntimeSettings;
using CoreModules::SettingsAssetError;
using Interfaces::PlatformType;
using sdk_settings_test::TempResources;

// A profile asset for `platform` whose logger provider tells the profiles apart.
std::string Profile(std::string_view platform, std::string_view ads = "None",
                    std::string_view logger = "None") {
    // The names go into the JSON text unescaped, so callers pass plain member names without quotes
    // or backslashes. Profile("Web_Generic", "YandexGames") gives those two values and "None" as
    // the logger.
    return R"({"assetType": "PlatformMapping", "PlatformType": ")" + std::string(platform) +
           R"(", "AdsProvider": ")" + std::string(ads) + R"(", "LoggerProvider": ")" +
           std::string(logger) + R"("})";
}

// Bootstrap settings over runtime assets that list the given profile paths.
void WriteSettings(const TempResources& resources, const std::vector<std::string>& profiles,
                   std::string_view extraBootstrapFields = "") {
    // Collects the paths as quoted JSON texts. For {"A", "B"} it becomes "A", "B" with the quotes,
    // and for no paths it stays empty, which yields an empty list in the asset.
    std::string list;
    // The first path gets only its opening quote; later ones get a comma in front, so no separator
    // is left at either end.
    for (const auto& path : profiles) list += (list.empty() ? "\"" : ", \"") + path + "\"";
    resources.Write("QuorviSDK/RuntimeAssets",
                    R"({"assetType": "RuntimeAssets", "platformProfiles": [)" + list + "]}");
    // The extra fields are pasted directly after the RuntimeAssets value, so a caller that passes
    // any has to begin them with a comma. Calling this again on the same resources writes both
    // assets anew, which the last test relies on.
    resources.Write(
        "QuorviSDK/BootstrapSettings",
        R"({"assetType": "BootstrapSettings", "RuntimeAssets": "QuorviSDK/RuntimeAssets")" +
            std::string(extraBootstrapFields) + "}");
}

TEST(ProfileLookup, MatchingProfileOrFirstAsFallback) {
    TempResources resources;
    resources.Write("QuorviSDK/Profiles/Web", Profile("Web_Generic", "YandexGames"));
    resources.Write("QuorviSDK/Profiles/Android", Profile("Android_Generic", "Appodeal"));
    // The order of this list matters: the web profile comes first and is therefore the one a
    // platform without its own profile receives.
    WriteSettings(resources, {"QuorviSDK/Profiles/Web", "QuorviSDK/Profiles/Android"});
    // Loading follows the references from the bootstrap asset to the runtime assets and on to the
    // profiles, so all of them have to be written by now.
    BootstrapSettings settings = BootstrapSettings::Load(resources.Resources());

    // The two profiles differ in their ads provider, so the provider identifies the one found.
    // IOS_Generic and Unknown match neither profile and fall back to the first, giving
    // YandexGames.
    const struct {
        PlatformType asked;
        AdsProvider expected;
    } cases[] = {
        {PlatformType::Android_Generic, AdsProvider::Appodeal},
        {PlatformType::Web_Generic, AdsProvider::YandexGames},
        {PlatformType::IOS_Generic, AdsProvider::YandexGames},
        {PlatformType::Unknown, AdsProvider::YandexGames},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings.GetPlatformMapping(c.asked).AdsProvider(), c.expected)
            << Interfaces::ToString(c.asked);
    }
    // RuntimePlatform is left out, so the active mapping is the one for Unknown.
    EXPECT_EQ(&settings.GetActiveMapping(), &settings.GetPlatformMapping(PlatformType::Unknown));
}

TEST(ProfileLookup, EarlierProfileOfTheSamePlatformWins) {
    TempResources resources;
    resources.Write("QuorviSDK/Profiles/A", Profile("Android_Generic", "AdMob"));
    resources.Write("QuorviSDK/Profiles/B", Profile("Android_Generic", "Appodeal"));
    // Setting RuntimePlatform makes GetActiveMapping ask for Android, which both profiles match.
    WriteSettings(resources, {"QuorviSDK/Profiles/A", "QuorviSDK/Profiles/B"},
                  R"(, "RuntimePlatform": "Android_Generic")");
    BootstrapSettings settings = BootstrapSettings::Load(resources.Resources());
    // A would also be the fallback as the first in the list, while a search that let later matches
    // replace earlier ones would give B's Appodeal.
    EXPECT_EQ(settings.GetActiveMapping().AdsProvider(), AdsProvider::AdMob);
}

TEST(ProfileLookup, ReturnsTheOwnedProfileSoOverridesStick) {
    TempResources resources;
    resources.Write("QuorviSDK/Profiles/Android", Profile("Android_Generic", "Appodeal"));
    WriteSettings(resources, {"QuorviSDK/Profiles/Android"});
    // Not const, because the overrides below change a profile that this object owns.
    BootstrapSettings settings = BootstrapSettings::Load(resources.Resources());

    // Each override goes through a lookup of its own. If a lookup returned a copy, the change
    // would be lost with it and the third lookup below would still show Appodeal.
    settings.GetPlatformMapping(PlatformType::Android_Generic).OverrideAds(AdsProvider::None);
    settings.GetPlatformMapping(PlatformType::Android_Generic)
        .OverrideEventsReporter(EventsReporterProvider::Firebase);
    const auto& again = settings.GetPlatformMapping(PlatformType::Android_Generic);
    EXPECT_EQ(again.AdsProvider(), AdsProvider::None);
    EXPECT_EQ(again.EventsReporterProvider(), EventsReporterProvider::Firebase);
}

TEST(ProfileLookup, ProfileFieldsLeftOutTakeTheFirstMember) {
    TempResources resources;
    // Only the platform is given. The asset even lacks its assetType, and that still loads; a type
    // that is present but different is refused, as the error tables further down show.
    resources.Write("QuorviSDK/Profiles/Bare", R"({"PlatformType": "Android_Generic"})");
    WriteSettings(resources, {"QuorviSDK/Profiles/Bare"});
    BootstrapSettings settings = BootstrapSettings::Load(resources.Resources());
    // The cast gives read-only access to the profile held by settings and copies nothing, so the
    // reference is good for as long as settings lives.
    const auto& profile = static_cast<const PlatformMapping&>(
        settings.GetPlatformMapping(PlatformType::Android_Generic));
    EXPECT_EQ(profile.AdsProvider(), AdsProvider::None);
    EXPECT_EQ(profile.LanguageProvider(), CoreInterfaces::LanguageProvider::Engine);
    EXPECT_EQ(profile.AddressablesProvider(), CoreInterfaces::AddressablesProvider::None);
    EXPECT_EQ(profile.OverlayMode(), CoreInterfaces::OverlayMode::Minimal);
    EXPECT_EQ(profile.WrapperScript(), "");
    EXPECT_FALSE(profile.DecompressionFallback());
}

TEST(Overrides, AndroidProvidersConvertByNameNotByNumber) {
    // The second column is the number in the general enumeration, where AdMob is 7 and Appodeal is
    // 8. The conversion has to find the member of the same name, so inserting or reordering
    // members on one side does not redirect a provider.
    const struct {
        AndroidAdsProvider android;
        int general;
    } ads[] = {{AndroidAdsProvider::None, 0},
               {AndroidAdsProvider::AdMob, 7},
               {AndroidAdsProvider::Appodeal, 8},
               {AndroidAdsProvider::CAS, 9},
               {AndroidAdsProvider::IronSource, 10}};
    for (const auto& c : ads) {
        const auto converted = CoreInterfaces::ConvertByName<AdsProvider>(c.android);
        // The conversion gives an optional, which has to be checked before the dereference below.
        ASSERT_TRUE(converted.has_value()) << ToString(c.android);
        EXPECT_EQ(static_cast<int>(*converted), c.general) << ToString(c.android);
    }
    // For the events reporters, the numbers 0 to 3 must come out unchanged, so for these four
    // values the name and the number agree.
    for (int number = 0; number <= 3; ++number) {
        const auto converted = CoreInterfaces::ConvertByName<EventsReporterProvider>(
            static_cast<AndroidEventsReporterProvider>(number));
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(static_cast<int>(*converted), number);
    }
    // A value outside the enumeration has no name to convert by.
    EXPECT_FALSE(CoreInterfaces::ConvertByName<AdsProvider>(static_cast<AndroidAdsProvider>(42))
                     .has_value());
}

TEST(Overrides, ReplaceTheProfileValueUnconditionally) {
    // The profile is built directly from its fields, without an asset file, so this covers the
    // override methods alone.
    PlatformMapping::Fields fields;
    fields.AdsProvider = AdsProvider::Appodeal;
    fields.EventsReporterProvider = EventsReporterProvider::Adjust;
    PlatformMapping profile(fields);
    // None replaces a real provider like any other value. It does not mean "no override", so a
    // caller that wants to keep the profile's own provider must not call this at all.
    profile.OverrideAds(AdsProvider::None);
    profile.OverrideEventsReporter(EventsReporterProvider::None);
    EXPECT_EQ(profile.AdsProvider(), AdsProvider::None);
    EXPECT_EQ(profile.EventsReporterProvider(), EventsReporterProvider::None);
    // No check of the value: even a number outside the enumeration is taken.
    profile.OverrideAds(static_cast<AdsProvider>(99));
    // Compared as a number, since 99 has no member in the enumeration.
    EXPECT_EQ(static_cast<int>(profile.AdsProvider()), 99);
}

TEST(Overrides, BootstrapFieldsAreReadByMemberName) {
    TempResources resources;
    resources.Write("QuorviSDK/Profiles/Android", Profile("Android_Generic"));
    // The four fields get four different names, so a getter that returned a neighbour's field
    // would show up below.
    WriteSettings(resources, {"QuorviSDK/Profiles/Android"},
                  R"(, "AndroidAdsProvider": "Appodeal", "AndroidEventsReporterProvider": "Adjust",
                     "IOSAdsProvider": "IronSource", "IOSEventsReporterProvider": "Firebase")");
    const BootstrapSettings settings = BootstrapSettings::Load(resources.Resources());
    EXPECT_EQ(settings.AndroidAdsProvider(), AndroidAdsProvider::Appodeal);
    EXPECT_EQ(settings.AndroidEventsReporterProvider(), AndroidEventsReporterProvider::Adjust);
    EXPECT_EQ(settings.IOSAdsProvider(), CoreInterfaces::IOSAdsProvider::IronSource);
    EXPECT_EQ(settings.IOSEventsReporterProvider(),
              CoreInterfaces::IOSEventsReporterProvider::Firebase);
}

// The defaults of a newly created runtime settings asset, checked on a new object and
// on an asset that leaves every field out.
void ExpectRuntimeDefaults(const RuntimeSettings& s) {
    // These settings start at values that are not false, zero or empty. A member that lost its
    // initializer would break them first.
    EXPECT_TRUE(s.PausePopupAfterCountdown());
    EXPECT_TRUE(s.EditorLogger());
    EXPECT_EQ(s.WebLogoType(), CoreInterfaces::WebLogoType::ThreeJs);
    // The one default tag is the container name that the prefs tests read, so the preference store
    // and these settings have to agree on it.
    EXPECT_EQ(s.PrefsContainerTags(), std::vector<std::string>{"json-data"});

    EXPECT_EQ(s.RotationLock(), CoreInterfaces::RotationLockType::None);
    EXPECT_FALSE(s.DebugMode());
    EXPECT_EQ(s.MobileAspectRatioX(), 0);
    EXPECT_EQ(s.MobileAspectRatioY(), 0);
    EXPECT_EQ(s.DesktopAspectRatioX(), 0);
    EXPECT_EQ(s.DesktopAspectRatioY(), 0);
    EXPECT_EQ(s.LanguageType(), Interfaces::LanguageType::English);
    EXPECT_FALSE(s.EditorAdsError());
    EXPECT_FALSE(s.EditorAdblockDetected());
    EXPECT_EQ(s.EditorDeviceType(), Interfaces::DeviceType::Unknown);
    EXPECT_FALSE(s.EditorDeviceIsMobile());
    EXPECT_FALSE(s.WebIcon().IsSet());
    EXPECT_FALSE(s.WebBackground().IsSet());
    EXPECT_EQ(s.DecompressionFallbackType(), CoreInterfaces::DecompressionFallbackType::Automatic);
    EXPECT_FALSE(s.YandexGamesDomainSDK());
    // Holds pointers to the texts inside s, which the getters return by reference. They are valid
    // while s lives; a temporary passed by a caller lasts until the whole call has ended.
    const std::string* texts[] = {&s.WebBuildsFolder(),
                                  &s.WebBuildsName(),
                                  &s.YandexGameId(),
                                  &s.YandexBannerId(),
                                  &s.YandexInterstitialDesktopId(),
                                  &s.YandexInterstitialMobileId(),
                                  &s.YandexRewardedDesktopId(),
                                  &s.YandexRewardedMobileId(),
                                  &s.GameDistributionId(),
                                  &s.AppodealAndroidAppKey(),
                                  &s.AppodealIOSAppKey(),
                                  &s.IronSourceAppKey(),
                                  &s.AdMobAndroidBannerId(),
                                  &s.AdMobIPhoneBannerId(),
                                  &s.AdMobAndroidInterstitialId(),
                                  &s.AdMobIPhoneInterstitialId(),
                                  &s.AdMobAndroidRewardedId(),
                                  &s.AdMobIPhoneRewardedId()};
    for (const std::string* text : texts) EXPECT_EQ(*text, "");
}

TEST(RuntimeSettingsDefaults, NewObjectHoldsTheDefaults) {
    // No asset is involved, so the values come from the constructor alone. The next test demands
    // the same values from a load, which keeps the two sources of defaults together.
    ExpectRuntimeDefaults(RuntimeSettings());
}

TEST(RuntimeSettingsDefaults, FieldsLeftOutOfTheAssetTakeTheDefaults) {
    TempResources resources;
    // An empty object is a complete asset: every field may be left out, assetType included.
    resources.Write("QuorviSDK/RuntimeSettings", "{}");
    ExpectRuntimeDefaults(RuntimeSettings::Load(resources.Resources()));
}

TEST(RuntimeSettingsDefaults, FieldsInTheAssetReplaceTheDefaults) {
    TempResources resources;
    // Mixes field kinds: bool, enumeration by name, integer, list, asset path and text. The
    // negative ratio is accepted as it stands, so loading sets no lower limit of zero on it.
    resources.Write("QuorviSDK/RuntimeSettings", R"({
        "assetType": "RuntimeSettings", "EditorLogger": false, "LanguageType": "Russian",
        "EditorDeviceType": "Mobile_IPad", "EditorDeviceIsMobile": true,
        "MobileAspectRatioX": -9, "PrefsContainerTags": ["a", "b"], "WebIcon": "Web/Icon",
        "AppodealAndroidAppKey": "key-1", "RotationLock": "LandscapeOnly"})");
    const RuntimeSettings s = RuntimeSettings::Load(resources.Resources());
    EXPECT_FALSE(s.EditorLogger());
    EXPECT_EQ(s.LanguageType(), Interfaces::LanguageType::Russian);
    EXPECT_EQ(s.EditorDeviceType(), Interfaces::DeviceType::Mobile_IPad);
    EXPECT_TRUE(s.EditorDeviceIsMobile());
    EXPECT_EQ(s.MobileAspectRatioX(), -9);
    // The list in the asset replaces the default list; "json-data" is not kept in front of "a" and
    // "b".
    EXPECT_EQ(s.PrefsContainerTags(), (std::vector<std::string>{"a", "b"}));
    // The test writes nothing at Web/Icon and the load still succeeds, so this field keeps the
    // path without loading the asset behind it.
    EXPECT_EQ(s.WebIcon().Path(), "Web/Icon");
    EXPECT_EQ(s.AppodealAndroidAppKey(), "key-1");
    EXPECT_EQ(s.RotationLock(), CoreInterfaces::RotationLockType::LandscapeOnly);
    EXPECT_TRUE(s.PausePopupAfterCountdown());  // left out: still the default
}

// ---- errors

struct BadAsset {
    // Becomes the last part of the generated test name, so it has to be unique within its table
    // and consist of letters, digits or underscores.
    const char* name;
    const char* asset;  // resource path written with `text` (nothing written when null)
    const char* text;
    // In the bootstrap table this equals `asset` except where nothing is written. The runtime
    // settings table leaves it empty, because its test compares with
    // RuntimeSettings::resourcePath.
    const char* failingAsset;  // the asset the error must name
    // An element of a list is named with its zero-based index, such as platformProfiles[1] for the
    // second entry.
    const char* field;         // the field it must name ("" for the asset as a whole)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadAsset. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadAsset& c, std::ostream* os) {
    *os << c.name;
}

// Each row breaks one asset of an otherwise valid chain. Enumeration names must match exactly and
// belong to the field's own enumeration: "YandexGames" is a general ads provider but is refused
// for Android, as are "firebase" in lower case and the number 2. A reference to a missing asset is
// reported against the asset and field that hold the reference, not against the missing target.
const BadAsset kBadBootstrap[] = {
    {"MissingFile", nullptr, nullptr, "QuorviSDK/BootstrapSettings", ""},
    {"NotJson", "QuorviSDK/BootstrapSettings", "{ this is not json", "QuorviSDK/BootstrapSettings",
     ""},
    {"NotAnObject", "QuorviSDK/BootstrapSettings", "[1, 2]", "QuorviSDK/BootstrapSettings", ""},
    {"UnknownMemberName", "QuorviSDK/BootstrapSettings", R"({"AndroidAdsProvider": "Apodeal"})",
     "QuorviSDK/BootstrapSettings", "AndroidAdsProvider"},
    {"MemberNameOfTheGeneralEnumeration", "QuorviSDK/BootstrapSettings",
     R"({"AndroidAdsProvider": "YandexGames"})", "QuorviSDK/BootstrapSettings",
     "AndroidAdsProvider"},
    {"MemberNameInWrongCase", "QuorviSDK/BootstrapSettings",
     R"({"AndroidEventsReporterProvider": "firebase"})", "QuorviSDK/BootstrapSettings",
     "AndroidEventsReporterProvider"},
    {"EnumerationAsNumber", "QuorviSDK/BootstrapSettings", R"({"AndroidAdsProvider": 2})",
     "QuorviSDK/BootstrapSettings", "AndroidAdsProvider"},
    {"PlatformTypeUnknownName", "QuorviSDK/BootstrapSettings", R"({"RuntimePlatform": "Android"})",
     "QuorviSDK/BootstrapSettings", "RuntimePlatform"},
    {"WrongAssetType", "QuorviSDK/BootstrapSettings", R"({"assetType": "RuntimeSettings"})",
     "QuorviSDK/BootstrapSettings", "assetType"},
    {"RuntimeAssetsMissing", "QuorviSDK/BootstrapSettings",
     R"({"RuntimeAssets": "QuorviSDK/Nowhere"})", "QuorviSDK/BootstrapSettings", "RuntimeAssets"},
    {"RuntimeAssetsNotAPath", "QuorviSDK/BootstrapSettings", R"({"RuntimeAssets": 7})",
     "QuorviSDK/BootstrapSettings", "RuntimeAssets"},
    {"RuntimeAssetsClimbsOut", "QuorviSDK/BootstrapSettings",
     R"({"RuntimeAssets": "../outside/RuntimeAssets"})", "QuorviSDK/BootstrapSettings",
     "RuntimeAssets"},
    {"ProfileListNotAList", "QuorviSDK/Assets", R"({"platformProfiles": "QuorviSDK/Profile"})",
     "QuorviSDK/Assets", "platformProfiles"},
    {"ProfileEntryNull", "QuorviSDK/Assets", R"({"platformProfiles": ["QuorviSDK/Profile", null]})",
     "QuorviSDK/Assets", "platformProfiles[1]"},
    {"ProfileEntryMissing", "QuorviSDK/Assets",
     R"({"platformProfiles": ["QuorviSDK/Profile", "QuorviSDK/Gone"]})", "QuorviSDK/Assets",
     "platformProfiles[1]"},
    {"StyleMissing", "QuorviSDK/Assets",
     R"({"platformProfiles": ["QuorviSDK/Profile"], "HeaderStyle": "QuorviSDK/Styles/Gone"})",
     "QuorviSDK/Assets", "HeaderStyle"},
    {"ProfileUnknownMember", "QuorviSDK/Profile", R"({"LoggerProvider": "Console"})",
     "QuorviSDK/Profile", "LoggerProvider"},
    {"ProfileBoolAsText", "QuorviSDK/Profile", R"({"DecompressionFallback": "yes"})",
     "QuorviSDK/Profile", "DecompressionFallback"},
    {"ProfileTextAsNumber", "QuorviSDK/Profile", R"({"WrapperScript": 1})", "QuorviSDK/Profile",
     "WrapperScript"},
};

// Adds nothing to the base; a separate fixture name binds this test to its own table, although the
// second table uses the same parameter type.
class BadBootstrapAsset : public ::testing::TestWithParam<BadAsset> {};

TEST_P(BadBootstrapAsset, ErrorNamesTheAssetAndTheField) {
    const BadAsset& bad = GetParam();
    TempResources resources;
    // First writes a complete valid chain from profile to assets to bootstrap settings. The row
    // then damages one link, so an error can come from that link alone.
    resources.Write("QuorviSDK/Profile", Profile("Android_Generic"));
    resources.Write("QuorviSDK/Assets", R"({"platformProfiles": ["QuorviSDK/Profile"]})");
    resources.Write("QuorviSDK/BootstrapSettings", R"({"RuntimeAssets": "QuorviSDK/Assets"})");
    // A null asset stands for the missing file: the bootstrap settings are taken away again
    // instead of being overwritten.
    if (bad.asset == nullptr) {
        resources.Remove("QuorviSDK/BootstrapSettings");
    } else {
        resources.Write(bad.asset, bad.text);
    }
    try {
        BootstrapSettings::Load(resources.Resources());
        // Reached only when the load succeeded. It records the failure and leaves the test, so a
        // table row that stops being an error is noticed.
        FAIL() << "loaded without an error";
    } catch (const SettingsAssetError& error) {
        // The asset and field are checked twice, as separate values for code that handles the
        // error and as parts of the message for whoever reads the log.
        EXPECT_EQ(error.Asset(), bad.failingAsset);
        EXPECT_EQ(error.Field(), bad.field);
        const std::string message = error.what();
        EXPECT_NE(message.find(bad.failingAsset), std::string::npos) << message;
        // An empty field name means that the asset as a whole failed, so there is no name to look
        // for in the message.
        if (*bad.field != '\0') {
            EXPECT_NE(message.find(bad.field), std::string::npos) << message;
        }
    }
}

// Turns the row name into the test name, so a failing case reads as ".../NotJson" and not as a row
// number.
INSTANTIATE_TEST_SUITE_P(Table, BadBootstrapAsset, ::testing::ValuesIn(kBadBootstrap),
                         [](const auto& info) { return std::string(info.param.name); });

// Only `text` and `field` are used from these rows. Values are not converted between types: "true"
// and 1 are no bools, 1.5 is no integer, and 3000000000 is above the 32-bit maximum of 2147483647.
// Null differs from leaving a field out: a missing key takes its default, while a null one is an
// error.
const BadAsset kBadRuntimeSettings[] = {
    {"BoolAsText", "", R"({"EditorLogger": "true"})", "", "EditorLogger"},
    {"BoolAsNumber", "", R"({"DebugMode": 1})", "", "DebugMode"},
    {"IntegerWithFraction", "", R"({"MobileAspectRatioX": 1.5})", "", "MobileAspectRatioX"},
    {"IntegerTooLarge", "", R"({"DesktopAspectRatioY": 3000000000})", "", "DesktopAspectRatioY"},
    {"IntegerAsText", "", R"({"MobileAspectRatioY": "16"})", "", "MobileAspectRatioY"},
    {"LanguageUnknown", "", R"({"LanguageType": "Klingon"})", "", "LanguageType"},
    {"DeviceTypeAsNumber", "", R"({"EditorDeviceType": 3})", "", "EditorDeviceType"},
    {"TagListWithNumber", "", R"({"PrefsContainerTags": ["json-data", 3]})", "",
     "PrefsContainerTags[1]"},
    {"TagListNotAList", "", R"({"PrefsContainerTags": "json-data"})", "", "PrefsContainerTags"},
    {"KeyAsNull", "", R"({"AppodealAndroidAppKey": null})", "", "AppodealAndroidAppKey"},
};

class BadRuntimeSettings : public ::testing::TestWithParam<BadAsset> {};

TEST_P(BadRuntimeSettings, ErrorNamesTheAssetAndTheField) {
    TempResources resources;
    // One asset is enough here, since these fields are checked without following references to
    // other assets.
    resources.Write(RuntimeSettings::resourcePath, GetParam().text);
    try {
        RuntimeSettings::Load(resources.Resources());
        FAIL() << "loaded without an error";
    } catch (const SettingsAssetError& error) {
        EXPECT_EQ(error.Asset(), RuntimeSettings::resourcePath);
        // For "TagListWithNumber" this is PrefsContainerTags[1], so the reader has to pass the
        // index of the bad element along with the field name.
        EXPECT_EQ(error.Field(), GetParam().field);
        const std::string message = error.what();
        EXPECT_NE(message.find("QuorviSDK/RuntimeSettings"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadRuntimeSettings, ::testing::ValuesIn(kBadRuntimeSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsErrors, MalformedFileErrorNamesTheFile) {
    TempResources resources;
    // The literal breaks off after "tru", so the text fails in the JSON parser, before any field
    // is looked at.
    resources.Write(RuntimeSettings::resourcePath, R"({"EditorLogger": tru})");
    try {
        RuntimeSettings::Load(resources.Resources());
        FAIL() << "loaded without an error";
    } catch (const SettingsAssetError& error) {
        // A parse error has to name the file with its extension, not just the resource path, so
        // the person correcting it knows what to open.
        EXPECT_NE(std::string(error.what()).find("RuntimeSettings.json"), std::string::npos)
            << error.what();
    }
}

TEST(SettingsErrors, DeeplyNestedAssetIsRefusedBeforeItIsCopied) {
    // A text table nested 50,000 deep: copying it into the table reader recursed per
    // level and overflowed the stack.
    TempResources resources;
    std::string deep;
    // Opens 50,000 objects with one member each; the line below puts 1 in the innermost and closes
    // them all, so the text is well-formed JSON and depth is its one problem.
    for (int i = 0; i < 50000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(50000, '}');
    resources.Write("QuorviSDK/SdkTexts",
                    R"({"assetType": "Localization", "Table": )" + deep + "}");
    try {
        // The callback takes a text and drops it, as this test looks at the thrown error alone.
        CoreModules::Localization::Load(resources.Resources(), "QuorviSDK/SdkTexts",
                                        [](const std::string&) {});
        FAIL() << "loaded without an error";
    } catch (const SettingsAssetError& error) {
        EXPECT_EQ(error.Asset(), "QuorviSDK/SdkTexts");
        // Checks the reason as well as the asset, since a plain parse error would also be a
        // SettingsAssetError. The limit itself is not repeated here, so changing it does not break
        // this test.
        EXPECT_NE(std::string(error.what()).find("nested deeper than"), std::string::npos)
            << error.what();
    }
}

TEST(SettingsErrors, TextsOfTheAssetAreEscapedAndCutInTheError) {
    // 1048578 bytes: an x, a line break and 1048576 more x. It needs both escaping and cutting.
    const std::string big = "x\n" + std::string(1024 * 1024, 'x');
    // The number of bytes left out, counted on the original text. With a limit of 10 it would be
    // 1048568.
    const std::string cut = std::to_string(big.size() - foundation::logValueLimit);
    // The limit applies to the bytes before escaping. The x and the line break use up two of them,
    // though the break is shown as two characters, so limit minus 2 further x follow. With a limit
    // of 10 that is 8.
    const std::string shown = "x\\n" + std::string(foundation::logValueLimit - 2, 'x');
    const struct {
        const char* name;
        std::string_view asset;
        nlohmann::json document;
        // Only the end is compared, so the rows do not depend on how the message begins. In
        // "MissingReference" the same asset name appears three times, and the escaping has to hold
        // in each, including the inner message of the failed lookup.
        std::string expected;  // the end of the error message
    } cases[] = {
        {"WrongTypeText",
         RuntimeSettings::resourcePath,
         {{"EditorLogger", big}},
         "field \"EditorLogger\": expected true or false, found the text \"" + shown + "\"… (" +
             cut + " more bytes cut)"},
        {"UnknownMember",
         RuntimeSettings::resourcePath,
         {{"LanguageType", "Kling\x1b[2Jon\r"}},
         "field \"LanguageType\": \"Kling\\x1b[2Jon\\r\" is not a member name of this "
         "enumeration"},
        {"OtherAssetType",
         RuntimeSettings::resourcePath,
         {{"assetType", big}},
         "field \"assetType\": the asset is a \"" + shown + "\"… (" + cut +
             " more bytes cut), expected a \"RuntimeSettings\""},
        {"MissingReference",
         BootstrapSettings::resourcePath,
         {{"RuntimeAssets", "QuorviSDK/Gone\n[error] forged"}},
         "field \"RuntimeAssets\": cannot load the referenced asset \"QuorviSDK/Gone\\n[error] "
         "forged\": Resource \"QuorviSDK/Gone\\n[error] forged\" not found (no "
         "QuorviSDK/Gone\\n[error] forged.json in the resources folders)."},
    };
    for (const auto& c : cases) {
        // Adds the row name to failures inside the loop, where the position in the source alone
        // would not tell the cases apart.
        SCOPED_TRACE(c.name);
        TempResources resources;
        // Dumping escapes the control characters for JSON, so the loader reads back the original
        // texts with the real line break or escape byte in them.
        resources.Write(c.asset, c.document.dump());
        try {
            // The asset path selects the loader. Both sides are compared by their characters, not
            // by address, because c.asset is a string view.
            if (c.asset == RuntimeSettings::resourcePath) {
                RuntimeSettings::Load(resources.Resources());
            } else {
                BootstrapSettings::Load(resources.Resources());
            }
            // Records the failure without leaving the function, so the remaining rows still run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const SettingsAssetError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(log_line_checks::IsSafeLogLine(message));
            // The length is tested first: for a message shorter than the expected ending, the
            // subtraction would wrap and compare would throw for a position past the end.
            EXPECT_TRUE(message.size() >= c.expected.size() &&
                        message.compare(message.size() - c.expected.size(), c.expected.size(),
                                        c.expected) == 0)
                << message.substr(0, 600);
        }
    }
}

TEST(SettingsErrors, LookupWithoutRuntimeAssetsOrProfilesFails) {
    TempResources resources;
    // An explicit null is accepted here at load time, unlike a null entry in the profile list. The
    // missing reference shows up when a profile is asked for.
    resources.Write("QuorviSDK/BootstrapSettings", R"({"RuntimeAssets": null})");
    BootstrapSettings noAssets = BootstrapSettings::Load(resources.Resources());
    try {
        noAssets.GetPlatformMapping(PlatformType::Android_Generic);
        FAIL() << "found a profile without runtime assets";
    } catch (const SettingsAssetError& error) {
        // The error names the bootstrap asset and its RuntimeAssets field, the place where the
        // reference has to be filled in.
        EXPECT_EQ(error.Asset(), "QuorviSDK/BootstrapSettings");
        EXPECT_EQ(error.Field(), "RuntimeAssets");
    }

    // Overwrites the same resources with a valid reference to runtime assets whose profile list is
    // empty. noAssets is already loaded and is not used again.
    WriteSettings(resources, {});
    BootstrapSettings noProfiles = BootstrapSettings::Load(resources.Resources());
    try {
        // An empty list has no first profile to fall back on, so the lookup throws instead of
        // returning a reference to nothing.
        noProfiles.GetActiveMapping();
        FAIL() << "found a profile in an empty list";
    } catch (const SettingsAssetError& error) {
        // The blame moves to the runtime assets, since the reference to them is good now and their
        // list is what is empty.
        EXPECT_EQ(error.Asset(), "QuorviSDK/RuntimeAssets");
        EXPECT_EQ(error.Field(), "platformProfiles");
    }
}

}  // namespace
