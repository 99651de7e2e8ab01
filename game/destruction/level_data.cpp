/*
 * Turns the JSON text of a level into settings and a tree of groups and parts, together with a
 * list of readable error lines, so that a faulty value costs one entry rather than the whole
 * level. Text goes through the number filter and the JSON reader first; the validator then reads
 * the settings and walks the building depth first, expanding repeats as it goes. The validator's
 * methods share the error list, the count of entries used and the flag for a full level. Values
 * are read into temporaries and copied out once they pass, so defaults must be in place before a
 * read. The closing error line has to be written after all reading is done. Small table lookups
 * and the standard bomb kinds complete it.
 */
#include "game/destruction/level_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"

namespace {

using nlohmann::json;

// One row of the material table, which serves name, material and density lookups alike. The name
// is a view, so rows must point at text that lives as long as the program, as the literals below
// do.
struct MaterialInfo {
    PartMaterial material;
    std::string_view name;
    // Mass per unit of volume; a part's size multiplied out and then by this gives its default
    // mass.
    float density;
};

// Densities in the game's mass units: light enough that a blast throws the parts of a
// building about (a brick of the levels weighs about 1.4, a floor slab about 10).
constexpr std::array<MaterialInfo, 8> kMaterials{{
    {PartMaterial::Brick, "brick", 10},
    {PartMaterial::Concrete, "concrete", 12},
    {PartMaterial::Wood, "wood", 5},
    {PartMaterial::Glass, "glass", 12},
    {PartMaterial::Roof, "roof", 8},
    {PartMaterial::Stone, "stone", 14},
    {PartMaterial::Metal, "metal", 30},
    {PartMaterial::Plaster, "plaster", 8},
}};

// The range a value is stored in; `what` says it in error lines.
struct Range {
    // Both ends are allowed values. They are doubles so that a number can be compared before it is
    // narrowed to float.
    double low;
    double high;
};

// Besides being a limit, this value as the upper end of a range tells rangeSuffix to describe the
// range in words instead of printing its ends.
constexpr double kFloatMax = std::numeric_limits<float>::max();
constexpr Range kAnyFloat{-kFloatMax, kFloatMax};
constexpr Range kPositionRange{-levelLimits::maxDistance, levelLimits::maxDistance};
constexpr Range kSizeRange{levelLimits::minSize, levelLimits::maxSize};
constexpr Range kMassRange{levelLimits::minMass, levelLimits::maxMass};
constexpr Range kRadiusRange{levelLimits::minRadius, levelLimits::maxRadius};
constexpr Range kForceRange{0, levelLimits::maxForce};
constexpr Range kThresholdRange{0, levelLimits::maxThreshold};
// A side length, not a coordinate: twice the distance limit lets the ground stretch that far to
// both sides of its centre.
constexpr Range kGroundRange{levelLimits::minSize, 2 * levelLimits::maxDistance};
// Starts at the smallest normal float, so zero, negative numbers and values that would shrink to
// nothing as a float are refused.
constexpr Range kPositiveFloat{std::numeric_limits<float>::min(), kFloatMax};

// Ten significant digits without trailing zeros keep limits readable: 0.01 prints as 0.01 and
// 100000 as 100000. The longest result, with sign and exponent, fits well inside the buffer.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// " from 0.01 to 100", or " within the 32-bit float range".
std::string rangeSuffix(Range r) {
    // Ranges that end at kFloatMax are told apart by their lower end alone: -kFloatMax means any
    // float, anything else is worded as above 0. A new open-ended range with another lower end
    // would need its own wording here.
    if (r.high != kFloatMax) return " from " + numberText(r.low) + " to " + numberText(r.high);
    return r.low == -kFloatMax ? " within the 32-bit float range"
                               : " above 0 within the 32-bit float range";
}

std::string rangeText(Range r) {
    return "a number" + rangeSuffix(r);
}

// The first character boundary at or after `at` in UTF-8 text.
std::size_t characterStart(std::string_view text, std::size_t at) {
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a cut text does not begin in
    // the middle of a character. The result is the text's size when nothing but such bytes follow,
    // or `at` itself when it lies past the end.
    return at;
}

// How many bytes of a name an entry's place in an error line shows.
constexpr std::size_t kNameShown = 48;
// How many bytes of an entry's place an error line shows (the innermost part).
constexpr std::size_t kPlaceShown = 400;
// After this many error lines, the rest are counted in one last line.
constexpr std::size_t kMaxErrorLines = 100;

// Replaces every JSON number whose value lies beyond the range of doubles (1e400) by
// null: the JSON reader refuses such a text as a whole, while the level reader names
// the entry that holds it and keeps the rest.
std::string withoutOverflowingNumbers(std::string_view text) {
    // Works as a single scan that copies nothing until a number must be replaced; `copied` marks
    // the end of the input already accounted for in `out`. For example, [1, 1e400] becomes [1,
    // null], and the null later fails the test for a number at its own entry.
    std::string out;
    std::size_t copied = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            // Strings are passed over whole, since digits in a name are not numbers. A backslash
            // takes the next character with it, so an escaped quote does not end the string. An
            // unterminated string runs the index past the end, which stops the outer loop.
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\') ++at;
            }
            ++at;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++at;
            continue;
        }
        // Takes the longest run of characters a number can hold without checking its grammar;
        // judging malformed numbers stays with the JSON reader.
        std::size_t end = at + 1;
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
            ++end;
        }
        // strtod needs a terminated text, which a view into the middle of the file does not give.
        const std::string token(text.substr(at, end - at));
        errno = 0;
        const double value = std::strtod(token.c_str(), nullptr);
        // Tests for infinity and not for a range error, because a number too small for a double
        // may report one too, yet it reads as a usable value near zero.
        if (std::isinf(value)) {
            out.append(text.substr(copied, at - copied));
            out += "null";
            copied = end;
        }
        at = end;
    }
    // A replacement always ends at least one character in, so zero here means that none was made.
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// Reads one level file into a level and checks every value against the limits as it
// goes, collecting error lines that name the file and the entry.
class LevelFileValidator {
  public:
    // The error list is held by reference and must outlive the validator. The source name is
    // escaped once here, since it starts each error line.
    LevelFileValidator(std::string_view source, int levelCount, std::vector<BombKind> standardKinds,
                       std::vector<std::string>& errors)
        : source_(engine::logEscaped(source)),
          levelCount_(levelCount),
          standardKinds_(std::move(standardKinds)),
          errors_(errors) {}

