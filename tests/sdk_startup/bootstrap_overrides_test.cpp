// Start-up's Android overrides: the bootstrap settings' advert and events-reporter
// providers replace the profile's, converted by member name.

#include <gtest/gtest.h>

#include <ostream>

#include "sdk/bootstrap/bootstrap.h"
#include "sdk/bootstrap/bootstrap_settings.h"
#include "sdk/bootstrap/platform_mapping.h"
#include "tests/support/printed_param_name.h"

namespace startup_test {
namespace {

using namespace vendrik::QuorviGames;
using CoreInterfaces::AdsProvider;
using CoreInterfaces::AndroidAdsProvider;
using CoreInterfaces::AndroidEventsReporterProvider;
using CoreInterfaces::EventsReporterProvider;

// One row covers both overrides at once. The advert part names the profile's value, the Android
// value and the result; the reporter part has no profile value because the test starts every row
// from Firebase.
struct OverrideCase {
    AdsProvider profileAds;
    AndroidAdsProvider androidAds;
    AdsProvider expectedAds;
    AndroidEventsReporterProvider androidReporter;
    EventsReporterProvider expectedReporter;
};

// Includes the profile's advert provider, so two rows that apply the same override to different
// profiles can be told apart in the output.
void PrintTo(const OverrideCase& c, std::ostream* os) {
    *os << "Android ads " << ToString(c.androidAds) << " over " << ToString(c.profileAds)
        << ", reporter " << ToString(c.androidReporter);
}

class AndroidOverrideTest : public testing::TestWithParam<OverrideCase> {};

TEST_P(AndroidOverrideTest, ReplacesTheProfileValueByMemberName) {
    const OverrideCase& c = GetParam();
    CoreModules::PlatformMapping::Fields fields;
    fields.AdsProvider = c.profileAds;
    // A fixed starting value that differs from what most rows expect, so in those rows an override
    // that was skipped would leave Firebase behind and fail.
    fields.EventsReporterProvider = EventsReporterProvider::Firebase;
    CoreModules::PlatformMapping mapping(fields);
    // Default-constructed and filled through setters, so the test needs no asset and no engine.
    CoreModules::BootstrapSettings settings;
    settings.SetAndroidAdsProvider(c.androidAds);
    settings.SetAndroidEventsReporterProvider(c.androidReporter);

    // Changes the mapping in place. This is the same static step that start-up uses, called here
    // without building the facade, so any number of rows can run in one process.
    FactoryModules::Bootstrap::ApplyAndroidOverrides(settings, mapping);

    EXPECT_EQ(mapping.AdsProvider(), c.expectedAds);
    EXPECT_EQ(mapping.EventsReporterProvider(), c.expectedReporter);
}

// In each row the expected provider carries the same member name as the Android one: CAS over Poki
// gives AdsProvider::CAS. The two enums are separate types, so matching by name keeps the result
// right even if their numeric values differ. None counts as a value to apply, not as "leave the
// profile alone".
INSTANTIATE_TEST_SUITE_P(
    AllAndroidMembers, AndroidOverrideTest,
    testing::Values(
        // None replaces a configured network too.
        OverrideCase{AdsProvider::Appodeal, AndroidAdsProvider::None, AdsProvider::None,
                     AndroidEventsReporterProvider::None, EventsReporterProvider::None},
        OverrideCase{AdsProvider::None, AndroidAdsProvider::AdMob, AdsProvider::AdMob,
                     AndroidEventsReporterProvider::GameAnalytics,
                     EventsReporterProvider::GameAnalytics},
        OverrideCase{AdsProvider::None, AndroidAdsProvider::Appodeal, AdsProvider::Appodeal,
                     AndroidEventsReporterProvider::Adjust, EventsReporterProvider::Adjust},
        OverrideCase{AdsProvider::Poki, AndroidAdsProvider::CAS, AdsProvider::CAS,
                     AndroidEventsReporterProvider::Firebase, EventsReporterProvider::Firebase},
        OverrideCase{AdsProvider::None, AndroidAdsProvider::IronSource, AdsProvider::IronSource,
                     AndroidEventsReporterProvider::None, EventsReporterProvider::None}),
    test_support::PrintedParamName());

}  // namespace
}  // namespace startup_test
