/*
 * Turns catalogue JSON into levels, bomb kinds and sandbox categories, putting built-in content in
 * place of unusable parts and collecting error lines. CatalogueSystem loads the text on first use
 * and hands it to parseCatalogue, which runs one CatalogueReader over the three sections in turn.
 * The sections fall back separately, but an exception in one of them replaces the whole catalogue.
 * The system then logs the collected lines and, last, lets the levels' own texts join the phrase
 * tables, which needs the finished catalogue.
 */
#include "game/flow/content_catalogue.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/json_reader.h"
#include "engine/core/log_text.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "kits/localization/localization.h"

namespace {

using nlohmann::json;

// Scenes of the list that are not levels; a level may not take their names.
constexpr std::array<std::string_view, 6> kOtherScenes{"Startup", "Menu",    "Game",
                                                       "Demo",    "SdkDemo", "Stress"};

// A level file: a resource path that stays inside the resources.
bool resourcePath(std::string_view path) {
    // The length is tested first, so an overlong path never reaches the path check.
    return path.size() <= levelLimits::maxNameBytes && engine::Resources::isSafeResourcePath(path);
}

// A scene name: 1 to 256 printable bytes.
bool sceneName(std::string_view name) {
    if (name.empty() || name.size() > levelLimits::maxNameBytes) return false;
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
    // negative and fail the comparison with 0x20.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; });
}

// Reads the sections of one document. The section methods return content rather than a success
// flag and report faults only through the caller's error list, which is held by reference and so
// must outlive the reader.
class CatalogueReader {
  public:
    CatalogueReader(std::string_view source, std::vector<std::string>& errors)
        : source_(engine::logEscaped(source)), errors_(errors) {}

