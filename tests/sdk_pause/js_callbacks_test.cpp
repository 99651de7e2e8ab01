// The web page's callbacks, delivered as the engine delivers them: named messages to
// the scene object "JSCallbacks".

#include "sdk/ads/web/js_callbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/log_text.h"
#include "kits/quorvi_host/engine_host.h"
#include "pause_fixture.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/core/events/prefs_platform_event.h"
#include "sdk/core/events/socials_platform_event.h"
#include "sdk/modules/pause/default_pause_template.h"
#include "tests/support/log_line_checks.h"

namespace sdk_pause_tests {
namespace {

using vendrik::QuorviGames::CoreInterfaces::EventSource;
using vendrik::QuorviGames::CoreInterfaces::EventType;
using vendrik::QuorviGames::CoreInterfaces::ToString;
using vendrik::QuorviGames::CoreModules::AdsPlatformEvent;
using vendrik::QuorviGames::CoreModules::DefaultPauseTemplate;
using vendrik::QuorviGames::CoreModules::JSCallbacks;
using vendrik::QuorviGames::CoreModules::PauseSharedEvent;
using vendrik::QuorviGames::CoreModules::PrefsPlatformEvent;
using vendrik::QuorviGames::CoreModules::SocialsPlatformEvent;

// Every record the bridge can publish, written as one line each, in order.
class Published final
    : public vendrik::QuorviGames::CoreInterfaces::ISubscriber<PauseSharedEvent>,
      public vendrik::QuorviGames::CoreInterfaces::ISubscriber<AdsPlatformEvent>,
      public vendrik::QuorviGames::CoreInterfaces::ISubscriber<PrefsPlatformEvent>,
      public vendrik::QuorviGames::CoreInterfaces::ISubscriber<SocialsPlatformEvent> {
  public:
    // Registers this one object for four record types, so all of them append to the same vector
    // and their relative order is kept. The bus must outlive this object, because the destructor
    // uses the stored reference.
    explicit Published(vendrik::QuorviGames::CoreInterfaces::IEventAggregator& bus) : bus_(bus) {
        bus_.Subscribe<PauseSharedEvent>(*this);
        bus_.Subscribe<AdsPlatformEvent>(*this);
        bus_.Subscribe<PrefsPlatformEvent>(*this);
        bus_.Subscribe<SocialsPlatformEvent>(*this);
    }
    // The subscriptions are tied to this object's address. A copy would not be subscribed, yet its
    // destructor would still unsubscribe.
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;
    // Undoes each subscription made in the constructor. A type added there needs its counterpart
    // here, or the bus could go on delivering to a destroyed object.
    ~Published() override {
        bus_.Unsubscribe<PauseSharedEvent>(*this);
        bus_.Unsubscribe<AdsPlatformEvent>(*this);
        bus_.Unsubscribe<PrefsPlatformEvent>(*this);
        bus_.Unsubscribe<SocialsPlatformEvent>(*this);
    }

    void OnEvent(PauseSharedEvent e) override {
        lines.push_back("Pause " + ToString(e.eventSource) + (e.pauseValue ? " True" : " False"));
    }
    void OnEvent(AdsPlatformEvent e) override { lines.push_back(Pair("Ads", e)); }
    void OnEvent(PrefsPlatformEvent e) override { lines.push_back(Pair("Prefs", e)); }
    void OnEvent(SocialsPlatformEvent e) override {
        // An absent value prints " no value" and a present one prints " value=" plus its text, so
        // a present but empty string would still read differently from none.
        lines.push_back(Pair("Socials", e) +
                        (e.eventValue ? " value=" + *e.eventValue : std::string(" no value")));
    }

    std::vector<std::string> lines;

  private:
    // Works for any record with eventSource and eventType, and gives for example "Ads Rewarded
    // Success". The expected strings in kValues depend on this exact spacing.
    template <class Record>
    static std::string Pair(const char* family, const Record& e) {
        return std::string(family) + " " + ToString(e.eventSource) + " " + ToString(e.eventType);
    }
    vendrik::QuorviGames::CoreInterfaces::IEventAggregator& bus_;
};

class WebBridge : public PauseFixture {
  protected:
    void SetUp() override {
        // The test holds the only owning pointer to the component, and callbacks is a plain view
        // of it for direct calls. Tests use that view when they need to see an exception, since
        // Send reports only a bool.
        owned = JSCallbacks::CreatePersistent(quorvi_host::hostOf(engine).WebBridge(), bus);
        callbacks = owned.get();
    }

    // Addresses the receiver by its object name, as the page does. A handler that throws shows up
    // here as false, not as an exception.
    bool Send(const std::string& method, const std::string& value) {
        return engine.sendMessage(JSCallbacks::objectName, method, value);
    }

