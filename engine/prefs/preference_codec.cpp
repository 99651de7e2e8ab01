/*
 * Converts preference entries to JSON text and back, keeping each value's type in a tag beside it.
 * Encoding picks the tag from the variant's alternative; decoding reads the tag first and then
 * checks that the value fits it, without converting between types. Errors have two levels: a
 * broken document, version or entry table rejects the whole text, while a bad entry is listed as
 * dropped and the rest are still returned. The tag and non-finite constants are used in both
 * directions, so changing one makes existing files unreadable in part.
 */
#include "engine/prefs/preference_codec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* intTag = "int";
constexpr const char* floatTag = "float";
constexpr const char* textTag = "text";

constexpr const char* nanText = "NaN";
constexpr const char* infinityText = "Infinity";
constexpr const char* negativeInfinityText = "-Infinity";

json encodeFloat(float value) {
    if (std::isnan(value)) {
        return nanText;
    }
    if (std::isinf(value)) {
        return value > 0 ? infinityText : negativeInfinityText;
    }
    // Every float is exactly a double, and doubles are written in a form that reads
    // back to the same double.
    return static_cast<double>(value);
}

// Undoes encodeFloat(): the three special texts must match exactly, including case, and any other
// string is refused, even one that spells a number such as "2.5". Whole JSON numbers are accepted
// as floats.
std::optional<float> decodeFloat(const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == nanText) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == infinityText) {
            return std::numeric_limits<float>::infinity();
        }
        if (text == negativeInfinityText) {
            return -std::numeric_limits<float>::infinity();
        }
        return std::nullopt;
    }
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // The range is tested as a double before narrowing, because converting a value beyond the
    // float range is undefined. 1e39 is refused, as the largest float is about 3.4e38.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind
// needs its own range test. 3000000000 arrives unsigned, exceeds 2147483647 and is refused; -5
// takes the second branch. A number written as 1.0 is floating point and matches neither.
std::optional<std::int32_t> decodeInt(const json& value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Must come before the signed test: is_number_integer() is also true for unsigned values, and
    // reading a huge one as int64 would wrap it.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest)) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < lowest || number > highest) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// The value of one entry, or why it cannot be read.
struct DecodedEntry {
    std::optional<PreferenceValue> value;
    std::string problem;
};

// Exactly one member is required, so an entry with two tags is refused rather than one of them
// being chosen. Success fills `value`, and failure leaves it empty and explains itself in
// `problem`.
DecodedEntry decodeEntry(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return {std::nullopt, "it is not one typed value such as {\"int\": 1}"};
    }
    const auto member = entry.begin();
    const std::string& tag = member.key();
    const json& value = member.value();
    if (tag == intTag) {
        if (auto number = decodeInt(value)) {
            return {*number, {}};
        }
        if (!value.is_number()) {
            return {std::nullopt, "the int is not a number"};
        }
        // Integers too long for 64 bits are read as floating-point numbers.
        constexpr double highest = std::numeric_limits<std::int32_t>::max();
        constexpr double lowest = std::numeric_limits<std::int32_t>::min();
        const double number = value.get<double>();
        // decodeInt() has already refused the value, so this only picks the reason. 3000000000 is
        // an integer and thus out of range; 1e12 is a floating-point number above `highest`, also
        // out of range; 1.5 lies inside the range, so its form is to blame.
        if (value.is_number_integer() || number > highest || number < lowest) {
            return {std::nullopt, "the int is outside the 32-bit range"};
        }
        return {std::nullopt, "the int is not written as a whole number"};
    }
    if (tag == floatTag) {
        if (auto number = decodeFloat(value)) {
            return {*number, {}};
        }
        if (value.is_number()) {
            return {std::nullopt, "the float is outside the 32-bit float range"};
        }
        return {std::nullopt,
                "the float is neither a number nor \"NaN\", \"Infinity\" or "
                "\"-Infinity\""};
    }
    if (tag == textTag) {
        if (value.is_string()) {
            return {value.get<std::string>(), {}};
        }
        return {std::nullopt, "the text is not a JSON string"};
    }
    return {std::nullopt, "the type " + logQuoted(tag) + " is not int, float or text"};
}

}  // namespace

// std::get in the last branch relies on text being the only alternative left; a new type in
// PreferenceValue needs its own branch here and in decodeEntry().
std::string encodePreferences(const PreferenceEntries& entries) {
    json encoded = json::object();
    for (const auto& [key, value] : entries) {
        json entry = json::object();
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entry[intTag] = *number;
        } else if (const auto* real = std::get_if<float>(&value)) {
            entry[floatTag] = encodeFloat(*real);
        } else {
            entry[textTag] = std::get<std::string>(value);
        }
        encoded[key] = std::move(entry);
    }
    json document = json::object();
    document["version"] = preferenceFileVersion;
    document["entries"] = std::move(encoded);
    // The `replace` handler keeps dump() from throwing on invalid UTF-8, so one bad text cannot
    // block a save. Passing false leaves non-ASCII characters unescaped.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

PreferenceDecodeResult decodePreferences(std::string_view text) {
    JsonRead read = readJson(text);
    if (!read.value) {
        return {{}, "malformed JSON: " + read.error};
    }
    const json& document = *read.value;
    if (!document.is_object()) {
        return {{}, "the document is not a JSON object"};
    }
    const auto version = document.find("version");
    // The integer test precedes get() so that a version of another JSON type is reported instead
    // of throwing. It also refuses 1.0, although that equals 1.
    if (version == document.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != preferenceFileVersion) {
        return {{}, "the version is not " + std::to_string(preferenceFileVersion)};
    }
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        return {{}, "\"entries\" is not a JSON object"};
    }
    PreferenceDecodeResult result;
    for (const auto& [key, entry] : entries->items()) {
        auto decoded = decodeEntry(entry);
        // Dropping an entry leaves `error` empty, so the caller must look at `dropped` as well to
        // learn that something was lost.
        if (!decoded.value) {
            result.dropped.push_back({key, std::move(decoded.problem)});
            continue;
        }
        result.entries.emplace(key, std::move(*decoded.value));
    }
    return result;
}

}  // namespace engine
