// The engine-backed language module: the system-language table, the three ways
// Current is found, the prefs key, and the announcement when the facade is built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/events/language_master_event.h"
#include "sdk/core/events/root_master_event.h"
#include "sdk/modules/engine/engine_language.h"
#include "sdk/modules/prefs/engine_prefs.h"
#include "tests/sdk_settings/quiet_engine.h"

namespace {

using namespace vendrik::QuorviGames;
using EngineModules::EngineLanguage;
using foundation::SystemLanguage;
using Interfaces::LanguageType;
using Interfaces::PlatformType;

// Checks how the language module finds the current language and announces it. In the editor the
// runtime settings decide. Elsewhere a saved value wins if it lies under this platform's key and
// decodes to a known language number; otherwise the system language is mapped, with English for
// whatever has no mapping. The fixture owns the engine, bus, settings, prefs and platform that the
// module is given, so they outlive it. Order matters: a prefs container reads the store when it is
// made, so a test that depends on a saved value saves first and then makes a fresh container.
class FixedPlatform final : public Interfaces::IPlatform {
  public:
    explicit FixedPlatform(PlatformType type) : type_(type) {}
    PlatformType Current() const override { return type_; }

  private:
    PlatformType type_;
};

// Keeps records in arrival order. It does not manage its own subscription, so a test must
// subscribe it and unsubscribe it before it goes out of scope.
class LanguageRecorder final
    : public CoreInterfaces::ISubscriber<CoreModules::LanguageMasterEvent> {
  public:
    void OnEvent(CoreModules::LanguageMasterEvent record) override { received.push_back(record); }
    std::vector<CoreModules::LanguageMasterEvent> received;
};

// An engine with the bus, the settings and a platform; each test makes the module
// after preparing the preference store, since the prefs container reads it once.
class EngineLanguageTest : public ::testing::Test {
  protected:
    // The flag selects editor mode for the engine, which is fixed at construction; the editor
    // fixture further down differs only in passing true.
    explicit EngineLanguageTest(bool editor = false)
        : engine(sdk_settings_test::QuietEngineOptions(editor)) {}

    // Saves the Base64 of a JSON text under `key` in the container "json-data".
    void SaveLanguage(const std::string& key, const std::string& base64OfJson) {
        // Builds the container by joining text, so neither argument may contain a quote or
        // backslash. For example, "Unknown-language-current" and "MzA=" give
        // {"Unknown-language-current": "MzA="}. Each call replaces the whole container, so earlier
        // keys do not survive.
        engine.prefs().setString("json-data", "{\"" + key + "\": \"" + base64OfJson + "\"}");
    }

    // Each call replaces the fixture's platform and destroys the previous one, so a module from an
    // earlier call should be finished with before the next. The returned module is built directly
    // in the caller's variable, without a move.
    EngineLanguage Make(PlatformType platformType = PlatformType::Unknown) {
        platform = std::make_unique<FixedPlatform>(platformType);
        return EngineLanguage(bus, prefs, *platform, settings,
                              quorvi_host::hostOf(engine).Device());
    }

