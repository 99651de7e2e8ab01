// The SDK's prefs containers: decoding the preference store entry "json-data" (a JSON
// object of Base64 of UTF-8 JSON texts), and what an absent, empty or unreadable entry
// or value gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "sdk/modules/engine/system_language_json.h"
#include "sdk/modules/prefs/dictionary_extensions.h"
#include "sdk/modules/prefs/engine_prefs.h"
#include "sdk/modules/prefs/serialization_tools.h"
#include "tests/sdk_settings/log_capture.h"
#include "tests/support/log_line_checks.h"

namespace {

using namespace vendrik::QuorviGames;
using CommonModules::DictionaryExtensions;
using CommonModules::PrefsDictionary;
using CommonModules::SerializationTools;
using EngineModules::EnginePrefs;
using sdk_settings_test::QuietLog;

// Follows a stored preference text to a typed value: Base64 and JSON decoding come first, then
// text lookup in a parsed dictionary, and last reads through EnginePrefs over an in-memory
// preference store. A store test writes the entry, builds EnginePrefs on the store's host adapter
// and then reads. The log is shared by the store and the prefs module, so its line count tells a
// quiet default from a reported one. An entry has to be written before its container is first
// read, since that reading is kept.
constexpr const char* kLanguageKey = "Unknown-language-current";

// Gives an empty text for zero or fewer times. Repeating whole four-digit Base64 groups keeps the
// result decodable: "W1tb" is "[[[" and "XV1d" is "]]]", so the groups join without padding.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(DecodeBase64, StandardAlphabetWithPadding) {
    // Both columns are C strings, so an expected value cannot contain a zero byte. Lengths of one,
    // two and three bytes give two, one and no padding signs, and the longer texts repeat that
    // cycle after a full group.
    const struct {
        const char* text;
        const char* bytes;
    } valid[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        {"MzA=", "30"},                   // the number of Russian
        {"IlJ1c3NpYW4i", "\"Russian\""},  // its member name as JSON
        {"ItCf0YDQuNCy0LXRgiI=", "\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\""},
        {"+/+/", "\xFB\xFF\xBF"},  // the last two digits
    };
    for (const auto& c : valid) {
        const std::optional<std::string> decoded = SerializationTools::DecodeBase64(c.text);
        // Stops before the dereference below, which would be undefined on an empty optional.
        ASSERT_TRUE(decoded.has_value()) << c.text;
        EXPECT_EQ(*decoded, c.bytes) << c.text;
    }
    const char* invalid[] = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Z===",      // too much padding
        "====",      // padding only
        "Zg=a",      // data after padding
        "Zg==Zm8=",  // padding before the last group
        "Zm9v!A==",  // outside the alphabet
        "Zm9-",      // the URL-safe alphabet is not the standard one
        "Zm9 v",     // white space
    };
    // Malformed text has to give no value at all. A decoder that returned the bytes read before
    // the error, such as "f" for "Zg==Zm8=", would fail here.
    for (const char* text : invalid) {
        EXPECT_FALSE(SerializationTools::DecodeBase64(text).has_value()) << text;
    }
}