    // Adds a line of the form source: place: fault, leaving the place out when it is empty. Once
    // the list is full, faults are merely counted for finish().
    void error(const std::string& where, const std::string& what) {
        if (errors_.size() >= kMaxErrorLines) {
            ++unlisted_;
            return;
        }
        std::string place = where;
        if (place.size() > kPlaceShown) {
            // Keeps the tail of a long place, because deep nesting grows it at the end and the
            // innermost entry is the one to look for.
            place = "…" + place.substr(characterStart(place, place.size() - kPlaceShown));
        }
        errors_.push_back(source_ + ": " + (place.empty() ? "" : place + ": ") + what);
    }

    // The last line, when faults were left unlisted.
    void finish() {
        // Appends directly instead of through error(), which would count this line as one more
        // unlisted fault when the list is full. Call it once, after the last read.
        if (unlisted_ > 0) {
            errors_.push_back(source_ + ": " + std::to_string(unlisted_) +
                              " more faults are not listed");
        }
    }

    // A number in `range`, converted to float.
    static bool number(const json& value, float& out, Range range = kAnyFloat) {
        if (!value.is_number()) return false;
        const double d = value.get<double>();
        // The range is tested on the double, so the narrowing below cannot overflow. `out` stays
        // untouched on failure.
        if (!std::isfinite(d) || d < range.low || d > range.high) return false;
        out = static_cast<float>(d);
        return true;
    }

