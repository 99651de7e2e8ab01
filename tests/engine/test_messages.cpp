/*
 * Checks how input from outside the engine reaches components or is judged: messages addressed by
 * object name and method, focus and pause notices, addresses to open, and language names. The
 * message tests build an Engine, put a Receiver on an object and call sendMessage, which reports
 * only success or failure. The reason for a failure is therefore read from the last line of the
 * engine log. The address and language tests work without an Engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log_text.h"
#include "recorder.h"
#include "tests/support/log_line_checks.h"

using namespace enginetest;
using engine::Engine;

namespace {

// Keeps the argument of Say, throws for Fail and Refuse, and returns false for other names, so one
// component yields the three outcomes sendMessage has to tell apart: handled, failed and not
// known.
class Receiver : public engine::Cloneable<Receiver> {
  public:
    std::vector<std::string> received;
    bool onMessage(std::string_view method, const std::string& argument) override {
        if (method == "Say") {
            received.push_back(argument);
            return true;
        }
        if (method == "Fail") throw std::invalid_argument("bad value " + argument);
        // Leaves the argument out of its text, unlike Fail. In the expected log line the argument
        // then appears once, in the part written by the engine, and the escaping of that part can
        // be compared exactly.
        if (method == "Refuse") throw std::invalid_argument("refused");
        return false;
    }
};

TEST(Messages, DeliveredByObjectNameAndMethod) {
    Engine engine(quietOptions());
    auto& r = engine.createObject("JSCallbacks").addComponent<Receiver>();
    EXPECT_TRUE(engine.sendMessage("JSCallbacks", "Say", "hello"));
    EXPECT_EQ(r.received, (std::vector<std::string>{"hello"}));
}

TEST(Messages, UnknownTargetsAndHandlerErrorsBecomeErrorLines) {
    Engine engine(quietOptions());
    engine.createObject("JSCallbacks").addComponent<Receiver>();
    struct Case {
        const char* object;
        const char* method;
        const char* expectedInLog;
    };
    // Three ways to fail: no object of that name, an object whose component returns false, and a
    // handler that throws. In the last case the argument x is joined to the exception text, so the
    // log has to contain "bad value x".
    for (const Case& c : {Case{"Nobody", "Say", "Nobody"}, Case{"JSCallbacks", "Sing", "Sing"},
                          Case{"JSCallbacks", "Fail", "bad value x"}}) {
        EXPECT_FALSE(engine.sendMessage(c.object, c.method, "x"));
        auto last = engine.log().recent().back();
        EXPECT_EQ(last.severity, engine::LogSeverity::Error);
        EXPECT_NE(last.text.find(c.expectedInLog), std::string::npos) << last.text;
    }
    engine.step();  // still running
}

TEST(Messages, OutsideNamesAndValuesInErrorLinesAreEscapedAndCut) {
    // Object, method and argument come from the web page or a script.
    using namespace std::string_literals;
    Engine engine(quietOptions());
    engine.createObject("JSCallbacks").addComponent<Receiver>();
    // 5 * 1024 * 1024 is 5242880 bytes. The log line may show only the first logValueLimit of
    // them, followed by the number left out, which is 5242880 minus that limit.
    const std::string big(5 * 1024 * 1024, 'v');
    struct Case {
        std::string object;
        std::string method;
        std::string argument;
        std::string line;
    };
    // The s suffix keeps bytes after a zero: "Si\0ng\r"s holds six bytes, while a plain literal
    // turned into a string would stop after "Si". The third argument has a line break followed by
    // "[error]"; written out raw, it would start a second line that looks like a log entry of its
    // own.
    const Case cases[] = {
        {"No\nbody\x1b[2J", "Say", "x",
         "SendMessage: no active object named 'No\\nbody\\x1b[2J' for Say."},
        {"JSCallbacks", "Si\0ng\r"s, "x",
         "SendMessage Si\\x00ng\\r has no receiver on 'JSCallbacks'."},
        {"JSCallbacks", "Refuse", "a\0b\n[error] forged \""s,
         "Exception in JSCallbacks.Refuse(\"a\\x00b\\n[error] forged \\\"\"): refused"},
        {"JSCallbacks", "Refuse", big,
         "Exception in JSCallbacks.Refuse(\"" + std::string(engine::logValueLimit, 'v') + "\"… (" +
             std::to_string(big.size() - engine::logValueLimit) + " more bytes cut)): refused"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(engine.sendMessage(c.object, c.method, c.argument));
        const auto last = engine.log().recent().back();
        EXPECT_EQ(last.text, c.line);
        EXPECT_TRUE(log_line_checks::IsSafeLogLine(last.text));
    }
}

TEST(Messages, FocusAndPauseReachComponents) {
    Engine engine(quietOptions());
    struct Listener : engine::Cloneable<Listener> {
        std::vector<std::string> events;
        // Both hooks write to one list, so the test sees the order between focus and pause events
        // and not just the order within each kind.
        void onApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
        void onApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    };
    auto& l = engine.createObject("L").addComponent<Listener>();
    engine.notifyFocus(false);
    engine.notifyPause(true);
    engine.notifyPause(false);
    engine.notifyFocus(true);
    EXPECT_EQ(l.events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(engine.app().focused);
}

TEST(Application, OpensOnlyWebAddresses) {
    engine::Application app;
    std::vector<std::string> opened;
    // Replaces the real opener and succeeds on each call. A false from openUrl can then come only
    // from its own check, and the list shows that a refused address never got as far as the
    // opener.
    app.urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    EXPECT_TRUE(app.openUrl("https://example.org/page?x=1"));
    EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
    // Begins like the accepted address, so a check of the scheme alone would let it through. What
    // follows the line break has to count too.
    EXPECT_FALSE(app.openUrl("https://x.org/\n; rm -rf /"));
    EXPECT_FALSE(app.openUrl("-–help"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page?x=1"}));
}

TEST(SystemLanguage, ReadFromTheLocale) {
    struct Case {
        const char* locale;
        engine::SystemLanguage expected;
    };
    // The part before the underscore decides the language; an encoding after a dot or a modifier
    // after @ changes nothing, so de_DE@euro is German. Chinese also depends on the region: CN
    // gives simplified, TW traditional, and no region the plain value.
    for (const Case& c :
         {Case{"ru_RU.UTF-8", engine::SystemLanguage::Russian},
          Case{"en_US.UTF-8", engine::SystemLanguage::English},
          Case{"zh_CN", engine::SystemLanguage::ChineseSimplified},
          Case{"zh_TW.UTF-8", engine::SystemLanguage::ChineseTraditional},
          Case{"zh", engine::SystemLanguage::Chinese},
          Case{"de_DE@euro", engine::SystemLanguage::German},
          Case{"C", engine::SystemLanguage::Unknown}, Case{"", engine::SystemLanguage::Unknown}}) {
        EXPECT_EQ(engine::systemLanguageFromLocale(c.locale), c.expected) << c.locale;
    }
}

TEST(SystemLanguage, ReadFromABrowserLanguageTag) {
    struct Case {
        const char* tag;
        engine::SystemLanguage expected;
    };
    // Letter case does not matter, as DE-de and zh-hk show. For Chinese a script outranks the
    // region: zh-hk alone is traditional, but zh-Hans-HK is simplified.
    for (const Case& c : {Case{"ru-RU", engine::SystemLanguage::Russian},
                          Case{"pt-BR", engine::SystemLanguage::Portuguese},
                          Case{"en", engine::SystemLanguage::English},
                          Case{"DE-de", engine::SystemLanguage::German},
                          Case{"zh-TW", engine::SystemLanguage::ChineseTraditional},
                          Case{"zh-hk", engine::SystemLanguage::ChineseTraditional},
                          Case{"zh-Hant", engine::SystemLanguage::ChineseTraditional},
                          Case{"zh-Hans-HK", engine::SystemLanguage::ChineseSimplified},
                          Case{"zh-CN", engine::SystemLanguage::ChineseSimplified},
                          Case{"zh", engine::SystemLanguage::Chinese},
                          Case{"nb-NO", engine::SystemLanguage::Norwegian},
                          Case{"x-klingon", engine::SystemLanguage::Unknown},
                          Case{"", engine::SystemLanguage::Unknown}}) {
        EXPECT_EQ(engine::systemLanguageFromLanguageTag(c.tag), c.expected) << c.tag;
    }
}

}  // namespace
