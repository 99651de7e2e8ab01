#pragma once
// The chain of blasts the level benchmarks play over the long hall (and the stress
// level's first hall): the biggest bomb of the level's shop goes off every 1.5 s of game
// time at the next of six points along the hall's middle, low as a thrown bomb meets
// the rubble and last once higher up, then one more 1.5 s for the last to settle.
//
//   for (int frame = 0; frame < BlastChain::frames; ++frame) {
//       BlastChain::play(engine, frame);  // sets off the blast due at this frame, if any
//       engine.step();
//   }

#include <array>

#include "engine/scene/engine.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/items_control.h"

namespace benchsupport {

struct BlastChain {
    static inline const std::array<engine::Vec3, 6> points = {
        {{0, 1.5f, 4}, {0, 1.5f, 12}, {0, 1.5f, 20}, {0, 1.5f, 28}, {0, 1.5f, 36}, {0, 6, 20}}};
    static constexpr int framesPerBlast = 90;          // 1.5 s at 60 frames a second
    static constexpr int frames = 7 * framesPerBlast;  // the six blasts and the settling

    // Spawns the level's biggest bomb at `where` and sets it off.
    static void blastAt(engine::Engine& engine, engine::Vec3 where) {
        auto* items = engine.findObjectOfType<ItemsControl>();
        engine::GameObject& bomb =
            engine.instantiate(*items->allBomb[4], where, engine::Quat(1, 0, 0, 0));
        bomb.getComponent<ExplosionCol>()->Explode();
    }

    // Sets off the blast due at `frame` of the chain, if one is.
    static void play(engine::Engine& engine, int frame) {
        if (frame % framesPerBlast == 0 && frame / framesPerBlast < static_cast<int>(points.size()))
            blastAt(engine, points[static_cast<std::size_t>(frame / framesPerBlast)]);
    }
};

}  // namespace benchsupport