    // An array of exactly `n` numbers in `range`.
    template <std::size_t N>
    static bool numbers(const json& value, std::array<float, N>& out, Range range = kAnyFloat) {
        // The length must match exactly, which lets color() tell three components from four.
        // Elements are written as they pass, so `out` may be half filled when this returns false;
        // callers hand in a temporary and copy it afterwards.
        if (!value.is_array() || value.size() != N) return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (!number(value[i], out[i], range)) return false;
        }
        return true;
    }

    // Optional members: absent keeps `out`; present but wrong logs, keeps `out` and
    // returns false.
    bool vec3(const json& object, const char* key, const std::string& where, engine::Vec3& out,
              Range range, const char* otherwise) {
        // `otherwise` is appended to the error line to say what the caller does about the fault,
        // such as leaving out the part; the caller has to carry that out when it sees false.
        auto it = object.find(key);
        if (it == object.end()) return true;
        std::array<float, 3> v{};
        if (!numbers(*it, v, range)) {
            error(where,
                  std::string(key) + " must be three numbers" + rangeSuffix(range) + otherwise);
            return false;
        }
        out = engine::Vec3(v[0], v[1], v[2]);
        return true;
    }

    // Same rules as vec3, but without a result: a faulty value leaves the default in `out` and
    // nothing else depends on it.
    void vec2(const json& object, const char* key, const std::string& where, engine::Vec2& out,
              Range range) {
        auto it = object.find(key);
        if (it == object.end()) return;
        std::array<float, 2> v{};
        if (!numbers(*it, v, range)) {
            error(where, std::string(key) + " must be two numbers" + rangeSuffix(range));
            return;
        }
        out = engine::Vec2(v[0], v[1]);
    }

    // A colour: three or four numbers 0..1.
    bool color(const json& object, const char* key, const std::string& where, engine::Color& out) {
        // Unlike vec3 and scalar, an absent member gives false here, so the result means that a
        // colour was really read. part() relies on this to set hasColor.
        auto it = object.find(key);
        if (it == object.end()) return false;
        std::array<float, 3> rgb{};
        std::array<float, 4> rgba{};
        constexpr Range unit{0, 1};
        if (numbers(*it, rgb, unit)) {
            // Three components make an opaque colour; a list of four fails the first test by its
            // length and is tried next with its own alpha.
            out = engine::Color{rgb[0], rgb[1], rgb[2], 1};
        } else if (numbers(*it, rgba, unit)) {
            out = engine::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
        } else {
            error(where, std::string(key) + " must be three or four numbers from 0 to 1");
            return false;
        }
        return true;
    }

    // A number in `range`; absent keeps `out`.
    bool scalar(const json& object, const char* key, const std::string& where, float& out,
                Range range, const char* otherwise = "") {
        // Returns true for an absent member, so callers can preload `out` with a default or a
        // derived value and treat false purely as a fault.
        auto it = object.find(key);
        if (it == object.end()) return true;
        float v = 0;
        if (!number(*it, v, range)) {
            error(where, std::string(key) + " must be " + rangeText(range) + otherwise);
            return false;
        }
        out = v;
        return true;
    }

    // A text of at most the name budget.
    void text(const json& object, const char* key, const std::string& where, std::string& out) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_string()) {
            error(where, std::string(key) + " must be a text");
            return;
        }
        const std::string& value = it->get_ref<const std::string&>();
        // The budget is in bytes, not characters, so a name with accents or other multi-byte
        // characters reaches it sooner. A text that is too long is refused whole, not cut, and
        // `out` keeps its earlier value.
        if (value.size() > levelLimits::maxNameBytes) {
            error(where, std::string(key) + " is longer than " +
                             std::to_string(levelLimits::maxNameBytes) + " bytes (" +
                             engine::logQuoted(value, kNameShown) + "); " +
                             (out.empty() ? "left empty" : "\"" + out + "\" is used"));
            return;
        }
        out = value;
    }

    // Accepts a key only if it equals one of the generated names. With three levels, "Level3" is
    // taken, while "Level4", "level3" and "Level03" are reported. An absent, faulty or empty text
    // leaves `out` alone.
    void unlocks(const json& document, std::string& out) {
        std::string key;
        text(document, "unlocks", "", key);
        if (key.empty()) return;
        for (int n = 1; n <= levelCount_; ++n) {
            if (key == "Level" + std::to_string(n)) {
                out = key;
                return;
            }
        }
        error("unlocks", engine::logQuoted(key, kNameShown) +
                             " is not the unlock key of a level (\"Level1\" to \"Level" +
                             std::to_string(levelCount_) + "\"); finishing unlocks nothing");
    }

    // Fills in what the document gives and leaves the defaults already in `s` for the rest.
    // Results of the single reads are ignored on purpose: a faulty setting keeps its default and
    // its neighbours are still read.
    void settings(const json& document, LevelSettings& s) {
        text(document, "title", "", s.title);
        unlocks(document, s.unlocks);
        // Records that the member is present, even when its value was refused, so an unlock that
        // is missing can be told from one that is wrong.
        s.unlocksGiven = document.contains("unlocks");
        if (auto collapse = document.find("collapse"); collapse != document.end()) {
            if (collapse->is_boolean()) {
                s.collapse = collapse->get<bool>();
            } else {
                error("", "collapse must be true or false; false is used");
            }
        }
        if (const json* player = object(document, "player", "")) {
            vec3(*player, "position", "player", s.playerPosition, kPositionRange, "");
            scalar(*player, "yaw", "player", s.playerYaw, kAnyFloat);
        }
        if (const json* spawn = object(document, "spawnPoint", "")) {
            vec3(*spawn, "position", "spawnPoint", s.spawnPosition, kPositionRange, "");
            vec3(*spawn, "rotation", "spawnPoint", s.spawnRotation, kAnyFloat, "");
        }
        if (const json* sky = object(document, "sky", "")) {
            color(*sky, "top", "sky", s.skyTop);
            color(*sky, "horizon", "sky", s.skyHorizon);
            scalar(*sky, "fogStart", "sky", s.fogStart, kAnyFloat);
            scalar(*sky, "fogEnd", "sky", s.fogEnd, kAnyFloat);
        }
        if (const json* ground = object(document, "ground", "")) {
            vec2(*ground, "size", "ground", s.groundSize, kGroundRange);
            color(*ground, "color", "ground", s.groundColor);
        }
        if (const json* sun = object(document, "sun", "")) {
            vec3(*sun, "rotation", "sun", s.sunRotation, kAnyFloat, "");
            scalar(*sun, "intensity", "sun", s.sunIntensity, kPositiveFloat);
        }
        // Bombs and trees are guarded separately, so an exception in one list does not lose the
        // other.
        guarded("bombs", [&] { bombs(document, s.bombs); });
        guarded("trees", [&] { trees(document, s.trees); });
    }

    void trees(const json& document, std::vector<engine::Vec3>& out) {
        auto it = document.find("trees");
        if (it == document.end()) return;
        if (!it->is_array()) {
            error("trees", "must be a list of [x, z, size]; no trees are planted");
            return;
        }
        // Surplus trees are reported once and never looked at, so they add no error lines of their
        // own.
        const std::size_t count = std::min(it->size(), levelLimits::maxTrees);
        if (it->size() > levelLimits::maxTrees) {
            error("trees", "more than " + std::to_string(levelLimits::maxTrees) +
                               " trees; the first " + std::to_string(levelLimits::maxTrees) +
                               " are planted");
        }
        for (std::size_t i = 0; i < count; ++i) {
            const json& tree = (*it)[i];
            std::array<float, 2> at{};
            float size = 0;
            if (!tree.is_array() || tree.size() != 3 || !number(tree[0], at[0], kPositionRange) ||
                !number(tree[1], at[1], kPositionRange) || !number(tree[2], size, kSizeRange)) {
                // The figures in this text are written out, not taken from the ranges tested
                // above; change them together with the limits.
                error("trees[" + std::to_string(i) + "]",
                      "must be [x, z, size] with x and z from -100000 to 100000 and a size from "
                      "0.01 to 100; left out");
                continue;
            }
            // The vector is used as a plain triple: x and y hold the ground position x and z, and
            // z holds the size. The entry [3, -4, 2] is stored as (3, -4, 2), meaning x 3, z -4,
            // size 2.
            out.emplace_back(at[0], at[1], size);
        }
    }

    void bombs(const json& document, std::vector<BombKind>& out) {
        // The standard kinds go in first, so every early return, and an exception further down,
        // leaves a complete shop. They also serve as the fallback values while the new list is
        // built apart in `kinds`.
        out = standardKinds_;
        auto it = document.find("bombs");
        if (it == document.end()) return;
        if (!it->is_array() || it->empty()) {
            error("bombs", "must be a list of bomb kinds; the standard kinds are used");
            return;
        }
        const std::size_t count = std::min(it->size(), levelLimits::maxBombKinds);
        if (it->size() > levelLimits::maxBombKinds) {
            error("bombs", "more than " + std::to_string(levelLimits::maxBombKinds) +
                               " bomb kinds; the first " +
                               std::to_string(levelLimits::maxBombKinds) + " are sold");
        }
        std::vector<BombKind> kinds;
        for (std::size_t i = 0; i < count; ++i) {
            const json& entry = (*it)[i];
            std::string where = "bombs[" + std::to_string(i) + "]";
            // A faulty value falls back to the standard kind of that place, so that
            // the shop keeps its order and its prices.
            BombKind kind = i < out.size() ? out[i] : BombKind{};
            if (!entry.is_object()) {
                error(where, "must be an object; the standard kind is used");
            } else {
                auto price = entry.find("price");
                if (price != entry.end()) {
                    // A number written with a fraction, such as 5.0, is not an integer to the JSON
                    // library and is refused. An unsigned value too large for long long turns
                    // negative in the conversion and fails the first comparison.
                    if (price->is_number_integer() && price->get<long long>() >= 0 &&
                        price->get<long long>() <= 1000000000) {
                        kind.price = price->get<int>();
                    } else {
                        error(where, "price must be a whole number from 0 to 1000000000");
                    }
                }
                // These reads ignore their results, since `kind` already holds the fallback for
                // each field.
                scalar(entry, "force", where, kind.force, kForceRange);
                scalar(entry, "radius", where, kind.radius, kRadiusRange);
                scalar(entry, "upwards", where, kind.upwards, kAnyFloat);
                scalar(entry, "threshold", where, kind.threshold, kThresholdRange);
                scalar(entry, "size", where, kind.size, kSizeRange);
                scalar(entry, "mass", where, kind.mass, kMassRange);
                color(entry, "color", where, kind.color);
                text(entry, "description", where, kind.description);
                if (auto reward = entry.find("reward"); reward != entry.end()) {
                    if (reward->is_boolean()) {
                        kind.reward = reward->get<bool>();
                    } else {
                        error(where, "reward must be true or false");
                    }
                }
            }
            // An entry is added even when it is faulty, so later entries keep their place in the
            // shop. A list shorter than the standard one gives a shorter shop.
            kinds.push_back(kind);
        }
        // Reading element 0 relies on the empty list having been turned away above. A missing
        // price can also end up here, if the standard kind of the first place is not free.
        if (kinds.front().price != 0) {
            error("bombs[0]", "the first bomb is the free one; its price is taken as 0");
            kinds.front().price = 0;
        }
        out = std::move(kinds);
    }

    // The group's members; `where` names it in error lines. False when the group's
    // own place is faulty and it is left out.
    bool group(const json& entry, const std::string& where, LevelGroup& g, int depth) {
        // Name and place are read before any child, so a false result means that nothing below
        // this group has been counted yet; child() depends on that order when it gives the group's
        // entry back.
        text(entry, "name", where, g.name);
        if (!vec3(entry, "position", where, g.position, kPositionRange,
                  "; the group is left out") ||
            !vec3(entry, "rotation", where, g.rotation, kAnyFloat, "; the group is left out")) {
            return false;
        }
        auto children = entry.find("children");
        if (children == entry.end()) return true;
        if (!children->is_array()) {
            error(where, "children must be a list");
            return true;
        }
        // Bounds the recursion here and in the functions that later walk the tree. The group
        // itself is kept, without its children. The building's root has depth 0 and each nested
        // group one more.
        if (depth > levelLimits::maxGroupDepth) {
            error(where, "groups are nested more than " +
                             std::to_string(levelLimits::maxGroupDepth) +
                             " deep; the deeper ones are left out");
            return true;
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            // Ends the list with one line that counts what remains, where trying each entry would
            // produce an error line apiece.
            if (full_) {
                error(where, "the level holds " + std::to_string(levelLimits::maxParts) +
                                 " parts or groups already (the most a level may hold); the "
                                 "remaining " +
                                 std::to_string(children->size() - i) + " entries are left out");
                return true;
            }
            const json& child = (*children)[i];
            std::string childWhere = where + "/children[" + std::to_string(i) + "]";
            // The guard is set per child, so an exception costs that child and its siblings are
            // still read. `this->` is needed because the local variable hides the method of the
            // same name.
            guarded(childWhere, [&] { this->child(child, childWhere, g, depth); });
        }
        return true;
    }

    // Reads one entry, a group if it has a "children" member and a part otherwise. The place is
    // taken by value because the entry's name is added to it, so that error lines show both index
    // and name.
    void child(const json& child, std::string childWhere, LevelGroup& g, int depth) {
        if (!child.is_object()) {
            error(childWhere, "must be an object; left out");
            return;
        }
        auto name = child.find("name");
        if (name != child.end() && name->is_string())
            childWhere += " " + engine::logQuoted(name->get_ref<const std::string&>(), kNameShown);
        if (child.contains("children")) {
            // A group is counted before its children are read, so that they compete for the room
            // that is left. If its own place proves faulty, that single entry is handed back
            // below.
            if (!take(1, childWhere)) return;
            LevelGroup sub;
            sub.name = "Group";
            if (!group(child, childWhere, sub, depth + 1)) {
                --entries_;
                return;
            }
            // By now the children's own repeats are expanded, so the count covers the finished
            // subtree. A group with 4 parts counts 5; repeated 3 times it takes 2 * 5 = 10 more,
            // 15 in all. Copies shift the group's own position and leave its children's positions
            // unchanged.
            repeat(child, childWhere, sub, countEntries(sub), g.groups,
                   [](LevelGroup& copy, engine::Vec3 d) { copy.position += d; });
        } else {
            LevelPart p;
            // The part is checked first and counted second, so a part that is left out uses none
            // of the budget.
            if (!part(child, childWhere, p) || !take(1, childWhere)) return;
            repeat(child, childWhere, p, 1, g.parts,
                   [](LevelPart& copy, engine::Vec3 d) { copy.position += d; });
        }
    }

    bool part(const json& entry, const std::string& where, LevelPart& p) {
        p.name = "Part";
        text(entry, "name", where, p.name);
        auto size = entry.find("size");
        std::array<float, 3> v{};
        // Size is the one required member of a part; the mass below is derived from it, so there
        // is no default to fall back on.
        if (size == entry.end() || !numbers(*size, v, kSizeRange)) {
            error(where, "size must be three numbers from 0.01 to 100; the part is left out");
            return false;
        }
        p.size = engine::Vec3(v[0], v[1], v[2]);
        if (!vec3(entry, "position", where, p.position, kPositionRange, "; the part is left out") ||
            !vec3(entry, "rotation", where, p.rotation, kAnyFloat, "; the part is left out")) {
            return false;
        }
        auto material = entry.find("material");
        if (material != entry.end()) {
            if (!material->is_string()) {
                error(where, "material must be a text; concrete is used");
                // Set explicitly because a failed lookup leaves the material as it was. The mass
                // is worked out after this, so it uses the density of the material finally chosen.
                p.material = PartMaterial::Concrete;
            } else if (!partMaterialFromName(material->get_ref<const std::string&>(), p.material)) {
                error(where,
                      "unknown material " +
                          engine::logQuoted(material->get_ref<const std::string&>(), kNameShown) +
                          "; concrete is used");
                p.material = PartMaterial::Concrete;
            }
        }
        // The material's mass of the part's volume, kept in the range of masses.
        p.mass = std::clamp(partMaterialDensity(p.material) * p.size.x * p.size.y * p.size.z,
                            static_cast<float>(levelLimits::minMass),
                            static_cast<float>(levelLimits::maxMass));
        // A mass in the file replaces the derived one. A derived mass is quietly clamped into the
        // range, whereas a written one outside it is a fault that drops the part.
        if (!scalar(entry, "mass", where, p.mass, kMassRange, "; the part is left out"))
            return false;
        // False for an absent or faulty colour alike, and the part then keeps its material's look.
        p.hasColor = color(entry, "color", where, p.color);
        return true;
    }

    // Appends `item`, or the copies its "repeat" asks for, to `out`. One copy of
    // `entries` parts and groups has been counted against the budget already.
    template <class T, class Move>
    void repeat(const json& entry, const std::string& where, const T& item, long long entries,
                std::vector<T>& out, Move move) {
        auto it = entry.find("repeat");
        if (it == entry.end()) {
            out.push_back(item);
            return;
        }
        // Copies along x, y and z; 1 on an axis means no repetition there.
        std::array<long long, 3> count{1, 1, 1};
        engine::Vec3 step(0);
        float stagger = 0;
        bool ok = it->is_object();
        if (ok) {
            auto c = it->find("count");
            ok = c != it->end() && c->is_array() && c->size() == 3;
            // Each count is checked on its own before the product is formed, which keeps the
            // factors small, and the loop stops at the first bad one.
            for (std::size_t i = 0; ok && i < 3; ++i) {
                ok = (*c)[i].is_number_integer() && (*c)[i].get<long long>() >= 1 &&
                     (*c)[i].get<long long>() <= levelLimits::maxRepeat;
                if (ok) count[i] = (*c)[i].get<long long>();
            }
        }
        if (ok && count[0] * count[1] * count[2] > levelLimits::maxRepeat) ok = false;
        if (!ok) {
            error(where, "repeat needs count: three whole numbers from 1 (at most " +
                             std::to_string(levelLimits::maxRepeat) + " copies); one copy is kept");
            out.push_back(item);
            return;
        }
        // Step and stagger are both read before either result is acted on, so faults in both are
        // reported in one go.
        const bool stepOk =
            vec3(*it, "step", where + " repeat", step, kPositionRange, "; one copy is kept");
        const bool staggerOk =
            scalar(*it, "stagger", where + " repeat", stagger, kAnyFloat, "; one copy is kept");
        const long long copies = count[0] * count[1] * count[2];
        // The farthest copy stays within the distance limit.
        const double reach =
            std::max({std::fabs((static_cast<double>(count[0] - 1) + std::fabs(stagger)) * step.x),
                      std::fabs(static_cast<double>(count[1] - 1) * step.y),
                      std::fabs(static_cast<double>(count[2] - 1) * step.z)});
        if (!stepOk || !staggerOk) {
            out.push_back(item);
            return;
        }
        if (reach > levelLimits::maxDistance) {
            error(where, "repeat reaches " + numberText(reach) + " m, farther than " +
                             numberText(levelLimits::maxDistance) + " m; one copy is kept");
            out.push_back(item);
            return;
        }
        // The original is already counted, so only the additional copies are charged, all or none:
        // if they do not fit, a single copy is kept instead of a partial wall.
        if (!take((copies - 1) * entries, where + " repeat")) {
            out.push_back(item);
            return;
        }
        // Copies are appended row by row along x, then along z, then layer by layer upwards, so
        // the output order is stable for a given file.
        for (long long j = 0; j < count[1]; ++j) {
            for (long long k = 0; k < count[2]; ++k) {
                for (long long i = 0; i < count[0]; ++i) {
                    T copy = item;
                    // Odd layers are shifted along x by a fraction of the step, as in a brick
                    // bond. With step x 1 and stagger 0.5, layer 0 lies at 0, 1, 2 and layer 1 at
                    // 0.5, 1.5, 2.5.
                    float shift = (j % 2 == 1) ? stagger : 0.0f;
                    move(copy, engine::Vec3((static_cast<float>(i) + shift) * step.x,
                                            static_cast<float>(j) * step.y,
                                            static_cast<float>(k) * step.z));
                    out.push_back(std::move(copy));
                }
            }
        }
    }

    // The member `key` when it is an object; logs when it is something else.
    const json* object(const json& parent, const char* key, const std::string& where) {
        // The pointer returned refers into the parsed document, so it must not be used once that
        // document is gone. Null covers both an absent member and a faulty one.
        auto it = parent.find(key);
        if (it == parent.end()) return nullptr;
        if (!it->is_object()) {
            error(where, std::string(key) + " must be an object; its defaults are used");
            return nullptr;
        }
        return &*it;
    }

    // Runs `read`; an exception of any kind becomes one error line naming the entry.
    template <class Read>
    void guarded(const std::string& where, Read read) {
        // Whatever `read` had stored before the exception stays stored, so callers put usable
        // defaults in place first.
        try {
            read();
        } catch (const std::exception& e) {
            error(where,
                  std::string("cannot be read (") + engine::logEscaped(e.what()) + "); left out");
        }
    }

  private:
    // Counts `n` more parts and groups against the level's budget; false (with a
    // line) when they do not fit.
    bool take(long long n, const std::string& where) {
        // Compares with the room left instead of adding first, so a large `n` cannot overflow the
        // sum. A refusal leaves the count unchanged, which keeps it at or below the limit.
        if (n > static_cast<long long>(levelLimits::maxParts) - entries_) {
            // A single entry is refused only when no room is left at all, so the level is full. A
            // larger batch may fail while single entries would still fit, and reading goes on.
            full_ = n == 1;
            error(where,
                  (n == 1 ? std::string("the level holds ")
                          : "these " + std::to_string(n) + " copies would take the level past ") +
                      std::to_string(levelLimits::maxParts) +
                      " parts and groups, the most a level may hold; " +
                      (n == 1 ? "left out" : "one copy is kept"));
            return false;
        }
        entries_ += n;
        return true;
    }

    // Counts the group itself and all groups and parts below it, the same units that take()
    // charges; countParts leaves groups out.
    static long long countEntries(const LevelGroup& g) {
        long long n = 1 + static_cast<long long>(g.parts.size());
        for (const auto& sub : g.groups) n += countEntries(sub);
        return n;
    }

    std::string source_;
    int levelCount_;
    std::vector<BombKind> standardKinds_;
    std::vector<std::string>& errors_;
    std::size_t unlisted_ = 0;
    long long entries_ = 0;  // parts and groups read so far
    // Set by take() and read by group() to stop going through further children.
    bool full_ = false;
};

}  // namespace

