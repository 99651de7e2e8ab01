#pragma once
// The preference file's text form: JSON with one typed member per entry, so that the
// integer 1, the float 1.0 and the text "1" stay distinct:
//
//   {"version": 1, "entries": {"score": {"int": 300}, "sensa": {"float": 2.5},
//                              "name": {"text": "x"}}}
//
// Floats are written with enough digits to read back the same 32-bit value; the
// non-finite ones, which JSON cannot hold as numbers, are written as the texts "NaN",
// "Infinity" and "-Infinity".

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

inline constexpr int preferenceFileVersion = 1;

// Bytes that are not valid UTF-8 in keys or texts are written as U+FFFD.
std::string encodePreferences(const PreferenceEntries& entries);

struct DroppedPreference {
    std::string key;
    std::string problem;
};

struct PreferenceDecodeResult {
    PreferenceEntries entries;  // the readable entries
    std::string error;          // empty when the text was a valid preference file
    // Entries of a valid file that hold no valid typed value (a wrong shape, an
    // unknown type, a number out of range); the others are still read.
    std::vector<DroppedPreference> dropped;
};

PreferenceDecodeResult decodePreferences(std::string_view text);

}  // namespace engine
