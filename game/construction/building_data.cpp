#include "game/construction/building_data.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"

namespace {

// Keys in insertion order, and numbers kept as 32-bit floats, which nlohmann writes in
// their shortest form (0.1 rather than 0.10000000149011612).
using ordered = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                     std::int64_t, std::uint64_t, float>;

ordered recordJson(const BuildingData& record) {
    ordered position = ordered::object();
    position["x"] = record.position.x;
    position["y"] = record.position.y;
    position["z"] = record.position.z;
    ordered rotation = ordered::object();
    rotation["x"] = record.rotation.x;
    rotation["y"] = record.rotation.y;
    rotation["z"] = record.rotation.z;
    rotation["w"] = record.rotation.w;
    ordered json = ordered::object();
    json["prefabName"] = record.prefabName;
    json["position"] = std::move(position);
    json["rotation"] = std::move(rotation);
    return json;
}

using Record = nlohmann::ordered_json;

// A record's number as a float; past the float range (where it would become infinite)
// 0, with `finite` cleared.
float recordNumber(double value, bool& finite) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        finite = false;
        return 0;
    }
    return static_cast<float>(value);
}

// Reads the named number members of `object` into `out`; false when one is missing or
// not a number.
bool readNumbers(const Record& object, const char* const* names, int count, float* out,
                 bool& finite) {
    if (!object.is_object()) return false;
    for (int i = 0; i < count; ++i) {
        auto it = object.find(names[i]);
        if (it == object.end() || !it->is_number()) return false;
        out[i] = recordNumber(it->get<double>(), finite);
    }
    return true;
}

enum class RecordRead { Ok, WrongType, NotFinite };

constexpr const char* kPositionNames[] = {"x", "y", "z"};
constexpr const char* kRotationNames[] = {"x", "y", "z", "w"};

// Sets the place and turn of a record whose name and kept text are read.
RecordRead placeRecord(const float (&p)[3], const float (&q)[4], bool finite,
                       BuildingData& record) {
    if (!finite) return RecordRead::NotFinite;
    record.position = engine::Vec3(p[0], p[1], p[2]);
    record.rotation = engine::Quat(q[3], q[0], q[1], q[2]);
    const float length = glm::length(record.rotation);
    // A rotation of zero length (or one whose length overflows) turns into NaN when used.
    if (!(length > 1e-6f) || !std::isfinite(length)) return RecordRead::NotFinite;
    return RecordRead::Ok;
}

RecordRead readRecord(const Record& json, BuildingData& record) {
    if (!json.is_object()) return RecordRead::WrongType;
    auto name = json.find("prefabName");
    auto position = json.find("position");
    auto rotation = json.find("rotation");
    if (name == json.end() || !name->is_string() || position == json.end() ||
        rotation == json.end()) {
        return RecordRead::WrongType;
    }
    float p[3] = {};
    float q[4] = {};
    bool finite = true;
    if (!readNumbers(*position, kPositionNames, 3, p, finite) ||
        !readNumbers(*rotation, kRotationNames, 4, q, finite)) {
        return RecordRead::WrongType;
    }
    record.prefabName = name->get<std::string>();
    record.kept = json.dump();
    return placeRecord(p, q, finite, record);
}

std::string describe(const char* where, const BuildingData& record) {
    return std::string(where) + " " + engine::logQuoted(record.prefabName, 64);
}

// `text` with every line after the first indented by `spaces`.
std::string indented(const std::string& text, std::size_t spaces) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '\n') out.append(spaces, ' ');
    }
    return out;
}

// A record's indented text: the kept text as the file held it, or the fields.
std::string recordText(const BuildingData& record) {
    if (!record.kept.empty()) {
        Record kept = Record::parse(record.kept, nullptr, false);
        if (!kept.is_discarded()) return kept.dump(4);
    }
    return recordJson(record).dump(4);
}

// Reads a layout in the shape formatBuildings writes (`buildings` then `planeData`, the
// members of each record in their written order, any white space) without building JSON
// values: the common case. Whatever else a text holds (other members or another order,
// an escape or a byte outside printable ASCII in a name, a number it cannot read exactly
// as the JSON reader does, more records than a town may hold) leaves it to the full
// reader: read() is then empty. What it does return is what the full reader returns for
// the same text, kept texts included.
class PlainLayout {
  public:
    explicit PlainLayout(std::string_view text)
        : at_(text.data()), end_(text.data() + text.size()) {}