    engine::Engine engine;
    CoreModules::EventAggregator bus;
    CoreModules::RuntimeSettings settings;
    // Made with the fixture, before a test body can save anything, so it holds the store as it was
    // at that point.
    EngineModules::EnginePrefs prefs{quorvi_host::hostOf(engine)};
    std::unique_ptr<FixedPlatform> platform;
};

TEST_F(EngineLanguageTest, SystemLanguageTable) {
    const EngineLanguage language = Make();
    const struct {
        SystemLanguage system;
        LanguageType expected;
    } mapped[] = {
        {SystemLanguage::English, LanguageType::English},
        {SystemLanguage::Russian, LanguageType::Russian},
        {SystemLanguage::Japanese, LanguageType::Japanese},
        {SystemLanguage::Chinese, LanguageType::Chinese},
        {SystemLanguage::Turkish, LanguageType::Turkish},
        {SystemLanguage::Hindi, LanguageType::Hindi},
        {SystemLanguage::Korean, LanguageType::Korean},
        {SystemLanguage::Portuguese, LanguageType::Portuguese},
        {SystemLanguage::Indonesian, LanguageType::Indonesian},
        {SystemLanguage::German, LanguageType::German},
        {SystemLanguage::Spanish, LanguageType::Spanish},
        {SystemLanguage::Italian, LanguageType::Italian},
        {SystemLanguage::Ukrainian, LanguageType::Ukrainian},
        {SystemLanguage::Polish, LanguageType::Polish},
        {SystemLanguage::French, LanguageType::French},
    };
    // The table is one to one by name, and these are the only system languages that keep their own
    // language; the next loop holds the rest to English.
    for (const auto& c : mapped) {
        EXPECT_EQ(language.ToLanguageType(c.system), c.expected) << engine::toString(c.system);
    }
    // Every other system language, the Chinese variants and Unknown included.
    for (int number = 0; number <= static_cast<int>(SystemLanguage::Unknown); ++number) {
        const auto system = static_cast<SystemLanguage>(number);
        bool listed = false;
        // Searches the table so the loop can skip the languages already checked above; a new
        // mapping in the module therefore needs a new row, or its language fails here.
        for (const auto& c : mapped) listed = listed || c.system == system;
        if (!listed) {
            EXPECT_EQ(language.ToLanguageType(system), LanguageType::English)
                << engine::toString(system);
        }
    }
    // The two variants are named outright because only plain Chinese maps to Chinese. The cast of
    // 500 shows that the fallback does not depend on the value being a named member.
    EXPECT_EQ(language.ToLanguageType(SystemLanguage::ChineseSimplified), LanguageType::English);
    EXPECT_EQ(language.ToLanguageType(SystemLanguage::ChineseTraditional), LanguageType::English);
    EXPECT_EQ(language.ToLanguageType(static_cast<SystemLanguage>(500)), LanguageType::English);
}

// The key is the platform member's name followed by "-language-current", so each platform keeps
// its own saved language. Each module here is a temporary that is gone before the next Make.
TEST_F(EngineLanguageTest, KeyNamesThePlatformMember) {
    EXPECT_EQ(Make().LanguageKey(), "Unknown-language-current");
    EXPECT_EQ(Make(PlatformType::Web_VKontakte).LanguageKey(), "Web_VKontakte-language-current");
}

// The module is made before the system language is set, so the first check already fails if the
// constructor stores a language.
TEST_F(EngineLanguageTest, WithoutSavedValueCurrentFollowsTheSystemLanguage) {
    const EngineLanguage language = Make();
    engine.app().systemLanguage = SystemLanguage::Russian;
    EXPECT_EQ(language.Current(), LanguageType::Russian);
    // Computed afresh on every read.
    engine.app().systemLanguage = SystemLanguage::ChineseTraditional;
    EXPECT_EQ(language.Current(), LanguageType::English);
    engine.app().systemLanguage = SystemLanguage::Chinese;
    EXPECT_EQ(language.Current(), LanguageType::Chinese);
}

TEST_F(EngineLanguageTest, SystemLanguageComesFromTheLocale) {
    // The engine reads the locale when it starts; these are its own readings.
    EXPECT_EQ(engine::systemLanguageFromLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
    // A bare zh_CN locale becomes the simplified variant, which has no mapping of its own; that is
    // why Current answers English for it at the end of this test.
    EXPECT_EQ(engine::systemLanguageFromLocale("zh_CN"), SystemLanguage::ChineseSimplified);
    const EngineLanguage language = Make();
    engine.app().systemLanguage = engine::systemLanguageFromLocale("ru_RU.UTF-8");
    EXPECT_EQ(language.Current(), LanguageType::Russian);
    engine.app().systemLanguage = engine::systemLanguageFromLocale("zh_CN");
    EXPECT_EQ(language.Current(), LanguageType::English);
}

// A saved language is read under this platform's key only, and only when it can be
// read; otherwise Current follows the system language.
TEST_F(EngineLanguageTest, SavedLanguageWinsOverTheSystemLanguageWhenItIsThisPlatformsAndReadable) {
    // Each row gives a key, a saved value and a system language that differs from the saved one.
    // "MzA=" is the Base64 of 30, so Russian can only have come from the store, and German or
    // Polish only from the system.
    const struct {
        const char* name;
        const char* key;
        const char* base64;
        SystemLanguage system;
        LanguageType expected;
    } cases[] = {
        {"saved language wins", "Unknown-language-current", "MzA=", SystemLanguage::German,
         LanguageType::Russian},  // 30: Russian
        {"another platform's key is not seen", "Web_VKontakte-language-current",
         "MzA=", SystemLanguage::German, LanguageType::German},
        {"unreadable saved value", "Unknown-language-current", "not base64!",
         SystemLanguage::Polish, LanguageType::Polish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saving replaces the container left by the previous row, so in the second row the store
        // holds only the other platform's key and the first row's value is gone.
        SaveLanguage(c.key, c.base64);
        // The prefs container reads the store once, when it is made.
        EngineModules::EnginePrefs freshPrefs(quorvi_host::hostOf(engine));
        // The module is put together by hand because Make would pass the fixture's prefs, which
        // were read before this row was saved.
        platform = std::make_unique<FixedPlatform>(PlatformType::Unknown);
        const EngineLanguage language(bus, freshPrefs, *platform, settings,
                                      quorvi_host::hostOf(engine).Device());
        engine.app().systemLanguage = c.system;
        EXPECT_EQ(language.Current(), c.expected);
    }
}

// These values decode as numbers but name no language. Current must not cast them blindly: it logs
// one warning and falls back to the system language.
TEST_F(EngineLanguageTest, SavedNumberOfNoLanguageFallsBackToTheSystemLanguage) {
    // The json column is the plain text of the base64 column and is looked for again in the
    // warning. 4294967326 is 2^32 + 30 and 18446744073709551615 is 2^64 - 1, so a narrowing cast
    // would turn them into 30 and -1.
    const struct {
        const char* json;
        const char* base64;
    } cases[] = {
        {"9999", "OTk5OQ=="},
        {"-1", "LTE="},
        {"4294967326", "NDI5NDk2NzMyNg=="},  // 30 (Russian) when cut to 32 bits
        {"18446744073709551615", "MTg0NDY3NDQwNzM3MDk1NTE2MTU="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        SaveLanguage("Unknown-language-current", c.base64);
        EngineModules::EnginePrefs freshPrefs(quorvi_host::hostOf(engine));
        platform = std::make_unique<FixedPlatform>(PlatformType::Unknown);
        const EngineLanguage language(bus, freshPrefs, *platform, settings,
                                      quorvi_host::hostOf(engine).Device());
        engine.app().systemLanguage = SystemLanguage::Polish;
        // Taken right before the read, so that since(before) returns only the lines logged by this
        // one call to Current.
        const std::size_t before = engine.log().counter();
        EXPECT_EQ(language.Current(), LanguageType::Polish);
        const std::vector<engine::LogLine> lines = engine.log().since(before);
        // Exactly one warning per read is expected; the ASSERT also keeps the lines[0] checks from
        // indexing an empty vector.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].severity, engine::LogSeverity::Warning);
        EXPECT_NE(
            lines[0].text.find(std::string(c.json) + " is not the number of a system language"),
            std::string::npos)
            << lines[0].text;
        // The range check sits in the JSON conversion itself, which throws; Current is what turns
        // the failure into a warning and a fallback.
        EXPECT_THROW(nlohmann::json::parse(c.json).get<SystemLanguage>(), std::invalid_argument);
    }
    // The last member's number is still a language.
    EXPECT_EQ(nlohmann::json(static_cast<int>(SystemLanguage::Unknown)).get<SystemLanguage>(),
              SystemLanguage::Unknown);
}

TEST_F(EngineLanguageTest, ConstructorSuccessAnnouncesTheLanguageOnce) {
    const EngineLanguage language = Make();
    // Set after the module is built and before the event is published, so Japanese in the record
    // shows that the language is worked out at the time of the announcement.
    engine.app().systemLanguage = SystemLanguage::Japanese;
    LanguageRecorder recorder;
    bus.Subscribe<CoreModules::LanguageMasterEvent>(recorder);

    // Neither record may trigger the announcement: the first has the right source but the wrong
    // type, the second the right type but another source. Both parts have to match.
    bus.Publish(CoreModules::RootMasterEvent(CoreInterfaces::EventSource::Constructor,
                                             CoreInterfaces::EventType::Begin));
    bus.Publish(CoreModules::RootMasterEvent(CoreInterfaces::EventSource::Interstitial,
                                             CoreInterfaces::EventType::Success));
    EXPECT_TRUE(recorder.received.empty());

    bus.Publish(CoreModules::RootMasterEvent::constructorSuccess);
    ASSERT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0].languageType, LanguageType::Japanese);
    // The recorder is a local and dies before the fixture's bus, so it has to be removed by hand
    // to leave no dangling subscriber.
    bus.Unsubscribe<CoreModules::LanguageMasterEvent>(recorder);
}

// The recorder is subscribed before the module is made and destroyed, so an announcement by a
// module still listening would be recorded.
TEST_F(EngineLanguageTest, DestroyedModuleNoLongerListens) {
    LanguageRecorder recorder;
    bus.Subscribe<CoreModules::LanguageMasterEvent>(recorder);
    { const EngineLanguage language = Make(); }
    bus.Publish(CoreModules::RootMasterEvent::constructorSuccess);
    EXPECT_TRUE(recorder.received.empty());
    bus.Unsubscribe<CoreModules::LanguageMasterEvent>(recorder);
}

class EngineLanguageInEditor : public EngineLanguageTest {
  protected:
    // Passing true makes the base fixture start its engine in editor mode, the case in which the
    // module consults the settings.
    EngineLanguageInEditor() : EngineLanguageTest(true) {}
};

TEST_F(EngineLanguageInEditor, SettingsLanguageWinsOverSavedAndSystem) {
    SaveLanguage("Unknown-language-current", "MzA=");
    // Korean differs from the German set as the system language below, so the result can only come
    // from the settings.
    settings.SetLanguageType(LanguageType::Korean);
    const EngineLanguage language = Make();
    engine.app().systemLanguage = SystemLanguage::German;
    EXPECT_EQ(language.Current(), LanguageType::Korean);
}

}  // namespace