TEST(DecodeJson, FallbackForAbsentNullAndUnreadableText) {
    QuietLog log;
    // Not valid and logged are separate outcomes: an empty text and null fall back quietly, while
    // a list or broken JSON falls back with a log line.
    const struct {
        const char* json;
        bool valid;
        bool logs;
    } cases[] = {
        {"", false, false},          {"null", false, false},
        {"{}", true, false},         {R"({"a": "Zg=="})", true, false},
        {"[1, 2]", false, true},  // not a map
        {"{ not json", false, true},
    };
    for (const auto& c : cases) {
        // The log is shared by the cases, so the count is taken as a difference from this point.
        const std::size_t before = log.counter();
        EXPECT_EQ(SerializationTools::IsValidJSON<PrefsDictionary>(c.json, log), c.valid) << c.json;
        const PrefsDictionary decoded =
            SerializationTools::DecodeJSON<PrefsDictionary>(c.json, log);
        // The valid "{}" also decodes to an empty dictionary, so emptiness is demanded for the
        // fallback cases and proves nothing for the valid ones.
        if (!c.valid) {
            EXPECT_TRUE(decoded.empty()) << c.json;
        }
        // One line for each of the two calls, or none.
        EXPECT_EQ(log.counter() - before, c.logs ? 2u : 0u) << c.json;
    }
    // Numbers: the zero value counts as the default, so it is not valid.
    EXPECT_FALSE(SerializationTools::IsValidJSON<int>("0", log));
    // 7 differs from the default int value 0 and therefore counts as valid, where "0" above does
    // not.
    EXPECT_TRUE(SerializationTools::IsValidJSON<int>("7", log));
    EXPECT_EQ(SerializationTools::DecodeJSON<int>("7", log), 7);
    EXPECT_EQ(SerializationTools::DecodeJSON<std::vector<std::string>>("null", log),
              std::vector<std::string>{});
}

TEST(DecodeJson, LogLineNamesTheParserError) {
    QuietLog log;
    // The returned bool is ignored here, because this test is about the text and severity of the
    // line that the failed parse writes.
    SerializationTools::IsValidJSON<PrefsDictionary>("not json", log);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, engine::LogSeverity::Info);
    const std::string& text = lines[0].text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("IsValidJSON catched an exception: ", 0), 0u) << text;
    EXPECT_NE(text.find("parse_error"), std::string::npos) << text;
    const std::string ending = " fallback for default.";
    // Keeps the subtraction below from wrapping around on a line shorter than the ending.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(DictionaryGetString, TextFormOfTheValue) {
    // The nested braces make a JSON object with member "a", not a list. The four members cover a
    // text, null, a number and an object.
    const PrefsDictionary dictionary{
        {"text", "Zg=="}, {"null", nullptr}, {"number", 30}, {"object", {{"a", 1}}}};
    // A text comes back without JSON quotes, while the object further down comes back as compact
    // JSON. Null gives an empty text, which differs from a missing key: only the latter gives the
    // caller's default "d".
    EXPECT_EQ(DictionaryExtensions::GetString(dictionary, "text", "d"), "Zg==");
    EXPECT_EQ(DictionaryExtensions::GetString(dictionary, "null", "d"), "");
    EXPECT_EQ(DictionaryExtensions::GetString(dictionary, "number", "d"), "30");
    EXPECT_EQ(DictionaryExtensions::GetString(dictionary, "object", "d"), R"({"a":1})");
    EXPECT_EQ(DictionaryExtensions::GetString(dictionary, "missing", "d"), "d");
}

// A preference store, its log and the prefs module over them.
class PrefsContainers : public ::testing::Test {
  protected:
    // The three members depend on each other in this order: the store is built on the log and the
    // host adapter on the store. Members are constructed in declaration order and destroyed in
    // reverse, so moving one up would pass on an object that does not exist yet.
    QuietLog log;
    engine::PreferenceStore store{log};
    quorvi_host::EnginePreferences hostStore{store};

    // The lines the module wrote (the store itself writes none in memory).
    std::vector<engine::LogLine> Lines() const { return log.Lines(); }
};

