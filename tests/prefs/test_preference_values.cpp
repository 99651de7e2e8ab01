// Typed values: what goes in comes back out with its type, in memory and through the
// file, and a read with the wrong type gives the caller's default.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "prefs_test_support.h"

namespace {

using engine::PreferenceStore;
using prefs_test::PrefsTest;

// Compares the representation, not the value. With == the table's "negative zero" row would also
// accept 0.0f, and its "nan" row could not pass at all, since a NaN is unequal even to itself.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The alternative held in value decides which setter writes the row and which getter is checked
// against it.
struct Case {
    std::string key;
    PreferenceStore::Value value;
};

// Keys must stay distinct: the round-trip test compares the number of loaded entries with the
// number of rows, and a repeated key would overwrite the earlier row's value.
std::vector<Case> valueTable() {
    using limits = std::numeric_limits<float>;
    using intLimits = std::numeric_limits<std::int32_t>;
    // The explicit lengths keep embedded nuls: "key\0with nul" is 12 bytes, while the constructor
    // without a length would stop after "key". The literal 16777217.0f is not representable and
    // rounds to 16777216.0f, so that row holds a float with no fractional part. Other rows hold
    // text that looks like a number or like serialized data and must still come back as text.
    return {
        {"score", std::int32_t{300}},
        {"int min", intLimits::min()},
        {"int max", intLimits::max()},
        {"int zero", std::int32_t{0}},
        {"sensa", 2.5f},
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negative zero", -0.0f},
        {"float max", limits::max()},
        {"float lowest", limits::lowest()},
        {"float min normal", limits::min()},
        {"float denormal", limits::denorm_min()},
        {"big integral float", 16777217.0f},
        {"infinity", limits::infinity()},
        {"negative infinity", -limits::infinity()},
        {"nan", limits::quiet_NaN()},
        {"name", std::string("x")},
        {"empty text", std::string()},
        {"russian", std::string("Привет, ёжик")},
        {"emoji 🎮", std::string("💣 boom")},
        {"escapes", std::string("quote \" backslash \\ newline \n tab \t")},
        {"nul inside", std::string("a\0b", 3)},
        {"", std::string("the empty key")},
        {std::string("key\0with nul", 12), std::int32_t{5}},
        {"looks like int", std::string("1")},
        {"{\"int\":1}", std::string("{\"text\":2}")},
    };
}

void expectSameValue(const PreferenceStore& store, const Case& item) {
    SCOPED_TRACE("key \"" + item.key + "\"");
    auto stored = store.get(item.key);
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next row. It
    // has to come before the dereferences below.
    ASSERT_TRUE(stored.has_value());
    // Checking the alternative first keeps the std::get calls below from throwing on a value of
    // another type.
    ASSERT_EQ(stored->index(), item.value.index());
    if (const auto* expected = std::get_if<float>(&item.value)) {
        EXPECT_TRUE(sameBits(std::get<float>(*stored), *expected))
            << std::get<float>(*stored) << " vs " << *expected;
        // The default is a value that no row holds, so a getter that fell back to it would fail
        // here. The same goes for 42 and "default" below.
        EXPECT_TRUE(sameBits(store.getFloat(item.key, 42.0f), *expected));
    } else if (const auto* number = std::get_if<std::int32_t>(&item.value)) {
        EXPECT_EQ(std::get<std::int32_t>(*stored), *number);
        EXPECT_EQ(store.getInt(item.key, 42), *number);
    } else {
        EXPECT_EQ(std::get<std::string>(*stored), std::get<std::string>(item.value));
        EXPECT_EQ(store.getString(item.key, "default"), std::get<std::string>(item.value));
    }
}

// Picks the setter from the held alternative. The last branch takes whatever is neither float nor
// int as a string, so a new alternative in the variant would need its own branch.
void setValue(PreferenceStore& store, const Case& item) {
    if (const auto* real = std::get_if<float>(&item.value)) {
        store.setFloat(item.key, *real);
    } else if (const auto* number = std::get_if<std::int32_t>(&item.value)) {
        store.setInt(item.key, *number);
    } else {
        store.setString(item.key, std::get<std::string>(item.value));
    }
}

using PreferenceValues = PrefsTest;

TEST_F(PreferenceValues, EveryValueRoundTripsInMemoryAndThroughTheFile) {
    const auto table = valueTable();
    {
        PreferenceStore writer(log_, storeFile());
        for (const auto& item : table) {
            setValue(writer, item);
        }
        // A second loop, run after all the sets, also catches a later key that disturbs an earlier
        // one.
        for (const auto& item : table) {
            expectSameValue(writer, item);
        }
        ASSERT_TRUE(writer.save());
    }
    PreferenceStore reader(log_, storeFile());
    // Catches extra or merged keys, which looking up each row alone could miss.
    EXPECT_EQ(reader.entries().size(), table.size());
    for (const auto& item : table) {
        expectSameValue(reader, item);
    }
    // Loading fills the store without counting as a change.
    EXPECT_FALSE(reader.dirty());
    EXPECT_TRUE(lines_.empty());
}

// The number one is stored as int, float and text. If the file lost the type, 1.0f could come back
// as an int, and one of the mismatched reads below would return 1 instead of its default.
TEST_F(PreferenceValues, IntFloatAndTextOfOneStayDistinctInTheFile) {
    {
        PreferenceStore writer(log_, storeFile());
        writer.setInt("a", 1);
        writer.setFloat("b", 1.0f);
        writer.setString("c", "1");
        ASSERT_TRUE(writer.save());
    }
    PreferenceStore reader(log_, storeFile());
    EXPECT_EQ(reader.getInt("a", -1), 1);
    EXPECT_EQ(reader.getInt("b", -1), -1);
    EXPECT_EQ(reader.getInt("c", -1), -1);
    EXPECT_EQ(reader.getFloat("a", -1.0f), -1.0f);
    EXPECT_EQ(reader.getFloat("b", -1.0f), 1.0f);
    EXPECT_EQ(reader.getFloat("c", -1.0f), -1.0f);
    EXPECT_EQ(reader.getString("a", "none"), "none");
    EXPECT_EQ(reader.getString("b", "none"), "none");
    EXPECT_EQ(reader.getString("c", "none"), "1");
}

TEST_F(PreferenceValues, WrongTypeOrMissingKeyGivesTheDefault) {
    PreferenceStore store(log_);
    store.setInt("score", 300);
    store.setFloat("sensa", 2.5f);
    store.setString("name", "x");
    // Each key is read through all three getters. Only the getter matching the stored type may
    // return the stored value, and "absent" gets the default from every one.
    for (const char* key : {"score", "sensa", "name", "absent"}) {
        SCOPED_TRACE(key);
        const bool isInt = std::string(key) == "score";
        const bool isFloat = std::string(key) == "sensa";
        const bool isText = std::string(key) == "name";
        EXPECT_EQ(store.getInt(key, -7), isInt ? 300 : -7);
        EXPECT_EQ(store.getFloat(key, -7.5f), isFloat ? 2.5f : -7.5f);
        EXPECT_EQ(store.getString(key, "fallback"), isText ? "x" : "fallback");
        // Presence does not depend on type: hasKey is true even where two of the three getters
        // gave their default.
        EXPECT_EQ(store.hasKey(key), isInt || isFloat || isText);
    }
    EXPECT_FALSE(store.get("absent").has_value());
}

TEST_F(PreferenceValues, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore store(log_);
    store.setInt("k", 3);
    store.setString("k", "three");
    // A key holds one value of one type, so the int 3 is gone and not kept beside the text.
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_EQ(store.getString("k"), "three");
    EXPECT_EQ(store.entries().size(), 1u);
}

TEST_F(PreferenceValues, DeleteAndDeleteAllPersist) {
    {
        PreferenceStore store(log_, storeFile());
        store.setInt("keep", 1);
        store.setInt("drop", 2);
        // Both keys must reach the file first, so that the second save has to remove "drop" and
        // not merely leave it out.
        ASSERT_TRUE(store.save());
        store.deleteKey("drop");
        EXPECT_FALSE(store.hasKey("drop"));
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(log_, storeFile());
        EXPECT_TRUE(store.hasKey("keep"));
        EXPECT_FALSE(store.hasKey("drop"));
        store.deleteAll();
        EXPECT_TRUE(store.entries().empty());
        // Without this save the next store would still load "keep" from the file.
        ASSERT_TRUE(store.save());
    }
    PreferenceStore store(log_, storeFile());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferenceValues, DirtyOnlyWhenSomethingChanged) {
    PreferenceStore store(log_, storeFile());
    EXPECT_FALSE(store.dirty());
    // Removing a missing key and clearing an empty store change nothing, so neither may set the
    // flag.
    store.deleteKey("absent");
    store.deleteAll();
    EXPECT_FALSE(store.dirty());

    store.setFloat("f", 0.0f);
    EXPECT_TRUE(store.dirty());
    // Each save resets the flag, so the next check sees the effect of the following set alone.
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());