    // Declared before owned, so it is destroyed after the component and is still listening while
    // that goes away.
    Published published{bus};
    std::unique_ptr<JSCallbacks> owned;
    JSCallbacks* callbacks = nullptr;
};

struct ValueCase {
    const char* method;
    const char* value;
    // Exactly one line in the format written by Published.
    const char* publishes;
};

// The score table rows mark the edge of the empty check: "" becomes Error with no value, but a
// single space is a Success carrying that space. OnScoreTableError drops whatever argument it
// gets.
const std::vector<ValueCase> kValues = {
    {"OnWebDocumentPause", "True", "Pause WebDocumentPause True"},
    {"OnWebDocumentPause", "False", "Pause WebDocumentPause False"},
    {"OnExternalPause", "True", "Pause ExternalPause True"},
    {"OnExternalPause", "False", "Pause ExternalPause False"},
    {"OnInterstitialEvent", "Begin", "Ads Interstitial Begin"},
    {"OnInterstitialEvent", "Close", "Ads Interstitial Close"},
    {"OnInterstitialEvent", "Error", "Ads Interstitial Error"},
    {"OnRewardedEvent", "Begin", "Ads Rewarded Begin"},
    {"OnRewardedEvent", "Success", "Ads Rewarded Success"},
    {"OnRewardedEvent", "Close", "Ads Rewarded Close"},
    {"OnRewardedEvent", "Error", "Ads Rewarded Error"},
    {"OnResolveSaves", "Success", "Prefs ResolvePrefs Success"},
    {"OnResolveSaves", "Error", "Prefs ResolvePrefs Error"},
    {"OnWriteSaves", "Success", "Prefs WritePrefs Success"},
    {"OnWriteSaves", "Error", "Prefs WritePrefs Error"},
    {"OnResolveScoreTable", "", "Socials ScoreTable Error no value"},
    {"OnResolveScoreTable", R"({"entries":[{"rank":1,"score":500}]})",
     R"(Socials ScoreTable Success value={"entries":[{"rank":1,"score":500}]})"},
    {"OnResolveScoreTable", " ", "Socials ScoreTable Success value= "},
    {"OnScoreTableError", "", "Socials ScoreTable Error no value"},
    {"OnScoreTableError", "ignored", "Socials ScoreTable Error no value"},
};

TEST_F(WebBridge, EveryAcceptedValuePublishesItsRecordOnce) {
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(std::string(c.method) + "(\"" + c.value + "\")");
        // Cleared for each case, so the one-element comparison below also fails on a duplicate or
        // a leftover record.
        published.lines.clear();
        EXPECT_TRUE(Send(c.method, c.value));
        EXPECT_EQ(published.lines, std::vector<std::string>{c.publishes});
    }
}

TEST_F(WebBridge, PublishesThePredefinedRecords) {
    // Published compares only text, so these recorders check that the records equal the predefined
    // constants as whole values.
    Recorder<AdsPlatformEvent> ads(bus);
    Recorder<PrefsPlatformEvent> prefs(bus);
    Send("OnRewardedEvent", "Success");
    Send("OnWriteSaves", "Error");
    // Stops the test before records[0] is read from an empty vector.
    ASSERT_EQ(ads.records.size(), 1u);
    EXPECT_EQ(ads.records[0], AdsPlatformEvent::rewardedSuccess);
    ASSERT_EQ(prefs.records.size(), 1u);
    EXPECT_EQ(prefs.records[0], PrefsPlatformEvent::writePrefsError);
}

struct UnknownCase {
    const char* method;
    const char* value;
};

// Near misses: wrong letter case, a trailing space, an empty string, and words that only another
// method accepts, such as "Success" for an interstitial or "Close" for saves. Matching is
// therefore exact and separate for each method.
const std::vector<UnknownCase> kUnknown = {
    {"OnWebDocumentPause", "true"},   {"OnWebDocumentPause", ""},
    {"OnExternalPause", "1"},         {"OnInterstitialEvent", "Success"},
    {"OnInterstitialEvent", "begin"}, {"OnRewardedEvent", "success"},
    {"OnRewardedEvent", "Success "},  {"OnResolveSaves", "Close"},
    {"OnWriteSaves", "success"},      {"OnWriteSaves", ""},
};

TEST_F(WebBridge, UnknownValueFailsWithItsMessageAndPublishesNothing) {
    for (const UnknownCase& c : kUnknown) {
        SCOPED_TRACE(std::string(c.method) + "(\"" + c.value + "\")");
        // For the third row this gives "OnExternalPause received unknown eventValue: 1." with the
        // closing full stop included.
        const std::string message =
            std::string(c.method) + " received unknown eventValue: " + c.value + ".";
        published.lines.clear();

        try {
            // Called directly, so that the exception reaches the test with its type and text
            // intact.
            callbacks->Receive(c.method, c.value);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }

        // Through the engine's delivery the error becomes an error line.
        const std::size_t before = engine.log().counter();
        EXPECT_FALSE(Send(c.method, c.value));
        const std::vector<engine::LogLine> lines = engine.log().since(before);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].severity, engine::LogSeverity::Error);
        // Searches for the message instead of comparing the whole line, which leaves room for text
        // the engine puts around it.
        EXPECT_NE(lines[0].text.find(message), std::string::npos) << lines[0].text;

