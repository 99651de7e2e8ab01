#pragma once
// The sandbox's templates, made from the engine's meshes and materials. Every template
// stands on its own origin (y = 0 is the ground it is put on) and fits a 4 m grid:
//
//   plates   "Plane1" a 48 m lawn with a kerb, "Plane2" a 64 m paved square; the
//            plate's root carries its collider, so the placing ray can tell it apart
//   trees    "Tree1" a broadleaf, "Tree2" a pine, "Tree3" a birch (a static trunk)
//   houses   "House1" a cottage, "House2" a townhouse, "House3" a corner shop: walls,
//            roofs, windows and doors of frozen parts (a box collider, a kinematic
//            rigid body and an ObjectHit each), so a bomb frees, blackens and scores them
//   roads    "Road1" a straight 4 m tile with a dashed centre line, "Road2" a
//            crossing, "Road3" a zebra crossing (no collider: the placing ray reaches
//            the plate through them)
//   fences   "Fence1" white pickets, "Fence2" a low stone wall, "Fence3" a hedge, each
//            4 m long along x

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Engine;
}

struct ConstructionTemplates {
    std::vector<engine::ObjectRef> plates;
    std::vector<engine::ObjectRef> trees;
    std::vector<engine::ObjectRef> houses;
    std::vector<engine::ObjectRef> roads;
    std::vector<engine::ObjectRef> fences;
};

// The plate's walkable top, a little above the surrounding ground.
inline constexpr float kPlateTop = 0.03f;

// The templates in the built-in order above.
ConstructionTemplates buildConstructionTemplates(engine::Engine& engine);

// Makes one template. The builders by the names the content catalogue gives them:
// "lawn", "square" (plates), "broadleaf", "pine", "birch" (trees), "cottage",
// "townhouse", "cornerShop" (houses), "straightRoad", "crossing", "zebraCrossing"
// (roads), "pickets", "stoneWall", "hedge" (fences). A new template is a function here
// and a line in the table of names.
using TemplateBuilder = engine::GameObject& (*)(engine::Engine&);
// The builder of that name, or nullptr.
TemplateBuilder templateBuilder(std::string_view name);