TEST_F(PrefsContainers, EmptyContainersGiveTheDefault) {
    const struct {
        const char* name;
        std::optional<std::string> entry;  // nothing: no entry at all
        std::size_t logLines;
    } cases[] = {
        {"NoEntry", std::nullopt, 0},
        {"EmptyEntry", "", 0},
        {"EmptyObject", "{}", 0},
        {"JsonNull", "null", 0},
        {"NotJson", "this is not json", 1},
        // Copying or printing a value this deep would overflow the stack.
        {"NestedTooDeep", std::string(100000, '[') + std::string(100000, ']'), 1},
        {"MemberNestedTooDeep",
         R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}", 1},
    };
    for (const auto& c : cases) {
        // Each case gets its own log and store, so the line count below belongs to that case alone
        // and no entry carries over from the one before.
        QuietLog caseLog;
        engine::PreferenceStore caseStore(caseLog);
        // With no value the entry is never written, which keeps "NoEntry" apart from "EmptyEntry",
        // where an empty text is stored.
        if (c.entry) caseStore.setString("json-data", *c.entry);
        const quorvi_host::EnginePreferences caseHostStore(caseStore);
        EnginePrefs prefs(caseHostStore, caseLog);
        // Four reads of the same container follow, yet an unreadable entry may add one line in
        // total. The failed reading must be remembered as an empty container, not repeated per
        // call.
        EXPECT_FALSE(prefs.HasKey(kLanguageKey)) << c.name;
        EXPECT_FALSE(prefs.HasKey("")) << c.name;
        // 17 is neither zero nor another natural default of int, so getting it back shows that the
        // caller's value was used.
        EXPECT_EQ(prefs.GetObject<int>(kLanguageKey, 17), 17) << c.name;
        EXPECT_EQ(prefs.GetObject<std::string>("anything", "d"), "d") << c.name;
        const auto lines = caseLog.Lines();
        ASSERT_EQ(lines.size(), c.logLines) << c.name;
        if (c.logLines == 1) {
            EXPECT_EQ(lines[0].text.rfind("IsValidJSON catched an exception: ", 0), 0u);
        }
    }
}

TEST_F(PrefsContainers, EntryOfAnotherTypeCountsAsAbsent) {
    // Stores a number under the name where a text is looked up. The log must stay empty, so this
    // is treated like a missing entry and not like unreadable JSON.
    store.setInt("json-data", 5);
    EnginePrefs prefs(hostStore, log);
    EXPECT_FALSE(prefs.HasKey(kLanguageKey));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PrefsContainers, Base64MemberDecodesToTheSavedLanguage) {
    // 30 is Russian in the engine's system-language numbering; a member name works too.
    store.setString("json-data",
                    R"({"Unknown-language-current": "MzA=", "other": "IlJ1c3NpYW4i"})");
    EnginePrefs prefs(hostStore, log);
    ASSERT_TRUE(prefs.HasKey(kLanguageKey));
    // "MzA=" decodes to 30 and "IlJ1c3NpYW4i" to "Russian" with its quotes. Both forms have to
    // reach the same enumeration value, and the first can also be read as a plain int.
    EXPECT_EQ(prefs.GetObject(kLanguageKey, foundation::SystemLanguage::English),
              foundation::SystemLanguage::Russian);
    EXPECT_EQ(prefs.GetObject("other", foundation::SystemLanguage::English),
              foundation::SystemLanguage::Russian);
    EXPECT_EQ(prefs.GetObject<int>(kLanguageKey, 0), 30);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PrefsContainers, UnreadableValueGivesTheDefaultAndOneWarning) {
    // The cases fail at different stages: Base64 decoding, parsing the inner JSON, or converting
    // it to the enumeration. The last one decodes well, since 201 groups of three brackets give
    // 603 nested lists, and is refused for its depth.
    const struct {
        const char* name;
        std::string member;  // the JSON of the member under the key
    } cases[] = {
        {"InvalidBase64", R"("MzA")"},
        {"NotBase64Text", R"("%%%%")"},
        {"InnerTextNotJson", R"("UnVzc2lhbg==")"},       // Russian, without quotes
        {"InnerJsonOfWrongType", R"("e30=")"},           // {}
        {"InnerNameNotALanguage", R"("IktsaW5nb24i")"},  // "Klingon"
        {"InnerTextNotUtf8", R"("Iv8i")"},               // a quote, byte 0xFF, a quote
        {"MemberNotAText", "30"},                        // its text form "30" is not Base64
        {"InnerJsonNestedTooDeep", "\"W1tb" + Repeat("W1tb", 200) + Repeat("XV1d", 201) + "\""},
    };
    for (const auto& c : cases) {
        QuietLog caseLog;
        engine::PreferenceStore caseStore(caseLog);
        caseStore.setString("json-data",
                            std::string(R"({"Unknown-language-current": )") + c.member + "}");
        const quorvi_host::EnginePreferences caseHostStore(caseStore);
        EnginePrefs prefs(caseHostStore, caseLog);
        // HasKey reports that the member is present, not that it can be read, so it is true even
        // where the read below falls back.
        EXPECT_TRUE(prefs.HasKey(kLanguageKey)) << c.name;
        // Starts at a value other than the expected German, so a read that threw and assigned
        // nothing would not pass unnoticed.
        foundation::SystemLanguage read = foundation::SystemLanguage::Unknown;
        EXPECT_NO_THROW(read = prefs.GetObject(kLanguageKey, foundation::SystemLanguage::German))
            << c.name;
        EXPECT_EQ(read, foundation::SystemLanguage::German) << c.name;
        const auto lines = caseLog.Lines();
        // HasKey and GetObject have both run by now, and together they may leave one line.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].severity, engine::LogSeverity::Warning) << c.name;
        EXPECT_NE(lines[0].text.find(kLanguageKey), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("json-data"), std::string::npos) << lines[0].text;
    }
}

