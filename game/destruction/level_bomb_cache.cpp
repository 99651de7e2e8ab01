/*
 * Returns a kept bomb template when both kind and index match, and otherwise builds one and keeps
 * it.
 */
#include "game/destruction/level_bomb_cache.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "game/destruction/bomb_template.h"
#include "game/destruction/explosion_col.h"

engine::GameObject& LevelBombCache::bomb(const BombKind& kind, int index) {
    // Entries whose template has been destroyed go first, so the search below never dereferences
    // an empty handle.
    std::erase_if(entries_, [](const Entry& e) { return !e.bomb; });
    for (const Entry& e : entries_) {
        if (e.index == index && e.kind == kind) return *e.bomb;
    }
    engine::GameObject& made = buildBombTemplate(*engine_, kind, index);
    engine_->dontDestroyOnLoad(made);
    if (auto* blast = made.getComponent<ExplosionCol>(); blast && blast->explosionFX)
        engine_->dontDestroyOnLoad(*blast->explosionFX);
    entries_.push_back({kind, index, made});
    return made;
}