    std::optional<BuildingsParse> read() {
        // Numbers are read with strtod, which follows the locale's decimal point.
        const char* point = std::localeconv()->decimal_point;
        if (point == nullptr || std::string_view(point) != ".") return std::nullopt;
        BuildingsParse result;
        BuildingDataList list;
        if (!punct('{') || !member("\"buildings\"") || !punct('[')) return std::nullopt;
        if (!punct(']')) {
            do {
                if (list.buildings.size() + result.skipped.size() >= maxBuildingRecords)
                    return std::nullopt;
                BuildingData record;
                RecordRead read = RecordRead::WrongType;
                if (!recordAt(record, read)) return std::nullopt;
                if (read == RecordRead::Ok) {
                    list.buildings.push_back(std::move(record));
                } else {
                    result.skipped.push_back(
                        describe("building", record) + " (record " +
                        std::to_string(list.buildings.size() + result.skipped.size() + 1) + ")");
                }
            } while (punct(','));
            if (!punct(']')) return std::nullopt;
        }
        if (punct(',')) {
            if (!member("\"planeData\"")) return std::nullopt;
            if (!word("null")) {
                BuildingData record;
                RecordRead read = RecordRead::WrongType;
                if (!recordAt(record, read)) return std::nullopt;
                if (read == RecordRead::Ok) {
                    list.planeData = std::move(record);
                } else {
                    result.skipped.push_back(describe("plate", record));
                }
            }
        }
        if (!punct('}')) return std::nullopt;
        space();
        if (at_ != end_) return std::nullopt;
        result.list = std::move(list);
        return result;
    }

  private:
    void space() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    bool punct(char c) {
        space();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool word(std::string_view text) {
        space();
        if (static_cast<std::size_t>(end_ - at_) < text.size() ||
            std::string_view(at_, text.size()) != text) {
            return false;
        }
        at_ += text.size();
        return true;
    }
    bool member(std::string_view quotedName) { return word(quotedName) && punct(':'); }
    // Appends `"name":` to the kept text.
    bool member(std::string_view name, std::string& kept) {
        space();
        if (static_cast<std::size_t>(end_ - at_) < name.size() + 2 || at_[0] != '"' ||
            std::string_view(at_ + 1, name.size()) != name || at_[name.size() + 1] != '"') {
            return false;
        }
        kept.append(at_, name.size() + 2);
        at_ += name.size() + 2;
        kept += ':';
        return punct(':');
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    bool digits() {
        if (at_ == end_ || !isDigit(*at_)) return false;
        while (at_ != end_ && isDigit(*at_)) ++at_;
        return true;
    }

    // A string of printable ASCII without escapes, which the JSON text of the record
    // holds as it is.
    bool name(std::string& out, std::string& kept) {
        if (!punct('"')) return false;
        const char* start = at_;
        while (at_ != end_ && *at_ != '"') {
            if (*at_ < 0x20 || *at_ > 0x7e || *at_ == '\\') return false;
            ++at_;
        }
        if (at_ == end_) return false;
        out.assign(start, at_);
        kept.append(start - 1, at_ + 1);
        ++at_;
        return true;
    }

    // A JSON number, its value as the JSON reader gives it, and its text in the record's
    // JSON text: an integer (of at most 18 digits) as such, any other number written as
    // that reader writes a double.
    bool number(double& value, std::string& kept) {
        space();
        const char* start = at_;
        if (at_ != end_ && *at_ == '-') ++at_;
        const char* first = at_;
        if (at_ != end_ && *at_ == '0') {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        const auto integerDigits = static_cast<std::size_t>(at_ - first);
        bool integer = true;
        if (at_ != end_ && *at_ == '.') {
            integer = false;
            ++at_;
            if (!digits()) return false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integer = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!digits()) return false;
        }
        char buffer[64];
        if (integer) {
            if (integerDigits > 18) return false;
            std::int64_t whole = 0;
            for (const char* digit = first; digit != at_; ++digit)
                whole = whole * 10 + (*digit - '0');
            if (*start == '-') whole = -whole;
            value = static_cast<double>(whole);
            kept.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
            return true;
        }
        const auto length = static_cast<std::size_t>(at_ - start);
        if (length >= sizeof buffer) return false;
        std::memcpy(buffer, start, length);
        buffer[length] = '\0';
        char* stop = nullptr;
        value = std::strtod(buffer, &stop);
        if (stop != buffer + length || !std::isfinite(value)) return false;
        // The routine nlohmann's dump() writes a double with.
        kept.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value));
        return true;
    }