TEST_F(PrefsContainers, SavedNumberTheTypeCannotHoldGivesTheDefaultAndOneWarning) {
    // The Base64 of each JSON text, read as the number type of the case.
    store.setString("json-data", nlohmann::json{{"1e300", "MWUzMDA="},
                                                {"-1e300", "LTFlMzAw"},
                                                {"4294967326", "NDI5NDk2NzMyNg=="},
                                                {"2147483648", "MjE0NzQ4MzY0OA=="},
                                                {"1e39", "MWUzOQ=="},
                                                {"-1", "LTE="},
                                                {"2147483647", "MjE0NzQ4MzY0Nw=="},
                                                {"2.5", "Mi41"}}
                                     .dump());
    EnginePrefs prefs(hostStore, log);
    // The type to read is a template argument and cannot be a table column, so each row wraps its
    // typed read in a function. Examples: 4294967326 is 2^32 + 30 and would wrap to 30 in a 32-bit
    // int, 2147483648 is one above the int maximum, and 1e39 exceeds the float range.
    const struct {
        const char* key;
        const char* shown;  // the number as the warning shows it
        std::function<bool()> readsTheDefault;
    } unreadable[] = {
        {"1e300", "1e+300", [&] { return prefs.GetObject<int>("1e300", 7) == 7; }},
        {"-1e300", "-1e+300", [&] { return prefs.GetObject<std::int64_t>("-1e300", 7) == 7; }},
        {"4294967326", "4294967326", [&] { return prefs.GetObject<int>("4294967326", 7) == 7; }},
        {"2147483648", "2147483648", [&] { return prefs.GetObject<int>("2147483648", 7) == 7; }},
        {"1e39", "1e+39", [&] { return prefs.GetObject<float>("1e39", 7.0f) == 7.0f; }},
        {"-1", "-1", [&] { return prefs.GetObject<unsigned>("-1", 7u) == 7u; }},
    };
    for (const auto& c : unreadable) {
        const std::size_t before = log.counter();
        EXPECT_TRUE(c.readsTheDefault()) << c.key;
        const std::vector<engine::LogLine> lines = log.Lines();
        // The log keeps the lines of earlier cases, so one new line means one more than before,
        // and the newest is at the back.
        ASSERT_EQ(lines.size(), before + 1) << c.key;
        EXPECT_EQ(lines.back().severity, engine::LogSeverity::Warning);
        // The opening bracket ties the match to the whole number: a warning about -1e+300 would
        // not satisfy a search for "(1e+300".
        EXPECT_NE(lines.back().text.find(std::string("(") + c.shown +
                                         " is outside the range of the number type read)"),
                  std::string::npos)
            << lines.back().text;
    }
    // Numbers the type holds are read as before, a fraction cut to its whole part.
    EXPECT_EQ(prefs.GetObject<int>("2147483647", 7), 2147483647);
    // The same stored text was refused as an int above; the range check depends on the type asked
    // for, not on the stored number.
    EXPECT_EQ(prefs.GetObject<std::int64_t>("4294967326", 7), 4294967326);
    EXPECT_EQ(prefs.GetObject<double>("1e300", 7.0), 1e300);
    EXPECT_EQ(prefs.GetObject<int>("2.5", 7), 2);
    EXPECT_EQ(prefs.GetObject<float>("2.5", 7.0f), 2.5f);

    // The decoding of the SDK's own values reads them the same way (one info line each).
    const std::size_t before = log.counter();
    // These calls take plain JSON without Base64 and have no caller default, so they fall back to
    // the zero value of the type.
    EXPECT_EQ(SerializationTools::DecodeJSON<int>("1e300", log), 0);
    EXPECT_FALSE(SerializationTools::IsValidJSON<int>("4294967326", log));
    EXPECT_EQ(SerializationTools::DecodeJSON<float>("1e39", log), 0.0f);
    EXPECT_EQ(log.counter() - before, 3u);
    EXPECT_EQ(SerializationTools::DecodeJSON<int>("2147483647", log), 2147483647);
}

