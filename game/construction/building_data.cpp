#include "game/construction/building_data.h"

#include <cmath>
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

// Reads the named number members of `object` into `out`; false when one is missing or
// not a number.
bool readNumbers(const Record& object, const char* const* names, int count, float* out,
                 bool& finite) {
    if (!object.is_object()) return false;
    for (int i = 0; i < count; ++i) {
        auto it = object.find(names[i]);
        if (it == object.end() || !it->is_number()) return false;
        const double value = it->get<double>();
        // Beyond the float range the value would become infinite.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            finite = false;
            out[i] = 0;
        } else {
            out[i] = static_cast<float>(value);
        }
    }
    return true;
}

// NotFinite also covers a rotation whose length is unusable. It costs the layout one record,
// whereas WrongType costs the whole layout.
enum class RecordRead { Ok, WrongType, NotFinite };

RecordRead readRecord(const Record& json, BuildingData& record) {
    if (!json.is_object()) return RecordRead::WrongType;
    auto name = json.find("prefabName");
    auto position = json.find("position");
    auto rotation = json.find("rotation");
    if (name == json.end() || !name->is_string() || position == json.end() ||
        rotation == json.end()) {
        return RecordRead::WrongType;
    }
    static const char* const kPosition[] = {"x", "y", "z"};
    static const char* const kRotation[] = {"x", "y", "z", "w"};
    float p[3] = {};
    float q[4] = {};
    bool finite = true;
    if (!readNumbers(*position, kPosition, 3, p, finite) ||
        !readNumbers(*rotation, kRotation, 4, q, finite)) {
        return RecordRead::WrongType;
    }
    record.prefabName = name->get<std::string>();
    record.kept = json.dump();
    if (!finite) return RecordRead::NotFinite;
    record.position = engine::Vec3(p[0], p[1], p[2]);
    record.rotation = engine::Quat(q[3], q[0], q[1], q[2]);
    const float length = glm::length(record.rotation);
    // A rotation of zero length (or one whose length overflows) turns into NaN when used.
    if (!(length > 1e-6f) || !std::isfinite(length)) return RecordRead::NotFinite;
    return RecordRead::Ok;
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

// Removes the marker wherever it stands, not just at the end. The search resumes at the erased
// position, where the following text now begins, so "House(Clone)(Clone)" loses both markers and
// becomes "House".
std::string withoutCloneSuffix(std::string_view name) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string result(name);
    for (auto at = result.find(kClone); at != std::string::npos; at = result.find(kClone, at)) {
        result.erase(at, kClone.size());
    }
    return result;
}
