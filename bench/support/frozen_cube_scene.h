#pragma once
// The scene the blast benchmarks share: a cube of frozen parts in front of the player,
// with the score, the part counter and the bomb shop a level has, so that a bomb set
// off in it frees, blackens and scores parts as in play.

#include "engine/scene/engine.h"
#include "game/destruction/items_control.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/level_data.h"
#include "game/destruction/rigidbody_counter.h"
#include "game/destruction/score_control.h"

namespace benchsupport {

// A cube of side x side x side 0.45 m parts on a 0.5 m grid, its centre 10 m ahead; at
// side 10 its centre is 2.25 m up and every part lies within 4 m of it, inside the
// free bomb's 5 m blast.
inline LevelGroup frozenCube(int side) {
    LevelGroup block;
    block.name = "Block";
    block.position = engine::Vec3(0, 0, 10);
    const float half = 0.25f * static_cast<float>(side - 1);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            for (int z = 0; z < side; ++z) {
                LevelPart part;
                part.name = "Part";
                part.material = PartMaterial::Brick;
                part.size = engine::Vec3(0.45f);
                part.mass = 2;
                part.position = engine::Vec3(-half + 0.5f * static_cast<float>(x),
                                             0.25f + 0.5f * static_cast<float>(y),
                                             -half + 0.5f * static_cast<float>(z));
                block.parts.push_back(part);
            }
    return block;
}

inline void buildCubeScene(engine::Engine& engine, int side) {
    LevelData level;
    level.building = frozenCube(side);
    level.settings.playerPosition = engine::Vec3(0, 0, -6);
    level.settings.bombs = defaultBombKinds();
    LevelWorld world = buildLevelWorld(engine, level);
    auto& score = engine.createObject("ScoreControl").addComponent<ScoreControl>();
    world.building->addComponent<RigidbodyCounter>().score = score;
    auto& items = engine.createObject("ItemsControl").addComponent<ItemsControl>();
    items.allBomb = world.bombs;
    items.scoreControl = score;
}

}  // namespace benchsupport
