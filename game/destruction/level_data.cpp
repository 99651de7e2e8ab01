#include "game/destruction/level_data.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

using nlohmann::json;

struct MaterialInfo {
    PartMaterial material;
    std::string_view name;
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

// A copy count above this is surely a typing fault; it would stall the scene.
constexpr long long kMaxRepeat = 20000;

// Reads one file, collecting error lines that name the file and the entry.
class Reader {
  public:
    Reader(std::string_view source, std::vector<std::string>& errors)
        : source_(source), errors_(errors) {}

    void error(const std::string& where, const std::string& what) {
        errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    static bool number(const json& value, float& out) {
        if (!value.is_number()) return false;
        double d = value.get<double>();
        if (!std::isfinite(d)) return false;
        out = static_cast<float>(d);
        return true;
    }

    // An array of exactly `n` finite numbers.
    template <std::size_t N>
    static bool numbers(const json& value, std::array<float, N>& out) {
        if (!value.is_array() || value.size() != N) return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (!number(value[i], out[i])) return false;
        }
        return true;
    }

    // Optional members: absent keeps `out`; present but wrong logs and keeps `out`.
    void vec3(const json& object, const char* key, const std::string& where, engine::Vec3& out) {
        auto it = object.find(key);
        if (it == object.end()) return;
        std::array<float, 3> v{};
        if (!numbers(*it, v)) {
            error(where, std::string(key) + " must be three numbers");
            return;
        }
        out = engine::Vec3(v[0], v[1], v[2]);
    }

    void vec2(const json& object, const char* key, const std::string& where, engine::Vec2& out) {
        auto it = object.find(key);
        if (it == object.end()) return;
        std::array<float, 2> v{};
        if (!numbers(*it, v) || v[0] <= 0 || v[1] <= 0) {
            error(where, std::string(key) + " must be two positive numbers");
            return;
        }
        out = engine::Vec2(v[0], v[1]);
    }

    // A colour: three or four numbers 0..1.
    bool color(const json& object, const char* key, const std::string& where, engine::Color& out) {
        auto it = object.find(key);
        if (it == object.end()) return false;
        std::array<float, 3> rgb{};
        std::array<float, 4> rgba{};
        engine::Color c;
        if (numbers(*it, rgb)) {
            c = engine::Color{rgb[0], rgb[1], rgb[2], 1};
        } else if (numbers(*it, rgba)) {
            c = engine::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
        } else {
            error(where, std::string(key) + " must be three or four numbers from 0 to 1");
            return false;
        }
        for (float channel : {c.r, c.g, c.b, c.a}) {
            if (channel < 0 || channel > 1) {
                error(where, std::string(key) + " must be three or four numbers from 0 to 1");
                return false;
            }
        }
        out = c;
        return true;
    }

    // A number; `positive` refuses zero and below.
    void scalar(const json& object, const char* key, const std::string& where, float& out,
                bool positive) {
        auto it = object.find(key);
        if (it == object.end()) return;
        float v = 0;
        if (!number(*it, v) || (positive && v <= 0)) {
            error(where, std::string(key) +
                             (positive ? " must be a positive number" : " must be a number"));
            return;
        }
        out = v;
    }