// The view returned points at a literal and stays valid. A value outside the table is named as
// concrete.
std::string_view partMaterialName(PartMaterial material) {
    for (const auto& info : kMaterials) {
        if (info.material == material) return info.name;
    }
    return "concrete";
}

// The match is exact and case-sensitive. On failure `material` is left as it was, so the caller
// chooses the fallback.
bool partMaterialFromName(std::string_view name, PartMaterial& material) {
    for (const auto& info : kMaterials) {
        if (info.name == name) {
            material = info.material;
            return true;
        }
    }
    return false;
}

// A wooden part of 2 x 0.5 x 0.1 has a volume of 0.1 and so gets 5 * 0.1 = 0.5 before clamping.
float partMaterialDensity(PartMaterial material) {
    for (const auto& info : kMaterials) {
        if (info.material == material) return info.density;
    }
    return 1000;
}

// The arrays run in parallel, one element per kind, and the loop goes by the size of the vector,
// so a further kind needs an element in every array. The first price must stay 0, as the first
// bomb is the free one. Fields not set here, such as mass and threshold, keep the defaults of
// BombKind.
std::vector<BombKind> defaultBombKinds() {
    std::vector<BombKind> kinds(5);
    const int prices[] = {0, 100, 250, 500, 1000};
    const float forces[] = {500, 800, 1200, 1800, 2600};
    const float radii[] = {5, 6, 7.5f, 9, 11};
    const float lifts[] = {1, 1, 1.5f, 1.5f, 2};
    const float sizes[] = {0.5f, 0.55f, 0.6f, 0.7f, 0.8f};
    const engine::Color colors[] = {{0.16f, 0.16f, 0.18f, 1},
                                    {0.55f, 0.12f, 0.10f, 1},
                                    {0.15f, 0.35f, 0.18f, 1},
                                    {0.85f, 0.55f, 0.10f, 1},
                                    {0.35f, 0.18f, 0.55f, 1}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        kinds[i].price = prices[i];
        kinds[i].force = forces[i];
        kinds[i].radius = radii[i];
        kinds[i].upwards = lifts[i];
        kinds[i].size = sizes[i];
        kinds[i].color = colors[i];
        kinds[i].description = "Bomb" + std::to_string(i + 1);
        // Indices count from 0, so these are the second and third kinds, Bomb2 and Bomb3.
        kinds[i].reward = i == 1 || i == 2;
    }
    return kinds;
}

