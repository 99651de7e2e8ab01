#pragma once
// ContentCatalogue: the game's content as data, read from "Game/catalogue.json" in the
// resources. It lists the destruction levels in menu order and the bomb kinds in shop
// order, and the sandbox's five template categories; the scene list, the menu's level
// buttons, the level scenes, the shop's slots, the sandbox's shop, its panels and its
// price list follow it, so adding a level or a bomb kind is one entry here (and, for a
// level, its level file), adding a template one entry and one builder function
// (game/construction/construction_templates.h).
//
//   {
//     "levels": [{"scene": "Level1", "file": "Levels/Level1", "title": "MenuLevel1",
//                 "subtitle": "MenuLevel1Name", "unlocks": "Level1"}, ...],
//     "bombs": [{"price": 0, "force": 500, "radius": 5, "upwards": 1, "threshold": 10,
//                "size": 0.5, "mass": 1, "color": [r, g, b], "description": "Bomb1",
//                "reward": false}, ...],
//     "sandbox": {"houses": {"phrase": "SandboxHouses", "templates": [
//                   {"builder": "cottage", "phrase": "SandboxCottage", "price": 0}, ...]},
//                 "plates": {...}, "trees": {...}, "roads": {...}, "fences": {...}}
//   }
//
// A level: the scene's name (its build index follows the list: the first level is
// build index 2, after "Startup" and "Menu"), its level file (a resource path without
// ".json"), the phrases of its menu button's two lines, and the preference key stored
// as 1 when it is finished ("Level" followed by the index of the menu button it
// unlocks, or "" for none). A bomb kind is read as a level file's "bombs" entry
// (level_data.h): a missing value is that of the built-in kind of its shop place (a
// place beyond the fifth: no description, no advert offer). A sandbox category: the
// phrase of its button and its templates in panel order, each the name of its builder,
// its button's phrase and, where the category is priced (any of its templates gives a
// "price"), the points the sandbox's price list asks for it. A category the file leaves
// out, or with no usable template, is the built-in one; a builder the game does not
// have is named by the sandbox scene when it starts.
//
// A level's "title" and "subtitle" are each a phrase name or the texts themselves, by
// language name, with an optional phrase name ("phrase" below; without one the phrase
// is named "<scene>Title" or "<scene>Subtitle"):
//
//     "title": {"English": "Level 4", "Russian": "Уровень 4", "phrase": "MenuLevel4"}
//
// so a new level needs no entry in the phrase tables: its texts join the tables when
// the catalogue is read, unless the tables already have the phrase (then theirs hold).
//
// Read like every outside file: the depth-limited JSON reader, at most 64 levels, 64
// bomb kinds and 64 templates a category, 16 texts a title, names and texts of at most
// 256 bytes; each fault is one error line naming the file and the entry
// ("Game/catalogue.json: levels[3]: scene ..."), with outside values escaped. A faulty level entry is left out; a catalogue whose levels or bombs cannot be used at
// all keeps the built-in ones (today's three levels, five kinds).
//
//   const ContentCatalogue& content = engine.system<CatalogueSystem>().catalogue();

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine_system.h"
#include "game/destruction/level_data.h"

namespace engine {
class Engine;
}
namespace kits::localization {
class Localization;
}

namespace catalogueLimits {
inline constexpr std::size_t maxLevels = 64;
inline constexpr std::size_t maxLanguages = 16;  // texts of one title or subtitle
inline constexpr std::size_t maxTemplates = 64;  // of one sandbox category
}  // namespace catalogueLimits

// The sandbox's categories in the order of its panels and of BuildingSystems' lists.
inline constexpr std::array<std::string_view, 5> kSandboxCategories{"plates", "trees", "houses",
                                                                    "roads", "fences"};

struct CatalogueLevel {
    std::string scene;     // "Level1"
    std::string file;      // "Levels/Level1"
    std::string title;     // phrase of the button's first line
    std::string subtitle;  // phrase of its second line
    std::string unlocks;   // preference key stored as 1 on finishing; "" none
    // The entry's own texts of its title and subtitle, by language code ("en": "Level 4"),
    // the phrase's texts where the phrase tables lack it; empty when it names a phrase.
    std::map<std::string, std::string> titleTexts;
    std::map<std::string, std::string> subtitleTexts;

    bool operator==(const CatalogueLevel&) const = default;
};

struct CatalogueTemplate {
    std::string builder;  // "cottage"
    std::string phrase;   // its button's phrase
    int price = 0;        // points, on a priced category's price list

    bool operator==(const CatalogueTemplate&) const = default;
};

struct CatalogueCategory {
    std::string phrase;  // the category button's phrase
    bool priced = false;
    std::vector<CatalogueTemplate> templates;

    bool operator==(const CatalogueCategory&) const = default;
};

struct ContentCatalogue {
    std::vector<CatalogueLevel> levels;
    std::vector<BombKind> bombs;
    std::array<CatalogueCategory, kSandboxCategories.size()> sandbox;
};

struct CatalogueLoad {
    ContentCatalogue catalogue;
    std::vector<std::string> errors;  // one line each, naming the file and the entry
};

// Today's content: Level1 to Level3 (the first two unlock the next), the five kinds,
// the sandbox's two plates, three trees, three houses (0, 250 and 1000 points), three
// roads and three fences.
ContentCatalogue builtInCatalogue();

// Reads a catalogue from JSON text; `source` names the file in error lines. Never
// throws.
CatalogueLoad parseCatalogue(std::string_view text, std::string_view source);

// Adds the levels' own title and subtitle texts to the phrase tables, as the phrases
// they name, where the tables lack those phrases.
void addLevelPhrases(kits::localization::Localization& words, const ContentCatalogue& catalogue);

// The catalogue of the engine's resources, read (and its faults logged) on first use.
class CatalogueSystem : public engine::EngineSystem {
  public:
    static constexpr const char* kResourcePath = "Game/catalogue";

    explicit CatalogueSystem(engine::Engine& engine) : engine_(&engine) {}

    const ContentCatalogue& catalogue();

  private:
    engine::Engine* engine_;
    bool loaded_ = false;
    ContentCatalogue catalogue_;
};