TEST_F(PrefsContainers, KeyAndContainerInTheWarningAreEscaped) {
    // Written as it is, the line break would start a second log line that looks like an error. The
    // key carries a terminal escape sequence and 5000 further characters, which tests the length
    // as well.
    const std::string container = "tag\n[error] forged";
    const std::string key = "key\x1b[2J" + std::string(5000, 'k');
    // Dumping through the JSON library escapes the control characters, so the parsed member name
    // equals key again. "%%%%" is not Base64 and forces the warning.
    store.setString(container, nlohmann::json{{key, "%%%%"}}.dump());
    EnginePrefs prefs(hostStore, log);
    EXPECT_EQ(prefs[container].GetObject<int>(key, 7), 7);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(log_line_checks::IsSafeLogLine(lines[0].text));
    // The doubled backslash in the source stands for one in the log: the escape byte must appear
    // as the four visible characters \x1b.
    EXPECT_NE(lines[0].text.find("\"key\\x1b[2Jkkk"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(" in \"tag\\n[error] forged\" cannot be read"), std::string::npos)
        << lines[0].text;
}

TEST_F(PrefsContainers, EntryIsReadOnceAndContainersAreReused) {
    store.setString("json-data", R"({"a": "MQ=="})");
    store.setString("other", R"({"b": "Mg=="})");
    EnginePrefs prefs(hostStore, log);
    // This first read parses and keeps the container: "MQ==" decodes to 1.
    EXPECT_EQ(prefs.GetObject("a", 0), 1);

    // "OQ==" decodes to 9 and "c" is new, so a second reading of the entry would show in both
    // checks below.
    store.setString("json-data", R"({"a": "OQ==", "c": "Mw=="})");
    EXPECT_EQ(prefs.GetObject("a", 0), 1);  // still the first reading
    EXPECT_FALSE(prefs.HasKey("c"));
    // Equal addresses show that the index operator returns the stored container and not a fresh
    // one per call.
    EXPECT_EQ(&prefs["json-data"], &prefs["json-data"]);

    // Another container is read on first use, so it sees the store as it is then.
    store.setString("other", R"({"b": "NA=="})");
    // "Mg==" was 2 when prefs was constructed and "NA==" is 4 now. Getting 4 shows that
    // construction did not read this container.
    EXPECT_EQ(prefs["other"].GetObject("b", 0), 4);
    EXPECT_FALSE(prefs["other"].HasKey("a"));
    // Loading a second container must leave the first one's values in place.
    EXPECT_EQ(prefs["json-data"].GetObject("a", 0), 1);
}

}  // namespace
