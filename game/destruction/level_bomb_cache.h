#pragma once
// LevelBombCache: the bomb kinds' templates, made once per run. A bomb template comes
// with its own blast effect template and synthesized blast sound, the costliest part
// of building a level; kept across scene loads, they make restarting a level or moving
// on to the next one cheaper. A kind whose settings differ from every kept one gets a
// template of its own.
//
//   engine::GameObject& bomb = engine.system<LevelBombCache>().bomb(kind, index);

#include <vector>

#include "engine/scene/engine_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/destruction/level_data.h"

namespace engine {
class Engine;
}

class LevelBombCache : public engine::EngineSystem {
  public:
    explicit LevelBombCache(engine::Engine& engine) : engine_(&engine) {}

    // The template of bomb kind `kind` in shop place `index` (0..4), made on first use.
    engine::GameObject& bomb(const BombKind& kind, int index);

  private:
    struct Entry {
        BombKind kind;
        int index = 0;
        engine::ObjectRef bomb;
    };
    engine::Engine* engine_;
    std::vector<Entry> entries_;
};