// Always returns a usable level: the building's name and the standard bombs are set before
// anything is checked, and each fault adds an error line instead of stopping the caller.
LevelLoad readLevelData(const nlohmann::json& document, std::string_view source, int levelCount,
                        const std::vector<BombKind>& standardKinds) {
    LevelLoad load;
    load.level.building.name = "Building";
    load.level.settings.bombs = standardKinds;
    // The validator writes straight into load.errors, so `load` has to be declared before it.
    LevelFileValidator reader(source, levelCount, standardKinds, load.errors);
    if (!document.is_object()) {
        reader.error("", "the level must be a JSON object; an empty level is used");
        return load;
    }
    reader.guarded("", [&] { reader.settings(document, load.level.settings); });
    auto building = document.find("building");
    if (building == document.end()) {
        reader.error("", "no building; the level has no parts");
    } else if (!building->is_object()) {
        reader.error("building", "must be an object; the level has no parts");
    } else {
        reader.guarded("building", [&] {
            // The root is read at depth 0 and is not charged to the budget; what lies below it is.
            if (!reader.group(*building, "building", load.level.building, 0)) {
                // The name, and perhaps the position, may already have been taken from the file
                // when the group is refused, so the root is reset to an empty one with its default
                // name.
                load.level.building = LevelGroup{};
                load.level.building.name = "Building";
            }
        });
    }
    reader.finish();
    return load;
}

// Never fails outright: text that is not JSON gives the same defaults as an empty document, with
// one error line that carries the reader's message.
LevelLoad parseLevelData(std::string_view text, std::string_view source, int levelCount,
                         const std::vector<BombKind>& standardKinds) {
    const std::string readable = withoutOverflowingNumbers(text);
    engine::JsonRead read = engine::readJson(readable);
    if (!read.value) {
        // Reading an empty object reuses the normal path to fill in the defaults, so they are the
        // same as for a level that sets nothing.
        LevelLoad load = readLevelData(json::object(), source, levelCount, standardKinds);
        // The syntax error is the fault; "no building" would only repeat it.
        load.errors.assign(1, engine::logEscaped(source) + ": not valid JSON (" + read.error +
                                  "); the level has no parts");
        return load;
    }
    return readLevelData(*read.value, source, levelCount, standardKinds);
}

// Counts parts at any depth and leaves groups out. Repeats were expanded during reading, so each
// copy counts as a part of its own.
int countParts(const LevelGroup& group) {
    int n = static_cast<int>(group.parts.size());
    for (const auto& sub : group.groups) n += countParts(sub);
    return n;
}