    void text(const json& object, const char* key, const std::string& where, std::string& out) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_string()) {
            error(where, std::string(key) + " must be a text");
            return;
        }
        out = it->get<std::string>();
    }

    void settings(const json& document, LevelSettings& s) {
        text(document, "title", "", s.title);
        text(document, "unlocks", "", s.unlocks);
        if (auto collapse = document.find("collapse"); collapse != document.end()) {
            if (collapse->is_boolean()) {
                s.collapse = collapse->get<bool>();
            } else {
                error("", "collapse must be true or false; false is used");
            }
        }
        if (const json* player = object(document, "player", "")) {
            vec3(*player, "position", "player", s.playerPosition);
            scalar(*player, "yaw", "player", s.playerYaw, false);
        }
        if (const json* spawn = object(document, "spawnPoint", "")) {
            vec3(*spawn, "position", "spawnPoint", s.spawnPosition);
            vec3(*spawn, "rotation", "spawnPoint", s.spawnRotation);
        }
        if (const json* sky = object(document, "sky", "")) {
            color(*sky, "top", "sky", s.skyTop);
            color(*sky, "horizon", "sky", s.skyHorizon);
            scalar(*sky, "fogStart", "sky", s.fogStart, false);
            scalar(*sky, "fogEnd", "sky", s.fogEnd, false);
        }
        if (const json* ground = object(document, "ground", "")) {
            vec2(*ground, "size", "ground", s.groundSize);
            color(*ground, "color", "ground", s.groundColor);
        }
        if (const json* sun = object(document, "sun", "")) {
            vec3(*sun, "rotation", "sun", s.sunRotation);
            scalar(*sun, "intensity", "sun", s.sunIntensity, true);
        }
        bombs(document, s.bombs);
        trees(document, s.trees);
    }

    void trees(const json& document, std::vector<engine::Vec3>& out) {
        auto it = document.find("trees");
        if (it == document.end()) return;
        if (!it->is_array()) {
            error("trees", "must be a list of [x, z, size]; no trees are planted");
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            std::array<float, 3> v{};
            if (!numbers((*it)[i], v) || v[2] <= 0) {
                error("trees[" + std::to_string(i) + "]",
                      "must be [x, z, size] with a positive size; left out");
                continue;
            }
            out.emplace_back(v[0], v[1], v[2]);
        }
    }

    void bombs(const json& document, std::vector<BombKind>& out) {
        out = defaultBombKinds();
        auto it = document.find("bombs");
        if (it == document.end()) return;
        if (!it->is_array() || it->empty()) {
            error("bombs", "must be a list of bomb kinds; the five standard kinds are used");
            return;
        }
        std::vector<BombKind> kinds;
        for (std::size_t i = 0; i < it->size(); ++i) {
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
                    if (price->is_number_integer() && price->get<long long>() >= 0 &&
                        price->get<long long>() <= 1000000000) {
                        kind.price = price->get<int>();
                    } else {
                        error(where, "price must be a whole number from 0");
                    }
                }
                scalar(entry, "force", where, kind.force, true);
                scalar(entry, "radius", where, kind.radius, true);
                scalar(entry, "upwards", where, kind.upwards, false);
                scalar(entry, "threshold", where, kind.threshold, false);
                scalar(entry, "size", where, kind.size, true);
                scalar(entry, "mass", where, kind.mass, true);
                color(entry, "color", where, kind.color);
            }
            kinds.push_back(kind);
        }
        if (kinds.front().price != 0) {
            error("bombs[0]", "the first bomb is the free one; its price is taken as 0");
            kinds.front().price = 0;
        }
        out = std::move(kinds);
    }

    // The group's members; `where` names it in error lines.
    void group(const json& entry, const std::string& where, LevelGroup& g, int depth) {
        text(entry, "name", where, g.name);
        vec3(entry, "position", where, g.position);
        vec3(entry, "rotation", where, g.rotation);
        auto children = entry.find("children");
        if (children == entry.end()) return;
        if (!children->is_array()) {
            error(where, "children must be a list");
            return;
        }
        if (depth > 64) {
            error(where, "groups are nested more than 64 deep; the deeper ones are left out");
            return;
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            const json& child = (*children)[i];
            std::string childWhere = where + "/children[" + std::to_string(i) + "]";
            if (!child.is_object()) {
                error(childWhere, "must be an object; left out");
                continue;
            }
            auto name = child.find("name");
            if (name != child.end() && name->is_string())
                childWhere += " \"" + name->get<std::string>() + "\"";
            if (child.contains("children")) {
                LevelGroup sub;
                sub.name = "Group";
                group(child, childWhere, sub, depth + 1);
                repeat(child, childWhere, sub, g.groups,
                       [](LevelGroup& copy, engine::Vec3 d) { copy.position += d; });
            } else {
                LevelPart p;
                if (!part(child, childWhere, p)) continue;
                repeat(child, childWhere, p, g.parts,
                       [](LevelPart& copy, engine::Vec3 d) { copy.position += d; });
            }
        }
    }

    bool part(const json& entry, const std::string& where, LevelPart& p) {
        p.name = "Part";
        text(entry, "name", where, p.name);
        auto size = entry.find("size");
        std::array<float, 3> v{};
        if (size == entry.end() || !numbers(*size, v) || v[0] <= 0 || v[1] <= 0 || v[2] <= 0) {
            error(where, "size must be three positive numbers; the part is left out");
            return false;
        }
        p.size = engine::Vec3(v[0], v[1], v[2]);
        vec3(entry, "position", where, p.position);
        vec3(entry, "rotation", where, p.rotation);
        auto material = entry.find("material");
        if (material != entry.end()) {
            if (!material->is_string() ||
                !partMaterialFromName(material->get<std::string>(), p.material)) {
                error(where, "unknown material " + material->dump() + "; concrete is used");
                p.material = PartMaterial::Concrete;
            }
        }
        p.mass = partMaterialDensity(p.material) * p.size.x * p.size.y * p.size.z;
        scalar(entry, "mass", where, p.mass, true);
        p.hasColor = color(entry, "color", where, p.color);
        return true;
    }

    // Appends `item`, or the copies its "repeat" asks for, to `out`.
    template <class T, class Move>
    void repeat(const json& entry, const std::string& where, const T& item, std::vector<T>& out,
                Move move) {
        auto it = entry.find("repeat");
        if (it == entry.end()) {
            out.push_back(item);
            return;
        }
        std::array<long long, 3> count{1, 1, 1};
        engine::Vec3 step(0);
        float stagger = 0;
        bool ok = it->is_object();
        if (ok) {
            auto c = it->find("count");
            ok = c != it->end() && c->is_array() && c->size() == 3;
            for (std::size_t i = 0; ok && i < 3; ++i) {
                ok = (*c)[i].is_number_integer() && (*c)[i].get<long long>() >= 1 &&
                     (*c)[i].get<long long>() <= kMaxRepeat;
                if (ok) count[i] = (*c)[i].get<long long>();
            }
        }
        if (ok && count[0] * count[1] * count[2] > kMaxRepeat) ok = false;
        if (!ok) {
            error(where, "repeat needs count: three whole numbers from 1 (at most " +
                             std::to_string(kMaxRepeat) + " copies); one copy is kept");
            out.push_back(item);
            return;
        }
        vec3(*it, "step", where + " repeat", step);
        scalar(*it, "stagger", where + " repeat", stagger, false);
        for (long long j = 0; j < count[1]; ++j) {
            for (long long k = 0; k < count[2]; ++k) {
                for (long long i = 0; i < count[0]; ++i) {
                    T copy = item;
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
        auto it = parent.find(key);
        if (it == parent.end()) return nullptr;
        if (!it->is_object()) {
            error(where, std::string(key) + " must be an object; its defaults are used");
            return nullptr;
        }
        return &*it;
    }

  private:
    std::string source_;
    std::vector<std::string>& errors_;
};

}  // namespace

std::string_view partMaterialName(PartMaterial material) {
    for (const auto& info : kMaterials) {
        if (info.material == material) return info.name;
    }
    return "concrete";
}

bool partMaterialFromName(std::string_view name, PartMaterial& material) {
    for (const auto& info : kMaterials) {
        if (info.name == name) {
            material = info.material;
            return true;
        }
    }
    return false;
}

float partMaterialDensity(PartMaterial material) {
    for (const auto& info : kMaterials) {
        if (info.material == material) return info.density;
    }
    return 1000;
}

std::vector<BombKind> defaultBombKinds() {
    std::vector<BombKind> kinds(5);
    const int prices[] = {0, 100, 250, 500, 1000};
    const float forces[] = {500, 800, 1200, 1800, 2600};
    const float radii[] = {5, 6, 7.5f, 9, 11};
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
        kinds[i].size = sizes[i];
        kinds[i].color = colors[i];
    }
    return kinds;
}

LevelLoad readLevelData(const nlohmann::json& document, std::string_view source) {
    LevelLoad load;
    load.level.building.name = "Building";
    load.level.settings.bombs = defaultBombKinds();
    Reader reader(source, load.errors);
    if (!document.is_object()) {
        reader.error("", "the level must be a JSON object; an empty level is used");
        return load;
    }
    reader.settings(document, load.level.settings);
    auto building = document.find("building");
    if (building == document.end()) {
        reader.error("", "no building; the level has no parts");
    } else if (!building->is_object()) {
        reader.error("building", "must be an object; the level has no parts");
    } else {
        reader.group(*building, "building", load.level.building, 0);
    }
    return load;
}

LevelLoad parseLevelData(std::string_view text, std::string_view source) {
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        LevelLoad load = readLevelData(json::object(), source);
        // The syntax error is the fault; "no building" would only repeat it.
        load.errors.assign(
            1, std::string(source) + ": not valid JSON (" + e.what() + "); the level has no parts");
        return load;
    }
    return readLevelData(document, source);
}

int countParts(const LevelGroup& group) {
    int n = static_cast<int>(group.parts.size());
    for (const auto& sub : group.groups) n += countParts(sub);
    return n;
}