    // An empty `where` drops the place from the line. Only the source name is escaped already, so
    // callers must escape outside values in `where` and `what` themselves.
    void error(const std::string& where, const std::string& what) {
        errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // A text member of at most the name budget; false (with an error line ending in
    // `outcome`) otherwise.
    bool text(const json& entry, const char* key, const std::string& where, std::string& out,
              const std::string& outcome = "") {
        auto it = entry.find(key);
        // A missing member counts as success and leaves `out` as it was, so a caller can preset a
        // default there.
        if (it == entry.end()) return true;
        // The type test has to come first, because get_ref throws on a value that is not a string.
        if (!it->is_string() ||
            it->get_ref<const std::string&>().size() > levelLimits::maxNameBytes) {
            error(where, std::string(key) + " must be a text of at most " +
                             std::to_string(levelLimits::maxNameBytes) + " bytes" + outcome);
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // A phrase name, or an object of texts by language name with an optional "phrase"
    // (else `fallback` names it); false (with an error line) for anything else.
    bool phraseOrTexts(const json& entry, const char* key, const std::string& where,
                       const std::string& fallback, std::string& phrase,
                       std::map<std::string, std::string>& texts, const std::string& outcome) {
        auto it = entry.find(key);
        // A missing key takes this path too and returns true with `phrase` unchanged.
        if (it == entry.end() || !it->is_object()) return text(entry, key, where, phrase, outcome);
        const std::string at = where + ": " + key;
        // The extra one leaves room for "phrase": sixteen languages and a phrase name make 17
        // members.
        if (it->size() > catalogueLimits::maxLanguages + 1) {
            error(at, "more than " + std::to_string(catalogueLimits::maxLanguages) + " texts" +
                          outcome);
            return false;
        }
        // Set before the loop, so a "phrase" member replaces it wherever it stands in the object.
        phrase = fallback;
        for (const auto& [name, value] : it->items()) {
            const bool fits = value.is_string() && value.get_ref<const std::string&>().size() <=
                                                       levelLimits::maxNameBytes;
            // Handled before the language lookup, which "phrase" is not meant to pass.
            if (name == "phrase") {
                // An empty name would make addLevelPhrases skip the texts, so it is refused here.
                if (!value.is_string() || !sceneName(value.get_ref<const std::string&>())) {
                    error(at, "phrase must be a name of 1 to " +
                                  std::to_string(levelLimits::maxNameBytes) + " printable bytes" +
                                  outcome);
                    return false;
                }
                phrase = value.get<std::string>();
                continue;
            }
            std::optional<std::string> code = kits::localization::languageCode(name);
            // On this and the other failures `texts` may already hold some entries; levels() then
            // discards the whole level, so they go no further.
            if (!code) {
                error(at, engine::logQuoted(name) + " is not a language name (\"English\", " +
                              "\"Russian\", ...)" + outcome);
                return false;
            }
            if (!fits) {
                error(at, engine::logQuoted(name) + " must be a text of at most " +
                              std::to_string(levelLimits::maxNameBytes) + " bytes" + outcome);
                return false;
            }
            // Two names with the same language code leave one text, the one read later.
            texts[*code] = value.get<std::string>();
        }
        // An object with only a phrase name ends here: {"phrase": "MenuLevel4"} is refused, while
        // the plain string "MenuLevel4" is accepted.
        if (texts.empty()) {
            error(at, "has no text in any language" + outcome);
            return false;
        }
        return true;
    }

    // The entry's required name member (1 to 256 printable bytes); false, with an error
    // line saying the `what` is left out, for a faulty entry or name.
    bool requiredName(const json& entry, const char* key, const std::string& where,
                      const char* what, std::string& out) {
        // Callers look up further members after a true result, so passing this test also tells
        // them that the entry is an object.
        if (!entry.is_object()) {
            error(where, std::string("must be an object; the ") + what + " is left out");
            return false;
        }
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_string() ||
            !sceneName(it->get_ref<const std::string&>())) {
            error(where, std::string(key) + " must be a name of 1 to " +
                             std::to_string(levelLimits::maxNameBytes) + " printable bytes; the " +
                             what + " is left out");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Keeps the usable entries in a first pass and checks their `unlocks` in a second, which needs
    // the final number of levels. A dropped entry moves the later ones forward, so a level's
    // position in the result can differ from its index in the file.
    std::vector<CatalogueLevel> levels(const json& document) {
        const std::vector<CatalogueLevel> builtIn = builtInCatalogue().levels;
        auto it = document.find("levels");
        if (it == document.end()) {
            error("", "no levels; the built-in levels are used");
            return builtIn;
        }
        if (!it->is_array() || it->empty()) {
            error("levels", "must be a list of levels; the built-in levels are used");
            return builtIn;
        }
        // The limit counts entries read, not entries kept: of 70 entries the last six are ignored
        // even when some of the first 64 are left out.
        const std::size_t count = std::min(it->size(), catalogueLimits::maxLevels);
        if (it->size() > catalogueLimits::maxLevels) {
            error("levels", "more than " + std::to_string(catalogueLimits::maxLevels) +
                                " levels; the first " + std::to_string(catalogueLimits::maxLevels) +
                                " are used");
        }
        std::vector<CatalogueLevel> out;
        std::vector<std::string> places;  // where each kept level came from
        for (std::size_t i = 0; i < count; ++i) {
            const json& entry = (*it)[i];
            const std::string where = "levels[" + std::to_string(i) + "]";
            CatalogueLevel level;
            if (!requiredName(entry, "scene", where, "level", level.scene)) continue;
            const std::string named = where + " " + engine::logQuoted(level.scene);
            if (std::find(kOtherScenes.begin(), kOtherScenes.end(), level.scene) !=
                kOtherScenes.end()) {
                error(named, "scene is the name of another scene; the level is left out");
                continue;
            }
            // Only kept levels are compared, so an entry may reuse the name of an earlier one that
            // was left out, say for a bad file.
            if (std::any_of(out.begin(), out.end(),
                            [&](const CatalogueLevel& l) { return l.scene == level.scene; })) {
                error(named, "scene names an earlier level again; the level is left out");
                continue;
            }
            auto file = entry.find("file");
            if (file == entry.end() || !file->is_string() ||
                !resourcePath(file->get_ref<const std::string&>())) {
                error(named,
                      "file must be a relative resource path without \"..\"; the level is left "
                      "out");
                continue;
            }
            level.file = file->get<std::string>();
            const std::string leftOut = "; the level is left out";
            // The chain stops at the first fault, so an entry gets one such line at most. For the
            // scene "Level4", a title given as texts without a phrase name is stored under
            // "Level4Title".
            if (!phraseOrTexts(entry, "title", named, level.scene + "Title", level.title,
                               level.titleTexts, leftOut) ||
                !phraseOrTexts(entry, "subtitle", named, level.scene + "Subtitle", level.subtitle,
                               level.subtitleTexts, leftOut) ||
                !text(entry, "unlocks", named, level.unlocks, leftOut)) {
                continue;
            }
            // Both lists grow together, so places[i] describes out[i] in the second pass.
            out.push_back(std::move(level));
            places.push_back(named);
        }
        if (out.empty()) {
            error("levels", "no usable level; the built-in levels are used");
            return builtIn;
        }
        // "unlocks" names the menu button of a later level: "Level1" up to the last.
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::string& key = out[i].unlocks;
            if (key.empty()) continue;
            // Judged by the levels kept: with three of them n runs over 1 and 2, so "Level1" and
            // "Level2" pass and "Level3" does not.
            bool known = false;
            for (std::size_t n = 1; n < out.size(); ++n)
                known = known || key == "Level" + std::to_string(n);
            // A wrong key costs the unlock, not the level; removing the level now would change the
            // count that the other keys are checked against.
            if (!known) {
                error(places[i], "unlocks must be empty or \"Level1\" to \"Level" +
                                     std::to_string(out.size() - 1) + "\" (it is " +
                                     engine::logQuoted(key) + "); finishing unlocks nothing");
                key.clear();
            }
        }
        return out;
    }

    // Wraps the list in a minimal level document with an empty building, runs the level reader on
    // it and keeps only the bombs of the result. Unlike missing levels, a missing "bombs" gives
    // the default kinds without an error line.
    std::vector<BombKind> bombs(const json& document) {
        auto it = document.find("bombs");
        if (it == document.end()) return defaultBombKinds();
        // The kinds are read as a level file's: the same limits, fallbacks and lines.
        json level = json::object();
        level["bombs"] = *it;
        level["building"] = json{{"children", json::array()}};
        LevelLoad load = readLevelData(level, "", 0, defaultBombKinds());
        for (std::string& line : load.errors) {
            // The level reader names no file here (": bombs[2]: ..."): name ours.
            errors_.push_back(source_ + line);
        }
        // A member of a local object would be copied on return without the move.
        return std::move(load.level.settings.bombs);
    }

    // Starts from the built-in categories and replaces one only when its new version has a usable
    // template, so each category falls back on its own. The lookup goes by the names in
    // kSandboxCategories; other names in the object are passed over without an error line.
    std::array<CatalogueCategory, kSandboxCategories.size()> sandbox(const json& document) {
        auto result = builtInCatalogue().sandbox;
        auto it = document.find("sandbox");
        if (it == document.end()) return result;
        if (!it->is_object()) {
            error("sandbox", "must be an object of categories; the built-in ones are used");
            return result;
        }
        for (std::size_t c = 0; c < kSandboxCategories.size(); ++c) {
            const std::string name(kSandboxCategories[c]);
            auto category = it->find(name);
            if (category == it->end()) continue;
            const std::string where = "sandbox." + name;
            if (!category->is_object()) {
                error(where, "must be an object; the built-in category is used");
                continue;
            }
            // Filled apart from result[c], so that giving up halfway leaves the built-in category
            // whole.
            CatalogueCategory read;
            // Preset because text() leaves it alone when the phrase is missing or faulty; that is
            // why its result can be ignored on the next line.
            read.phrase = result[c].phrase;
            text(*category, "phrase", where, read.phrase, "; the built-in phrase is used");
            auto list = category->find("templates");
            // The list is required: a category that gives only a phrase does not rename the
            // built-in one but is passed over with an error line.
            if (list == category->end() || !list->is_array()) {
                error(where, "templates must be a list; the built-in category is used");
                continue;
            }
            const std::size_t count = std::min(list->size(), catalogueLimits::maxTemplates);
            if (list->size() > catalogueLimits::maxTemplates) {
                error(where, "more than " + std::to_string(catalogueLimits::maxTemplates) +
                                 " templates; the first " +
                                 std::to_string(catalogueLimits::maxTemplates) + " are used");
            }
            for (std::size_t i = 0; i < count; ++i) {
                const json& entry = (*list)[i];
                const std::string at = where + ".templates[" + std::to_string(i) + "]";
                CatalogueTemplate t;
                if (!requiredName(entry, "builder", at, "template", t.builder)) continue;
                // A template without a phrase is kept with an empty one; only a faulty phrase
                // drops it.
                if (!text(entry, "phrase", at, t.phrase, "; the template is left out")) continue;
                if (auto price = entry.find("price"); price != entry.end()) {
                    // The integer test comes first, so 2.5 is refused rather than cut to 2. The
                    // upper bound lets the value fit the int it is stored in below.
                    if (!price->is_number_integer() || price->get<long long>() < 0 ||
                        price->get<long long>() > 1000000000) {
                        error(at,
                              "price must be a whole number from 0 to 1000000000; the "
                              "template is left out");
                        continue;
                    }
                    t.price = price->get<int>();
                    // One valid price makes the whole category priced; its templates without a
                    // price then stand at 0 points.
                    read.priced = true;
                }
                read.templates.push_back(std::move(t));
            }
            // An empty list in the file ends here too, as does one whose entries were all left
            // out.
            if (read.templates.empty()) {
                error(where, "no usable template; the built-in category is used");
                continue;
            }
            // Replaces the phrase, the templates and the priced flag together, so "houses" read
            // without any price becomes an unpriced category although the built-in one is priced.
            result[c] = std::move(read);
        }
        return result;
    }

  private:
    std::string source_;
    std::vector<std::string>& errors_;
};

}  // namespace

// Builds a new object on each call, so callers may move parts out of it or change it freely.
ContentCatalogue builtInCatalogue() {
    ContentCatalogue catalogue;
    for (int n = 1; n <= kLevelCount; ++n) {
        const std::string number = std::to_string(n);
        // For n = 1 this gives "Level1", "Levels/Level1", "MenuLevel1", "MenuLevel1Name" and the
        // key "Level1". Menu buttons count from 0, so that key stands for the second level's
        // button; the last level unlocks nothing. The text maps stay empty, as these levels only
        // name phrases.
        catalogue.levels.push_back({"Level" + number, "Levels/Level" + number, "MenuLevel" + number,
                                    "MenuLevel" + number + "Name",
                                    n < kLevelCount ? "Level" + number : ""});
    }
    catalogue.bombs = defaultBombKinds();
    // Takes `priced` last, unlike the struct, so that the unpriced categories can leave it out.
    auto category = [](const char* phrase, std::vector<CatalogueTemplate> templates,
                       bool priced = false) {
        return CatalogueCategory{phrase, priced, std::move(templates)};
    };
    // The order must match kSandboxCategories, because sandbox() pairs names and built-in
    // categories by index: plates, trees, houses, roads, fences.
    catalogue.sandbox = {
        category("SandboxPlates", {{"lawn", "SandboxLawn"}, {"square", "SandboxSquare"}}),
        category("SandboxTrees",
                 {{"broadleaf", "SandboxOak"}, {"pine", "SandboxPine"}, {"birch", "SandboxBirch"}}),
        category("SandboxHouses",
                 {{"cottage", "SandboxCottage", 0},
                  {"townhouse", "SandboxTownhouse", 250},
                  {"cornerShop", "SandboxShop", 1000}},
                 true),
        category("SandboxRoads", {{"straightRoad", "SandboxRoad"},
                                  {"crossing", "SandboxCrossing"},
                                  {"zebraCrossing", "SandboxZebra"}}),
        category("SandboxFences", {{"pickets", "SandboxPickets"},
                                   {"stoneWall", "SandboxStoneWall"},
                                   {"hedge", "SandboxHedge"}}),
    };
    return catalogue;
}

// Each way out fills the catalogue: a text that is no JSON object gives the built-in content, and
// standard exceptions from the sections are caught and turned into an error line.
CatalogueLoad parseCatalogue(std::string_view text, std::string_view source) {
    CatalogueLoad load;
    CatalogueReader reader(source, load.errors);
    engine::JsonRead read = engine::readJson(text);
    if (!read.value || !read.value->is_object()) {
        // A value that is present here parsed well but is, for example, a list; without a value
        // the parser's own message is reported.
        reader.error("", read.value
                             ? "must be a JSON object; the built-in content is used"
                             : "not valid JSON (" + read.error + "); the built-in content is used");
        load.catalogue = builtInCatalogue();
        return load;
    }
    try {
        load.catalogue.levels = reader.levels(*read.value);
        load.catalogue.bombs = reader.bombs(*read.value);
        load.catalogue.sandbox = reader.sandbox(*read.value);
    } catch (const std::exception& e) {
        reader.error("", std::string("cannot be read (") + engine::logEscaped(e.what()) +
                             "); the built-in content is used");
        // Sections stored before the exception are overwritten as well, so the result is not a
        // mixture; error lines they added stay in the list.
        load.catalogue = builtInCatalogue();
    }
    return load;
}

// Returns a reference to the member, so the content is loaded once and later calls cost only the
// flag test.
const ContentCatalogue& CatalogueSystem::catalogue() {
    if (loaded_) return catalogue_;
    // Set before loading, so a failed attempt is not repeated and its error is not logged on every
    // call.
    loaded_ = true;
    const std::string name = std::string(kResourcePath) + ".json";
    std::string text;
    try {
        // Asked separately so that an absent file gets its own message instead of the general one
        // for a failed read.
        if (!engine_->resources().locate(kResourcePath)) {
            engine_->log().error(name +
                                 ": no such file in the resources; the built-in content is used");
            catalogue_ = builtInCatalogue();
            return catalogue_;
        }
        text = engine_->resources().loadText(kResourcePath, ".json");
    } catch (const std::exception& e) {
        engine_->log().error(name + ": cannot be read (" + engine::logEscaped(e.what()) +
                             "); the built-in content is used");
        catalogue_ = builtInCatalogue();
        return catalogue_;
    }
    CatalogueLoad load = parseCatalogue(text, name);
    for (const std::string& line : load.errors) engine_->log().error(line);
    catalogue_ = std::move(load.catalogue);
    // Must follow the move, as load.catalogue no longer holds the levels. The early returns above
    // can skip this step because built-in levels carry no texts of their own.
    addLevelPhrases(kits::localization::Localization::of(*engine_), catalogue_);
    return catalogue_;
}

// Gathers the lacking phrases into one JSON object, such as {"Level4Title": {"en": "Level 4"}},
// and adds them to the table in a single step.
void addLevelPhrases(kits::localization::Localization& words, const ContentCatalogue& catalogue) {
    json phrases = json::object();
    auto add = [&](const std::string& phrase, const std::map<std::string, std::string>& texts) {
        // Empty texts mean that the level only names a phrase. The last test covers two levels
        // sharing a new phrase: the texts of the earlier level hold.
        if (texts.empty() || phrase.empty() || words.hasPhrase(phrase) || phrases.contains(phrase))
            return;
        json byCode = json::object();
        for (const auto& [code, text] : texts) byCode[code] = text;
        phrases[phrase] = std::move(byCode);
    };
    for (const CatalogueLevel& level : catalogue.levels) {
        add(level.title, level.titleTexts);
        add(level.subtitle, level.subtitleTexts);
    }
    // With nothing to add, the table is neither copied nor set again.
    if (phrases.empty()) return;
    // The additions go into a copy, which then replaces the current table as a whole.
    kits::localization::PhraseTable table = words.table();
    table.add(phrases, std::string(CatalogueSystem::kResourcePath) + ".json");
    words.setTable(std::move(table));
}
