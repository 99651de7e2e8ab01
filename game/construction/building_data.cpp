#include "game/construction/building_data.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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
    engine::JsonRead parsed = engine::readJson(text);
    if (!parsed.value) {
        result.error = "not JSON: " + parsed.error;
        return result;
    }
    // Read again keeping the keys in the file's order, for the records kept as they
    // are (the depth is checked above).
    parsed.value.reset();
    const Record root = Record::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        result.error = "not JSON";
        return result;
    }
    if (!root.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    auto buildings = root.find("buildings");
    if (buildings == root.end() || !buildings->is_array()) {
        result.error = "no \"buildings\" array";
        return result;
    }
    if (buildings->size() > maxBuildingRecords) {
        result.error = std::to_string(buildings->size()) + " records, more than the " +
                       std::to_string(maxBuildingRecords) + " a town may hold";
        return result;
    }
    BuildingDataList list;
    list.buildings.reserve(buildings->size());
    for (std::size_t i = 0; i < buildings->size(); ++i) {
        BuildingData record;
        switch (readRecord((*buildings)[i], record)) {
            case RecordRead::Ok:
                list.buildings.push_back(std::move(record));
                break;
            case RecordRead::WrongType:
                result.error = "building record " + std::to_string(i + 1) + " is not a record";
                return result;
            case RecordRead::NotFinite:
                result.skipped.push_back(describe("building", record) + " (record " +
                                         std::to_string(i + 1) + ")");
                break;
        }
    }
    auto plane = root.find("planeData");
    if (plane != root.end() && !plane->is_null()) {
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
