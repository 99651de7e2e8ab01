// Outside values in log lines: escaped, quoted and cut.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log_text.h"

namespace {

TEST(LogText, EscapesWhatCouldForgeOrBreakALine) {
    // The values are std::string so that one can hold a zero byte, with its length of 8 given
    // explicitly. In the invalid sequences only the bad bytes are escaped: \xC3 needs a
    // continuation byte, "(" is none, so the bracket itself stays readable.
    const struct {
        std::string value;
        const char* quoted;
    } cases[] = {
        {"Begin", R"("Begin")"},
        {"", R"("")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nforged [error] x\r\t", R"("line\nforged [error] x\r\t")"},
        {std::string("nul\0byte", 8), R"("nul\x00byte")"},
        {"\x1b[31m\x7f", R"("\x1b[31m\x7f")"},
        {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},           // UTF-8 stays readable
        {"\xFF\xC3(\xED\xA0\x80", R"("\xff\xc3(\xed\xa0\x80")"},  // invalid, surrogate
        {"\xE2\x82", R"("\xe2\x82")"},                            // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::logQuoted(c.value), c.quoted);
    }
}

TEST(LogText, CutsLongValuesAndSaysHowManyBytesWereCut) {
    const std::string big(50 * 1024 * 1024, 'v');
    const std::string quoted = engine::logQuoted(big);
    // The closing quote comes before the cut note, so the note cannot be mistaken for part of the
    // value.
    EXPECT_EQ(quoted, "\"" + std::string(engine::logValueLimit, 'v') + "\"… (" +
                          std::to_string(big.size() - engine::logValueLimit) + " more bytes cut)");
    EXPECT_EQ(engine::logEscaped("abcdef", 4), "abcd… (2 more bytes cut)");
    // A cut never splits a character.
    EXPECT_EQ(engine::logEscaped("ab\xC3\xA9", 3), "ab… (2 more bytes cut)");
    // The limit is inclusive: a value of exactly 4 bytes is left whole and gets no note.
    EXPECT_EQ(engine::logEscaped("abcd", 4), "abcd");
}

}  // namespace
