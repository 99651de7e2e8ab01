/*
 * Runs a table of inputs through ReplaceAll and compares each result with the expected text,
 * covering repeated, absent and empty placeholders as well as values that are empty or contain the
 * placeholder themselves.
 */
#include "sdk/core/replace_all.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vendrik::QuorviGames::CoreInterfaces::ReplaceAll;

struct Case {
    const char* text;
    const char* placeholder;
    const char* value;
    const char* expected;
};

TEST(ReplaceAll, FillsEveryPlaceholderOnce) {
    const Case cases[] = {
        {"Pause starts in [...]", "[...]", "3", "Pause starts in 3"},
        {"[...] of [...]", "[...]", "12", "12 of 12"},
        {"no placeholder", "{0}", "x", "no placeholder"},
        // An inserted value that holds the placeholder is not filled again.
        {"{0}-{0}", "{0}", "{0}{0}", "{0}{0}-{0}{0}"},
        {"amount:{0}", "{0}", "", "amount:"},
        {"keeps {0}", "", "x", "keeps {0}"},
    };
    for (const Case& c : cases) {
        // Streams the input text so that a failure tells which row it came from.
        EXPECT_EQ(ReplaceAll(c.text, c.placeholder, c.value), c.expected) << c.text;
    }
}

}  // namespace