    store.setFloat("f", 0.0f);
    EXPECT_FALSE(store.dirty()) << "the same value again is no change";
    store.setFloat("f", -0.0f);
    EXPECT_TRUE(store.dirty()) << "-0.0 is a different float from 0.0";
    ASSERT_TRUE(store.save());

    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.save());
    // A comparison by value would find NaN different from itself and mark the store dirty on every
    // such call.
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.dirty()) << "storing the same NaN again is no change";

    store.setInt("i", 1);
    ASSERT_TRUE(store.save());
    // 1 and 1.0f are numerically equal, so the change shows only if the type is compared too.
    store.setFloat("i", 1.0f);
    EXPECT_TRUE(store.dirty()) << "a float 1.0 replacing an int 1 is a change";
}

TEST_F(PreferenceValues, MemoryOnlyStoreSavesNothing) {
    PreferenceStore store(log_);
    store.setInt("score", 1);
    // With no file given, save still reports success and clears the flag, but creates nothing in
    // the folder.
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.file().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(PreferenceValues, InvalidUtf8IsSavedWithoutThrowingAndReadsBack) {
    {
        PreferenceStore store(log_, storeFile());
        // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that the following
        // space breaks off.
        store.setString("bad\xff key", "bad \xc3 text");
        store.setInt("good", 1);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reader(log_, storeFile());
    EXPECT_EQ(reader.getInt("good"), 1);
    // Each bad byte comes back as U+FFFD, encoded ef bf bd. This applies to the key as well, so
    // after a reload the entry is found under the altered key.
    EXPECT_EQ(reader.getString("bad\xef\xbf\xbd key"), "bad \xef\xbf\xbd text");
    EXPECT_TRUE(linesOf(engine::LogSeverity::Warning).empty());
}

}  // namespace