        EXPECT_TRUE(published.lines.empty());
    }
    // The component stays usable.
    EXPECT_TRUE(Send("OnRewardedEvent", "Success"));
    // The last pass of the loop left lines empty, so this single entry comes from the valid call
    // just made.
    EXPECT_EQ(published.lines, std::vector<std::string>{"Ads Rewarded Success"});
}

TEST_F(WebBridge, UnknownValueFromThePageIsEscapedAndCutInItsErrorLine) {
    using namespace std::string_literals;
    // 50 * 1024 * 1024 is 52,428,800 characters. The error must keep only the first logValueLimit
    // of them and state how many were dropped.
    const std::string huge(50 * 1024 * 1024, 'v');
    const std::string cut = std::to_string(huge.size() - foundation::logValueLimit);
    // The second value is a std::string literal because it contains a zero byte, at which a plain
    // C string would end. Its newline must come out as a backslash and an n, and the other control
    // bytes and 0xff as \x escapes, so the value cannot start a log line of its own.
    const struct {
        std::string value;
        std::string message;  // what the error says after "received unknown eventValue: "
    } cases[] = {
        {huge, std::string(foundation::logValueLimit, 'v') + "… (" + cut + " more bytes cut)."},
        {"Begin\n[error] forged\0\x1b[2J\xff"s, "Begin\\n[error] forged\\x00\\x1b[2J\\xff."},
    };
    for (const auto& c : cases) {
        const std::string message = "OnInterstitialEvent received unknown eventValue: " + c.message;
        try {
            callbacks->OnInterstitialEvent(c.value);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        const std::size_t before = engine.log().counter();
        EXPECT_FALSE(Send("OnInterstitialEvent", c.value));
        const std::vector<engine::LogLine> lines = engine.log().since(before);
        ASSERT_EQ(lines.size(), 1u);
        // On failure only the first 600 characters are printed, which keeps the output short if
        // the value was not cut.
        EXPECT_NE(lines[0].text.find(message), std::string::npos) << lines[0].text.substr(0, 600);
        EXPECT_TRUE(log_line_checks::IsSafeLogLine(lines[0].text));
    }
    // Nothing clears lines in this test, so one check covers both cases and both ways of calling.
    EXPECT_TRUE(published.lines.empty());
}

TEST_F(WebBridge, UnknownMethodIsNotHandled) {
    // An unknown method name is reported by returning false, whereas an unknown value for a known
    // method throws.
    EXPECT_FALSE(callbacks->Receive("OnSomethingElse", "True"));
    EXPECT_TRUE(published.lines.empty());
}

TEST_F(WebBridge, TheReceiverSurvivesSceneLoads) {
    engine.scenes().add("Menu", [](engine::Engine& e) { e.createObject("MenuCanvas"); });
    engine.scenes().loadScene("Menu");
    engine.step();
    // Confirms that the scene really changed. Without this the delivery below could succeed simply
    // because the old scene was still active.
    ASSERT_EQ(engine.scenes().activeSceneName(), "Menu");
    EXPECT_TRUE(Send("OnInterstitialEvent", "Close"));
    EXPECT_EQ(published.lines, std::vector<std::string>{"Ads Interstitial Close"});
}

TEST_F(WebBridge, HiddenPagePausesTheGameUntilItIsShownAgain) {
    DefaultPauseTemplate policy(quorvi_host::hostOf(engine));
    // From here the policy takes pause requests from the bus, so Send drives it through the
    // published PauseSharedEvent with no direct call.
    policy.Initialize(bus);
    Send("OnWebDocumentPause", "True");
    EXPECT_TRUE(policy.IsPauseActive());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);
    Send("OnWebDocumentPause", "False");
    EXPECT_FALSE(policy.IsPauseActive());
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{"Pause True by WebDocumentPause, there are 1 sources.",
                                        "Pause False by WebDocumentPause, there are 0 sources."}));
}

TEST(WebBridgeAlone, CallBeforeInitializeFailsClearly) {
    JSCallbacks callbacks;
    try {
        callbacks.OnRewardedEvent("Begin");
        // std::invalid_argument derives from std::logic_error, so this handler would catch a
        // rejected value as well. The message comparison is what tells the two apart.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "JSCallbacks must be initialized before use.");
    }
    // The same uninitialized object gives a different error for an unknown value, which shows that
    // the value is checked before the missing bus is noticed.
    EXPECT_THROW(callbacks.OnRewardedEvent("begin"), std::invalid_argument);
}

}  // namespace
}  // namespace sdk_pause_tests
