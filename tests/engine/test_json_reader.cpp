// The reader of outside JSON texts: strict JSON, a depth limit, short error texts.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/json_reader.h"

namespace {

// Depth 2 gives "[[]]".
std::string nestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Depth 2 gives {"a":{"a":1}}; the innermost number adds no level of its own.
std::string nestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    return text + std::string(depth, '}');
}

TEST(JsonReader, ReadsTheSameValueAsTheParser) {
    const char* texts[] = {
        R"({"version": 1, "entries": {"score": {"int": 300}}})",
        "[1, 2.5, \"x\", null, true]",
        "  42  ",
        "\"\\u00e9\"",
        "{}",
    };
    for (const char* text : texts) {
        engine::JsonRead read = engine::readJson(text);
        // Must stop the test on failure, because the next line dereferences the value.
        ASSERT_TRUE(read) << text << ": " << read.error;
        EXPECT_EQ(*read.value, nlohmann::json::parse(text)) << text;
        EXPECT_TRUE(read.error.empty());
    }
}

TEST(JsonReader, RefusesNestingBeyondTheLimitAndAcceptsItUpToTheLimit) {
    EXPECT_TRUE(engine::readJson(nestedArrays(engine::maxJsonDepth)));
    EXPECT_TRUE(engine::readJson(nestedObjects(engine::maxJsonDepth)));
    // The first depth is the smallest one refused; the huge ones could exhaust the call stack of a
    // reader that recursed before checking.
    for (std::size_t depth : {engine::maxJsonDepth + 1, std::size_t{50000}, std::size_t{100000}}) {
        for (const std::string& text : {nestedArrays(depth), nestedObjects(depth)}) {
            engine::JsonRead read = engine::readJson(text);
            EXPECT_FALSE(read) << depth;
            // The number is spelled out here, so a change of maxJsonDepth has to change this text
            // too.
            EXPECT_NE(read.error.find("nested deeper than 256 levels"), std::string::npos)
                << read.error;
        }
    }
    // An unclosed deep text is refused for its depth too, before its end is reached.
    EXPECT_FALSE(engine::readJson(std::string(100000, '[')));
    // The second argument replaces the default limit and is inclusive: 10 levels pass, 11 do not.
    EXPECT_TRUE(engine::readJson(nestedArrays(10), 10));
    EXPECT_FALSE(engine::readJson(nestedArrays(11), 10));
}

TEST(JsonReader, RefusesWhatIsNotStrictJsonWithAShortPrintableError) {
    // Held as std::string because one entry contains a zero byte: its explicit length of 5 counts
    // two quotes, two letters and that byte, where a plain C string would end early.
    const std::string texts[] = {
        "",
        "{",
        "[1,]",
        "{\"a\": 1} trailing",
        "// comment\n{}",
        "NaN",
        "\"\xFF\"",
        std::string("\"a\0b\"", 5),
        // The parser's message quotes the last token; a huge one must not reach the log.
        std::string(1, '"').append(1 << 20, 'x'),
        std::string(1, '[').append(1 << 20, 't').append(1, ']'),
    };
    for (const std::string& text : texts) {
        engine::JsonRead read = engine::readJson(text);
        // Two of the texts are over a million bytes long, so only their start goes into the
        // failure message.
        EXPECT_FALSE(read) << text.substr(0, 40);
        EXPECT_FALSE(read.error.empty());
        EXPECT_LT(read.error.size(), 400u) << read.error.substr(0, 400);
        for (char c : read.error) {
            // The cast matters where char is signed: bytes from 0x80 up would be negative there
            // and wrongly count as control characters.
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << read.error;
        }
    }
}

}  // namespace
