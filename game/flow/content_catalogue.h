#pragma once
// ContentCatalogue: the game's content as data, read from "Game/catalogue.json" in the
// resources. It lists the destruction levels in menu order and the bomb kinds in shop
// order; the scene list, the menu's level buttons, the level scenes, the shop's slots
// and the sandbox's shop follow it, so adding a level or a bomb kind is one entry here
// (and, for a level, its level file).
//
//   {
//     "levels": [{"scene": "Level1", "file": "Levels/Level1", "title": "MenuLevel1",
//                 "subtitle": "MenuLevel1Name", "unlocks": "Level1"}, ...],
//     "bombs": [{"price": 0, "force": 500, "radius": 5, "upwards": 1, "threshold": 10,
//                "size": 0.5, "mass": 1, "color": [r, g, b], "description": "Bomb1",
//                "reward": false}, ...]
//   }
//
// A level: the scene's name (its build index follows the list: the first level is
// build index 2, after "Startup" and "Menu"), its level file (a resource path without
// ".json"), the phrases of its menu button's two lines, and the preference key stored
// as 1 when it is finished ("Level" followed by the index of the menu button it
// unlocks, or "" for none). A bomb kind is read as a level file's "bombs" entry
// (level_data.h): a missing value is that of the built-in kind of its shop place (a
// place beyond the fifth: no description, no advert offer).
//
// Read like every outside file: the depth-limited JSON reader, at most 64 levels and
// 64 bomb kinds, names of at most 256 bytes; each fault is one error line naming the
// file and the entry ("Game/catalogue.json: levels[3]: scene ..."), with outside
// values escaped. A faulty level entry is left out; a catalogue whose levels or bombs
// cannot be used at all keeps the built-in ones (today's three levels, five kinds).
//
//   const ContentCatalogue& content = engine.system<CatalogueSystem>().catalogue();

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine_system.h"
#include "game/destruction/level_data.h"

namespace engine {
class Engine;
}

namespace catalogueLimits {
inline constexpr std::size_t maxLevels = 64;
}

struct CatalogueLevel {
    std::string scene;     // "Level1"
    std::string file;      // "Levels/Level1"
    std::string title;     // phrase of the button's first line
    std::string subtitle;  // phrase of its second line
    std::string unlocks;   // preference key stored as 1 on finishing; "" none

    bool operator==(const CatalogueLevel&) const = default;
};

struct ContentCatalogue {
    std::vector<CatalogueLevel> levels;
    std::vector<BombKind> bombs;
};

struct CatalogueLoad {
    ContentCatalogue catalogue;
    std::vector<std::string> errors;  // one line each, naming the file and the entry
};

// Today's content: Level1 to Level3 (the first two unlock the next), the five kinds.
ContentCatalogue builtInCatalogue();

// Reads a catalogue from JSON text; `source` names the file in error lines. Never
// throws.
CatalogueLoad parseCatalogue(std::string_view text, std::string_view source);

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