    // {"x": n, "y": n, ...} with the given names in this order.
    template <std::size_t N>
    bool numbers(const char* const (&names)[N], float (&out)[N], bool& finite, std::string& kept) {
        if (!punct('{')) return false;
        kept += '{';
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0) {
                if (!punct(',')) return false;
                kept += ',';
            }
            double value = 0;
            if (!member(names[i], kept) || !number(value, kept)) return false;
            out[i] = recordNumber(value, finite);
        }
        kept += '}';
        return punct('}');
    }

    bool recordAt(BuildingData& record, RecordRead& read) {
        std::string kept;
        kept.reserve(160);
        float p[3] = {};
        float q[4] = {};
        bool finite = true;
        if (!punct('{')) return false;
        kept += '{';
        if (!member("prefabName", kept) || !name(record.prefabName, kept) || !punct(','))
            return false;
        kept += ',';
        if (!member("position", kept) || !numbers(kPositionNames, p, finite, kept) || !punct(','))
            return false;
        kept += ',';
        if (!member("rotation", kept) || !numbers(kRotationNames, q, finite, kept) || !punct('}'))
            return false;
        kept += '}';
        record.kept = std::move(kept);
        read = placeRecord(p, q, finite, record);
        return true;
    }

    const char* at_;
    const char* end_;
};

