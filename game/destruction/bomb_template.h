#pragma once
// The bomb template of one bomb kind: a sphere in the kind's colour with a fuse cap,
// tag "Interact", layer "Bomb", a rigid body of the kind's mass that floats (gravity
// off) until it is dropped, and an ExplosionCol with the kind's force, radius, lift and
// threshold and a blast effect template of its own. The templates are "BombKind1",
// "BombKind2", ... by shop place; a spawned bomb is "BombKind1(Clone)". Armed, its
// fuse blinks and it ticks (ArmedLook).
//
//   engine::GameObject& bomb = buildBombTemplate(engine, kind, 0);  // "BombKind1"
//
// Levels and the sandbox take theirs from LevelBombCache, which keeps them across
// scene loads.

#include "engine/scene/game_object.h"
#include "game/destruction/level_data.h"

namespace engine {
class Engine;
}

inline constexpr const char* kBombTemplatePrefix = "BombKind";

// The template of `kind` in shop place `index` (0 = the first kind).
engine::GameObject& buildBombTemplate(engine::Engine& engine, const BombKind& kind, int index);