// Reads a layout's text in one pass. The syntax and the nesting depth are checked as
// engine::readJson checks them; of the values only the building records and the plate
// record are built, each record on its own and read as soon as it is complete. Later
// members of the same name replace earlier ones, as when the whole text is read into one
// value.
class LayoutEvents final : public nlohmann::json_sax<Record> {
  public:
    bool null() override { return scalar(nullptr); }
    bool boolean(bool value) override { return scalar(value); }
    bool number_integer(number_integer_t value) override { return scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return scalar(value); }
    bool string(string_t& value) override { return scalar(value); }
    // JSON text holds no binary values.
    bool binary(binary_t&) override { return scalar(nullptr); }
    bool start_object(std::size_t) override { return open(Record::object()); }
    bool start_array(std::size_t) override { return open(Record::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        if (!building_.empty()) {
            member_ = &(*building_.back())[name];
        } else if (depth_ == 1 && rootIsObject_) {
            rootMember_ = name == "buildings"   ? RootMember::Buildings
                          : name == "planeData" ? RootMember::Plate
                                                : RootMember::Other;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool rootIsObject() const { return rootIsObject_; }
    bool hasBuildingsArray() const { return buildings_ == Buildings::Array; }
    // The elements of the `buildings` array.
    std::size_t recordCount() const { return count_; }
    // The number (from 1) of the first element that is not a building record, or 0.
    std::size_t wrongRecord() const { return wrong_; }
    std::vector<BuildingData> takeRecords() { return std::move(records_); }
    std::vector<std::string> takeSkipped() { return std::move(skipped_); }
    // The `planeData` member's value, when there is one.
    const Record* plate() const { return plate_ ? &*plate_ : nullptr; }

  private:
    enum class RootMember { Other, Buildings, Plate };
    enum class Buildings { Absent, NotArray, Array };
    enum class Built { Nothing, Record, Plate };

    template <typename Value>
    bool scalar(Value&& value) {
        if (Record* at = target(false)) {
            *at = Record(std::forward<Value>(value));
            if (building_.empty()) finish();
        }
        return true;
    }

    bool open(Record&& container) {
        Record* at = target(container.is_array());
        if (++depth_ > engine::maxJsonDepth) return false;
        if (at != nullptr) {
            *at = std::move(container);
            building_.push_back(at);
        } else if (depth_ == 1) {
            rootIsObject_ = container.is_object();
        }
        return true;
    }

    bool close() {
        --depth_;
        if (!building_.empty()) {
            building_.pop_back();
            if (building_.empty()) finish();
        } else if (depth_ == 1) {
            inBuildings_ = false;
        }
        return true;
    }

    // Where the value that starts now goes: into the value being built, as a new building
    // record or plate record, or nowhere (nullptr).
    Record* target(bool isArray) {
        if (!building_.empty()) {
            Record& parent = *building_.back();
            return parent.is_array() ? &parent.emplace_back() : member_;
        }
        if (depth_ == 1 && rootIsObject_) {
            switch (rootMember_) {
                case RootMember::Buildings:
                    // A later "buildings" member replaces an earlier one.
                    buildings_ = isArray ? Buildings::Array : Buildings::NotArray;
                    inBuildings_ = isArray;
                    count_ = 0;
                    wrong_ = 0;
                    records_.clear();
                    skipped_.clear();
                    return nullptr;
                case RootMember::Plate:
                    built_ = Built::Plate;
                    plate_.emplace();
                    return &*plate_;
                case RootMember::Other:
                    return nullptr;
            }
        }
        if (depth_ == 2 && inBuildings_) {
            // Past the limit the records are only counted, and past a wrong one not read.
            if (++count_ > maxBuildingRecords || wrong_ != 0) return nullptr;
            built_ = Built::Record;
            return &element_;
        }
        return nullptr;
    }

    // The value being built is complete.
    void finish() {
        if (built_ == Built::Record) {
            BuildingData record;
            switch (readRecord(element_, record)) {
                case RecordRead::Ok:
                    records_.push_back(std::move(record));
                    break;
                case RecordRead::WrongType:
                    wrong_ = count_;
                    break;
                case RecordRead::NotFinite:
                    skipped_.push_back(describe("building", record) + " (record " +
                                       std::to_string(count_) + ")");
                    break;
            }
            element_ = Record();
        }
        built_ = Built::Nothing;
    }

    std::size_t depth_ = 0;  // arrays and objects open
    bool rootIsObject_ = false;
    RootMember rootMember_ = RootMember::Other;
    Buildings buildings_ = Buildings::Absent;
    bool inBuildings_ = false;  // the `buildings` array is open
    std::size_t count_ = 0;
    std::size_t wrong_ = 0;
    std::vector<BuildingData> records_;
    std::vector<std::string> skipped_;
    std::optional<Record> plate_;
    // The value being built: its open arrays and objects, innermost last, and the member
    // the next value of an object goes to.
    Built built_ = Built::Nothing;
    std::vector<Record*> building_;
    Record* member_ = nullptr;
    Record element_;
};

}  // namespace

std::string formatBuildings(const BuildingDataList& list) {
    std::string text = "{\n    \"buildings\": [";
    for (std::size_t i = 0; i < list.buildings.size(); ++i) {
        text += i == 0 ? "\n        " : ",\n        ";
        text += indented(recordText(list.buildings[i]), 8);
    }
    text += list.buildings.empty() ? "],\n" : "\n    ],\n";
    text += "    \"planeData\": ";
    text += list.planeData ? indented(recordText(*list.planeData), 4) : "null";
    text += "\n}\n";
    return text;
}

BuildingsParse parseBuildings(std::string_view text) {
    if (std::optional<BuildingsParse> plain = PlainLayout(text).read()) return std::move(*plain);
    BuildingsParse result;
    LayoutEvents events;
    if (!Record::sax_parse(text.begin(), text.end(), &events)) {
        // Not readable: the JSON reader's own words for why.
        result.error = "not JSON: " + engine::readJson(text).error;
        return result;
    }
    if (!events.rootIsObject()) {
        result.error = "not a JSON object";
        return result;
    }
    if (!events.hasBuildingsArray()) {
        result.error = "no \"buildings\" array";
        return result;
    }
    if (events.recordCount() > maxBuildingRecords) {
        result.error = std::to_string(events.recordCount()) + " records, more than the " +
                       std::to_string(maxBuildingRecords) + " a town may hold";
        return result;
    }
    result.skipped = events.takeSkipped();
    if (const std::size_t wrong = events.wrongRecord()) {
        result.error = "building record " + std::to_string(wrong) + " is not a record";
        return result;
    }
    BuildingDataList list;
    list.buildings = events.takeRecords();
    if (const Record* plane = events.plate(); plane != nullptr && !plane->is_null()) {
        BuildingData record;
        switch (readRecord(*plane, record)) {
            case RecordRead::Ok:
                list.planeData = std::move(record);
                break;
            case RecordRead::WrongType:
                result.error = "\"planeData\" is not a record";
                return result;
            case RecordRead::NotFinite:
                result.skipped.push_back(describe("plate", record));
                break;
        }
    }
    result.list = std::move(list);
    return result;
}

std::string withoutCloneSuffix(std::string_view name) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string result(name);
    for (auto at = result.find(kClone); at != std::string::npos; at = result.find(kClone, at)) {
        result.erase(at, kClone.size());
    }
    return result;
}
