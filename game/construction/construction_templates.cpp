/*
 * Builds the sandbox's placeable templates from primitive meshes: ground plates, trees, houses,
 * road tiles and fences. A builder creates a template root and hangs pieces under it, either
 * through look (mesh only) or through part (mesh, box collider, kinematic body and ObjectHit);
 * only the houses use part. Plates, trees and fences carry one collider on the root instead, and
 * road tiles have none. Houses are laid out from a corner inside an inner object that centres
 * them, with shared helpers for walls and pitched roofs. The builders are reached either all
 * together through buildConstructionTemplates or singly by key through templateBuilder.
 */
#include "game/construction/construction_templates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "game/destruction/object_hit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MaterialPattern;
using engine::MeshKind;
using engine::Vec3;

// A piece of look only: a mesh, no physics.
GameObject& look(engine::Engine& engine, GameObject& parent, const std::string& name, MeshKind mesh,
                 Vec3 position, Vec3 scale, const Material& material, Vec3 euler = Vec3(0)) {
    // Position, angles and scale are all relative to the parent, so a piece hung on a scaled piece
    // is stretched along with it; wall relies on this for its windows. Angles are in degrees.
    GameObject& o = engine.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    o.transform().setLocalScale(scale);
    o.addComponent<engine::MeshRenderer>(mesh, material);
    return o;
}

// A frozen building part: a box that a blast frees, blackens and scores. Its mass is
// `density` times its volume, in the levels' light units, so that a blast throws it.
GameObject& part(engine::Engine& engine, GameObject& parent, const std::string& name, Vec3 centre,
                 Vec3 size, const Material& material, float density, Vec3 euler = Vec3(0)) {
    // The size becomes the object's local scale, so the object's own space runs from -0.5 to 0.5
    // along each axis of the box, whatever its real size.
    GameObject& o = look(engine, parent, name, MeshKind::Box, centre, size, material, euler);
    o.addComponent<engine::BoxCollider>();
    auto& body = o.addComponent<engine::Rigidbody>();
    // A wall panel of 1.5 x 1.5 x 0.3 at density 3 weighs 2.025. The lower bound of 0.2 keeps a
    // very small or thin piece from getting a mass near zero; the cottage chimney, at 0.3 volume
    // and density 1.5, weighs 0.45 and stays above it.
    body.setMass(std::max(0.2f, density * size.x * size.y * size.z));
    // Nothing joins the parts to each other. They stand because gravity and contacts do not move a
    // kinematic body, so without this a house would fall apart as soon as physics ran on it.
    body.setKinematic(true);
    o.addComponent<ObjectHit>();
    return o;
}

// ---- plates

GameObject& plate(engine::Engine& engine, const std::string& name, float size, const Material& top,
                  const Material& kerb) {
    // One collider on the root serves the whole plate. The surface and the kerbs are look only, so
    // the kerbs do not block anything.
    GameObject& root = engine.createTemplate(name);
    const float thickness = 0.16f;
    auto& collider = root.addComponent<engine::BoxCollider>(Vec3(size, thickness, size));
    // Lowering the centre by half the thickness puts the top face exactly at kPlateTop, so the
    // thickness can change without moving the ground level. The surface mesh below must keep the
    // same centre and size, or objects would seem to float or sink.
    collider.setCenter(Vec3(0, kPlateTop - thickness * 0.5f, 0));
    auto& surface =
        look(engine, root, "Surface", MeshKind::Box, Vec3(0, kPlateTop - thickness * 0.5f, 0),
             Vec3(size, thickness, size), top);
    surface.getComponent<engine::MeshRenderer>()->castShadows = false;
    const float half = size * 0.5f;
    // Kerb width. The kerbs lie inside the plate's edge: with a size of 48, half is 24, a kerb's
    // centre is at 23.75 and its outer face at 24.
    const float k = 0.5f;
    // Sides 0 and 1 run along x at +z and -z, sides 2 and 3 along z at +x and -x.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 position = alongX ? Vec3(0, kPlateTop + 0.06f, sign * (half - k * 0.5f))
                                     : Vec3(sign * (half - k * 0.5f), kPlateTop + 0.06f, 0);
        // The two kerbs along z are shorter by one kerb width at each end, 47 on a plate of 48,
        // because the kerbs along x already fill the corners. At full length the boxes would
        // overlap there and their coplanar faces would flicker.
        const Vec3 scale = alongX ? Vec3(size, 0.12f, k) : Vec3(k, 0.12f, size - 2 * k);
        look(engine, root, "Kerb" + std::to_string(side + 1), MeshKind::Box, position, scale, kerb);
    }
    return root;
}

// ---- trees

GameObject& treeRoot(engine::Engine& engine, const std::string& name, float trunkHeight,
                     float trunkWidth, const Material& bark) {
    // Only the trunk gets a collider, so the crowns the callers add can be passed through. Those
    // crowns are placed at fixed heights: a change of trunkHeight does not move them, and they
    // must be adjusted by hand.
    GameObject& root = engine.createTemplate(name);
    auto& trunkCollider =
        root.addComponent<engine::BoxCollider>(Vec3(trunkWidth, trunkHeight, trunkWidth));
    trunkCollider.setCenter(Vec3(0, trunkHeight * 0.5f, 0));
    // The y scale is half the trunk height while the collider takes the full height. The two match
    // for a cylinder mesh that is two units tall, so a mesh of another height needs another factor
    // here.
    look(engine, root, "Trunk", MeshKind::Cylinder, Vec3(0, trunkHeight * 0.5f, 0),
         Vec3(trunkWidth, trunkHeight * 0.5f, trunkWidth), bark);
    return root;
}

GameObject& broadleaf(engine::Engine& engine) {
    GameObject& root = treeRoot(
        engine, "Tree1", 2.4f, 0.35f,
        Material::patterned("Bark", MaterialPattern::Wood, Color{0.40f, 0.28f, 0.18f, 1}, 0.1f));
    const Material leaves = Material::patterned("Leaves", MaterialPattern::Grass,
                                                Color{0.25f, 0.52f, 0.22f, 1}, 0.2f, 0.1f);
    look(engine, root, "Crown", MeshKind::Sphere, Vec3(0, 3.4f, 0), Vec3(2.8f, 2.4f, 2.8f), leaves);
    look(engine, root, "CrownLeft", MeshKind::Sphere, Vec3(-0.8f, 2.9f, 0.3f), Vec3(1.7f), leaves);
    look(engine, root, "CrownRight", MeshKind::Sphere, Vec3(0.8f, 3.0f, -0.3f), Vec3(1.8f), leaves);
    return root;
}

GameObject& pine(engine::Engine& engine) {
    GameObject& root = treeRoot(
        engine, "Tree2", 1.4f, 0.3f,
        Material::patterned("Bark", MaterialPattern::Wood, Color{0.36f, 0.25f, 0.16f, 1}, 0.1f));
    const Material needles = Material::patterned("Needles", MaterialPattern::Grass,
                                                 Color{0.13f, 0.36f, 0.2f, 1}, 0.15f, 0.1f);
    // The three tiers shrink in width from 2.6 to 2.0 to 1.3 as their centres rise, which gives
    // the pine its taper.
    look(engine, root, "Lower", MeshKind::Cone, Vec3(0, 2.2f, 0), Vec3(2.6f, 2.0f, 2.6f), needles);
    look(engine, root, "Middle", MeshKind::Cone, Vec3(0, 3.4f, 0), Vec3(2.0f, 1.7f, 2.0f), needles);
    look(engine, root, "Top", MeshKind::Cone, Vec3(0, 4.5f, 0), Vec3(1.3f, 1.4f, 1.3f), needles);
    return root;
}

GameObject& birch(engine::Engine& engine) {
    GameObject& root = treeRoot(engine, "Tree3", 3.2f, 0.22f,
                                Material::colored("Birch bark", Color{0.9f, 0.88f, 0.82f, 1}));
    const Material leaves = Material::patterned("Birch leaves", MaterialPattern::Grass,
                                                Color{0.48f, 0.66f, 0.28f, 1}, 0.2f, 0.1f);
    look(engine, root, "Crown", MeshKind::Sphere, Vec3(0, 4.0f, 0), Vec3(1.8f, 2.8f, 1.8f), leaves);
    look(engine, root, "CrownTop", MeshKind::Sphere, Vec3(0.2f, 5.1f, 0), Vec3(1.2f, 1.6f, 1.2f),
         leaves);
    return root;
}

// ---- houses

struct HouseLook {
    // The house builders fill this struct by position, wall first and roof second, and leave the
    // rest to the defaults below. A new member put before these two would silently shift the
    // materials.
    Material wall;
    Material roof;
    Material glass = Material::patterned("Glass", MaterialPattern::Glass,
                                         Color{0.55f, 0.72f, 0.85f, 1}, 0.05f, 0.9f);
    Material frame = Material::colored("Frame", Color{0.95f, 0.95f, 0.92f, 1}, 0.3f);
    Material door =
        Material::patterned("Door", MaterialPattern::Wood, Color{0.45f, 0.25f, 0.14f, 1}, 0.1f);
};

// A wall along x (facing +z when `front`, else -z) or along z, built of panels
// `panel` wide and `storey` tall; panels listed in `windows` get a window, the panel
// `doorAt` (on the ground floor) a door.
struct WallPlan {
    // The house builders also fill this struct by position, so the order of the members matters.
    // The name is the prefix of the panel names: "Front" gives "Front_1_2" for the lowest row,
    // second panel.
    std::string name;
    Vec3 start;  // one end, at the foot of the wall
    bool alongX = true;
    int panels = 4;
    // A storey is two rows of panels, so it is 2 x kStorey = 3 high; kStorey is the height of one
    // row.
    int storeys = 1;
    float facing = 1;  // +1: the window glass sits on the +z (or +x) side
    // Indices from 0 along the wall from its start. The list holds for every storey; there is no
    // way to give one storey its own windows.
    std::vector<int> windows;
    // Index from 0 as well. The default of -1 matches no panel, which means a wall without a door.
    int doorAt = -1;
};

// The footprints depend on this width: a front wall of 4 panels fills a house 6 wide, and one of 5
// fills 7.5. Change it and the w values of the builders must follow.
constexpr float kPanel = 1.5f;
constexpr float kStorey = 1.5f;
constexpr float kThickness = 0.3f;
// Callers scale it for lighter or heavier pieces: 0.6 of it for pitched roofs, twice as much for
// the shop's slab.
constexpr float kPartMass = 3.0f;  // density of walls

void wall(engine::Engine& engine, GameObject& house, const WallPlan& plan, const HouseLook& look_) {
    // Counts rows of panels, not storeys: a plan with 2 storeys gives rows 0 to 3. The row number
    // plus one also goes into the panel's name.
    for (int storey = 0; storey < plan.storeys * 2; ++storey) {
        for (int i = 0; i < plan.panels; ++i) {
            // Boxes are placed by their centre, hence the half panel: panels 0, 1 and 2 are
            // centred at 0.75, 2.25 and 3.75 from the wall's start. The height works the same way,
            // with row 0 centred at 0.75.
            const float along = (static_cast<float>(i) + 0.5f) * kPanel;
            const Vec3 offset = plan.alongX ? Vec3(along, 0, 0) : Vec3(0, 0, along);
            const Vec3 centre =
                plan.start + offset + Vec3(0, (static_cast<float>(storey) + 0.5f) * kStorey, 0);
            const Vec3 size =
                plan.alongX ? Vec3(kPanel, kStorey, kThickness) : Vec3(kThickness, kStorey, kPanel);
            // A door replaces one panel of the lowest row, so it is a part like the wall around
            // it, with the same size and mass, and differs only in material.
            const bool isDoor = storey == 0 && i == plan.doorAt;
            GameObject& p =
                part(engine, house,
                     plan.name + "_" + std::to_string(storey + 1) + "_" + std::to_string(i + 1),
                     centre, size, isDoor ? look_.door : look_.wall, kPartMass);
            // Windows on the upper half of each storey, on every listed panel.
            const bool windowRow = storey % 2 == 1;
            bool hasWindow = false;
            for (int w : plan.windows) hasWindow = hasWindow || w == i;
            // Windows go into the odd rows, the door into row 0. The panel above a door is
            // therefore plain wall unless its index is in the list too; the townhouse front has
            // its door at 2 and windows at 0, 1 and 3.
            if (!isDoor && windowRow && hasWindow) {
                // In the panel's own (scaled) space: a pane just proud of the wall.
                const Vec3 out =
                    plan.alongX ? Vec3(0, 0, plan.facing * 0.52f) : Vec3(plan.facing * 0.52f, 0, 0);
                // Fractions of the panel, not metres: 0.6 x 0.55 of a 1.5 panel is 0.9 x 0.825. In
                // depth the wall's face is at 0.5 and the pane reaches 0.52 + 0.04 = 0.56, which
                // at a thickness of 0.3 stands 0.018 proud.
                const Vec3 pane = plan.alongX ? Vec3(0.6f, 0.55f, 0.08f) : Vec3(0.08f, 0.55f, 0.6f);
                const Vec3 sill =
                    plan.alongX ? Vec3(0.72f, 0.08f, 0.12f) : Vec3(0.12f, 0.08f, 0.72f);
                // The pane and the sill are children of the panel, so they move with it when it is
                // thrown. They have no collider or body of their own.
                look(engine, p, "Window", MeshKind::Box, out, pane, look_.glass);
                look(engine, p, "Sill", MeshKind::Box, out + Vec3(0, -0.32f, 0), sill, look_.frame);
            }
        }
    }
}

// A pitched roof over a w x d footprint at height h, the ridge along x, in pieces.
void pitchedRoof(engine::Engine& engine, GameObject& house, float w, float d, float h,
                 const HouseLook& look_, int pieces) {
    const float slope = 35.0f;
    // Horizontal reach of one roof side from the ridge to the eaves, with an overhang of 0.4. For
    // the cottage, 4.5 deep, it is 2.65, which gives a sloping length of about 3.24 and a rise of
    // about 1.86.
    const float halfDepth = d * 0.5f + 0.4f;
    const float length = halfDepth / std::cos(glm::radians(slope));
    const float rise = halfDepth * std::tan(glm::radians(slope));
    // The extra 0.8 is the overhang of 0.4 beyond each end of the house. For the cottage, 6.8 over
    // 3 pieces makes each about 2.27 wide.
    const float pieceWidth = (w + 0.8f) / static_cast<float>(pieces);
    for (int side = 0; side < 2; ++side) {
        // The sign picks the side of the ridge and the direction of the tilt together. A positive
        // turn about x lowers the +z edge, so the side at +z slopes down towards +z; with only one
        // of the two flipped, the roof would become a valley.
        const float sign = side == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < pieces; ++i) {
            const float x = -0.4f + (static_cast<float>(i) + 0.5f) * pieceWidth;
            part(engine, house, "Roof" + std::to_string(side + 1) + "_" + std::to_string(i + 1),
                 Vec3(x, h + rise * 0.5f, d * 0.5f + sign * halfDepth * 0.5f),
                 Vec3(pieceWidth, 0.2f, length), look_.roof, kPartMass * 0.6f,
                 Vec3(sign * slope, 0, 0));
        }
    }
    // Gable ends: stacked blocks, each as wide as the roof allows at its top edge, so
    // that no corner pokes through the roof.
    constexpr int kGableRows = 4;
    for (int side = 0; side < 2; ++side) {
        // The gable blocks stand in line with the side walls, half a wall thickness in from the
        // ends of the house.
        const float x = side == 0 ? kThickness * 0.5f : w - kThickness * 0.5f;
        // One row fewer than kGableRows is built, because the last one would have its top edge at
        // the ridge, where the width comes out as 0.
        for (int row = 0; row + 1 < kGableRows; ++row) {
            const float height = rise / static_cast<float>(kGableRows);
            const float top = static_cast<float>(row + 1) / static_cast<float>(kGableRows);
            // The roof narrows linearly from twice halfDepth at the eaves to 0 at the ridge. For
            // the cottage the rows are 5.3 x 0.75 = 3.975, then 2.65, then 1.325 wide. The cap at
            // d keeps a shallow house's lowest block from reaching past its walls through the
            // overhang.
            const float width = std::min(d, 2.0f * halfDepth * (1.0f - top));
            part(engine, house, "Gable" + std::to_string(side + 1) + "_" + std::to_string(row + 1),
                 Vec3(x, h + height * (static_cast<float>(row) + 0.5f), d * 0.5f),
                 Vec3(kThickness, height, width), look_.wall, kPartMass);
        }
    }
}

// Wraps the house so that its footprint is centred on the template's origin.
GameObject& houseRoot(engine::Engine& engine, const std::string& name, float w, float d,
                      GameObject*& body) {
    GameObject& root = engine.createTemplate(name);
    GameObject& inner = engine.createObject("Body", &root);
    // Lets the builders measure from a corner, x from 0 to w and z from 0 to d. The shift sits on
    // the inner object and not on the root, so the root's own position is the centre of the house.
    // Pieces must be added to body; added to the root they would be off by half the footprint.
    inner.transform().setLocalPosition(Vec3(-w * 0.5f, 0, -d * 0.5f));
    body = &inner;
    return root;
}

// Look only, so it takes no part in physics and a blast cannot free it. It rests on y = 0 and
// shows 0.15 beyond the walls on each side.
void foundation(engine::Engine& engine, GameObject& body, float w, float d) {
    look(engine, body, "Foundation", MeshKind::Box, Vec3(w * 0.5f, 0.06f, d * 0.5f),
         Vec3(w + 0.3f, 0.12f, d + 0.3f),
         Material::patterned("Foundation", MaterialPattern::Concrete, Color{0.55f, 0.54f, 0.52f, 1},
                             0.1f));
}

GameObject& cottage(engine::Engine& engine) {
    const float w = 6.0f, d = 4.5f;
    GameObject* body = nullptr;
    GameObject& root = houseRoot(engine, "House1", w, d, body);
    HouseLook l{Material::patterned("Brick", MaterialPattern::Brick, Color{0.72f, 0.36f, 0.26f, 1}),
                Material::patterned("Roof tiles", MaterialPattern::Roof,
                                    Color{0.45f, 0.18f, 0.14f, 1}, 0.12f)};
    foundation(engine, *body, w, d);
    // In order: name, start, along x, 4 panels, 1 storey, facing +z, windows in panels 0 and 3,
    // door in panel 1. The start is half a thickness inside the footprint, so the wall's outer
    // face is flush with z = d.
    wall(engine, *body, {"Front", Vec3(0, 0, d - kThickness * 0.5f), true, 4, 1, 1, {0, 3}, 1}, l);
    wall(engine, *body, {"Back", Vec3(0, 0, kThickness * 0.5f), true, 4, 1, -1, {1, 2}}, l);
    wall(engine, *body, {"Left", Vec3(kThickness * 0.5f, 0, kPanel * 0.5f), false, 2, 1, -1, {0}},
         l);
    wall(engine, *body,
         {"Right", Vec3(w - kThickness * 0.5f, 0, kPanel * 0.5f), false, 2, 1, 1, {1}}, l);
    // The roof starts at the top of the walls, 2 x kStorey for one storey. The number of storeys
    // in the plans and this height are set separately and must agree.
    pitchedRoof(engine, *body, w, d, kStorey * 2, l, 3);
    // A chimney.
    part(engine, *body, "Chimney", Vec3(w * 0.75f, kStorey * 2 + 1.6f, d * 0.35f),
         Vec3(0.5f, 1.2f, 0.5f), l.wall, kPartMass * 0.5f);
    return root;
}

GameObject& townhouse(engine::Engine& engine) {
    const float w = 6.0f, d = 6.0f;
    GameObject* body = nullptr;
    GameObject& root = houseRoot(engine, "House2", w, d, body);
    HouseLook l{
        Material::patterned("Render", MaterialPattern::Concrete, Color{0.86f, 0.80f, 0.62f, 1},
                            0.1f),
        Material::patterned("Slate", MaterialPattern::Roof, Color{0.28f, 0.30f, 0.34f, 1}, 0.1f)};
    foundation(engine, *body, w, d);
    wall(engine, *body, {"Front", Vec3(0, 0, d - kThickness * 0.5f), true, 4, 2, 1, {0, 1, 3}, 2},
         l);
    wall(engine, *body, {"Back", Vec3(0, 0, kThickness * 0.5f), true, 4, 2, -1, {0, 1, 2, 3}}, l);
    wall(engine, *body, {"Left", Vec3(kThickness * 0.5f, 0, kPanel * 0.5f), false, 3, 2, -1, {1}},
         l);
    wall(engine, *body,
         {"Right", Vec3(w - kThickness * 0.5f, 0, kPanel * 0.5f), false, 3, 2, 1, {0, 2}}, l);
    // The floor between the storeys, in two halves.
    for (int i = 0; i < 2; ++i) {
        // Each half is a part of its own, so one can be freed while the other stays. The centre is
        // at y = 3, the seam between the two storeys' panels, and the width leaves out both side
        // walls.
        part(engine, *body, "Floor" + std::to_string(i + 1),
             Vec3(w * 0.5f, kStorey * 2, d * (0.25f + 0.5f * static_cast<float>(i))),
             Vec3(w - 2 * kThickness, 0.2f, d * 0.5f - kThickness), l.roof, kPartMass);
    }
    // Two storeys are four rows of panels, so the roof starts at 4 x kStorey = 6.
    pitchedRoof(engine, *body, w, d, kStorey * 4, l, 2);
    return root;
}

GameObject& cornerShop(engine::Engine& engine) {
    const float w = 7.5f, d = 6.0f;
    GameObject* body = nullptr;
    GameObject& root = houseRoot(engine, "House3", w, d, body);
    HouseLook l{Material::patterned("Shop brick", MaterialPattern::Brick,
                                    Color{0.55f, 0.56f, 0.6f, 1}, 0.12f),
                Material::patterned("Shop roof", MaterialPattern::Concrete,
                                    Color{0.3f, 0.3f, 0.32f, 1}, 0.1f)};
    foundation(engine, *body, w, d);
    wall(engine, *body,
         {"Front", Vec3(0, 0, d - kThickness * 0.5f), true, 5, 1, 1, {0, 1, 3, 4}, 2}, l);
    wall(engine, *body, {"Back", Vec3(0, 0, kThickness * 0.5f), true, 5, 1, -1, {1, 3}}, l);
    wall(engine, *body,
         {"Left", Vec3(kThickness * 0.5f, 0, kPanel * 0.5f), false, 3, 1, -1, {0, 2}}, l);
    wall(engine, *body,
         {"Right", Vec3(w - kThickness * 0.5f, 0, kPanel * 0.5f), false, 3, 1, 1, {1}}, l);
    // A flat slab in one piece, so this house has no gables. It lies on the walls from y = 3.0 to
    // 3.2 and, at 7.7 x 0.2 x 6.2 and density 6, weighs about 57, far more than a wall panel's 2.
    part(engine, *body, "Roof", Vec3(w * 0.5f, kStorey * 2 + 0.1f, d * 0.5f),
         Vec3(w + 0.2f, 0.2f, d + 0.2f), l.roof, kPartMass * 2);
    // An awning over the shop front and a sign above it.
    part(engine, *body, "Awning", Vec3(w * 0.5f, kStorey * 1.45f, d + 0.55f),
         Vec3(w * 0.8f, 0.1f, 1.0f),
         Material::colored("Awning", Color{0.2f, 0.55f, 0.35f, 1}, 0.2f), kPartMass * 0.3f,
         Vec3(-12, 0, 0));
    // Centred at 3.6 and 0.8 high, the sign's lower edge is at 3.2, exactly on top of the roof
    // slab. If the slab's thickness changes, this height must change too.
    part(engine, *body, "Sign", Vec3(w * 0.5f, kStorey * 2 + 0.6f, d - 0.1f),
         Vec3(w * 0.6f, 0.8f, 0.15f), Material::colored("Sign", Color{0.9f, 0.75f, 0.2f, 1}, 0.4f),
         kPartMass * 0.3f);
    return root;
}

// ---- roads

GameObject& roadTile(engine::Engine& engine, const std::string& name) {
    // The asphalt fills y = 0 to 0.04 and has no collider, so a road tile adds nothing to physics.
    GameObject& root = engine.createTemplate(name);
    auto& asphalt =
        look(engine, root, "Asphalt", MeshKind::Box, Vec3(0, 0.02f, 0), Vec3(4.0f, 0.04f, 4.0f),
             Material::patterned("Asphalt", MaterialPattern::Asphalt, Color{0.2f, 0.2f, 0.22f, 1},
                                 0.08f, 0.1f));
    asphalt.getComponent<engine::MeshRenderer>()->castShadows = false;
    return root;
}

Material paint() {
    return Material::colored("Road paint", Color{0.95f, 0.95f, 0.9f, 1}, 0.3f);
}

void marking(engine::Engine& engine, GameObject& road, const std::string& name, Vec3 at,
             Vec3 size) {
    // The y of both arguments is ignored. A marking is always 0.01 thick and centred at 0.045, so
    // it lies on the asphalt's top at 0.04 without sharing a face height with it, which would
    // flicker.
    auto& m = look(engine, road, name, MeshKind::Box, Vec3(at.x, 0.045f, at.z),
                   Vec3(size.x, 0.01f, size.z), paint());
    m.getComponent<engine::MeshRenderer>()->castShadows = false;
}

GameObject& straightRoad(engine::Engine& engine) {
    GameObject& root = roadTile(engine, "Road1");
    // Dashes along z, and edge lines.
    for (int i = 0; i < 2; ++i) {
        // The dashes cover z from -1.5 to -0.5 and from 0.5 to 1.5. With half a metre free at both
        // ends, tiles laid end to end keep the gap of 1 m across the joint.
        marking(engine, root, "Dash" + std::to_string(i + 1),
                Vec3(0, 0, -1.0f + 2.0f * static_cast<float>(i)), Vec3(0.15f, 0, 1.0f));
    }
    marking(engine, root, "EdgeLeft", Vec3(-1.8f, 0, 0), Vec3(0.1f, 0, 4.0f));
    marking(engine, root, "EdgeRight", Vec3(1.8f, 0, 0), Vec3(0.1f, 0, 4.0f));
    return root;
}

GameObject& crossing(engine::Engine& engine) {
    GameObject& root = roadTile(engine, "Road2");
    for (int i = 0; i < 4; ++i) {
        const float angle = glm::radians(90.0f * static_cast<float>(i));
        const Vec3 along(std::sin(angle), 0, std::cos(angle));
        marking(engine, root, "Stop" + std::to_string(i + 1), along * 1.6f,
                i % 2 == 0 ? Vec3(1.6f, 0, 0.15f) : Vec3(0.15f, 0, 1.6f));
    }
    return root;
}

GameObject& zebraCrossing(engine::Engine& engine) {
    GameObject& root = roadTile(engine, "Road3");
    for (int i = 0; i < 6; ++i) {
        // Stripe centres run from -1.5 to 1.5 in steps of 0.6. The outermost stripe ends at 1.675,
        // just short of the edge line, which begins at 1.75.
        marking(engine, root, "Stripe" + std::to_string(i + 1),
                Vec3(-1.5f + 0.6f * static_cast<float>(i), 0, 0), Vec3(0.35f, 0, 2.2f));
    }
    marking(engine, root, "EdgeLeft", Vec3(-1.8f, 0, 0), Vec3(0.1f, 0, 4.0f));
    marking(engine, root, "EdgeRight", Vec3(1.8f, 0, 0), Vec3(0.1f, 0, 4.0f));
    return root;
}

// ---- fences (4 m along x, centred)

GameObject& fenceRoot(engine::Engine& engine, const std::string& name, float height, float depth) {
    GameObject& root = engine.createTemplate(name);
    // One box stands in for the whole fence, so gaps between pickets or stones block like solid
    // fence. The pieces the callers add are look only, and height and depth must be chosen to
    // cover them.
    auto& collider = root.addComponent<engine::BoxCollider>(Vec3(4.0f, height, depth));
    collider.setCenter(Vec3(0, height * 0.5f, 0));
    return root;
}

GameObject& pickets(engine::Engine& engine) {
    GameObject& root = fenceRoot(engine, "Fence1", 1.1f, 0.15f);
    const Material white = Material::patterned("Painted wood", MaterialPattern::Wood,
                                               Color{0.95f, 0.95f, 0.92f, 1}, 0.05f, 0.3f);
    for (int i = 0; i < 9; ++i) {
        // Nine pickets centred from -1.9 to 1.9; with their width of 0.12 they end at 1.96, inside
        // the fence's half length of 2.
        look(engine, root, "Picket" + std::to_string(i + 1), MeshKind::Box,
             Vec3(-1.9f + 0.475f * static_cast<float>(i), 0.5f, 0), Vec3(0.12f, 1.0f, 0.05f),
             white);
    }
    for (int i = 0; i < 2; ++i) {
        // The rails are centred at heights 0.3 and 0.75. Their shift of -0.05 in z sets them
        // against the back faces of the pickets instead of inside them.
        look(engine, root, "Rail" + std::to_string(i + 1), MeshKind::Box,
             Vec3(0, 0.3f + 0.45f * static_cast<float>(i), -0.05f), Vec3(4.0f, 0.08f, 0.05f),
             white);
    }
    return root;
}

GameObject& stoneWall(engine::Engine& engine) {
    GameObject& root = fenceRoot(engine, "Fence2", 0.8f, 0.45f);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i) {
            // The upper row is moved by half a stone so that its joints do not fall above those of
            // the lower row.
            const float shift = row == 1 ? 0.5f : 0.0f;
            const float x = -1.5f + static_cast<float>(i) + shift;
            // The last stone of the upper row would be centred at x = 2 and stick out past the
            // fence's end, so it gets width 0 and is skipped. Comparing floats exactly works here
            // because the value is this very literal and not a computed one.
            const float width = (row == 1 && i == 3) ? 0.0f : 0.98f;
            if (width == 0.0f) continue;
            look(engine, root, "Stone" + std::to_string(row + 1) + "_" + std::to_string(i + 1),
                 MeshKind::Box, Vec3(x, 0.2f + 0.4f * static_cast<float>(row), 0),
                 Vec3(width, 0.38f, 0.45f),
                 Material::patterned("Stone", MaterialPattern::Concrete,
                                     Color{0.58f, 0.56f, 0.52f, 1}, 0.25f));
        }
    }
    // Half a stone for the space the shift leaves at the -x end of the upper row: it spans -1.99
    // to -1.51, next to the first full stone at -1.49.
    look(engine, root, "StoneEnd", MeshKind::Box, Vec3(-1.75f, 0.6f, 0), Vec3(0.48f, 0.38f, 0.45f),
         Material::patterned("Stone", MaterialPattern::Concrete, Color{0.58f, 0.56f, 0.52f, 1},
                             0.25f));
    return root;
}

GameObject& hedge(engine::Engine& engine) {
    GameObject& root = fenceRoot(engine, "Fence3", 1.3f, 0.9f);
    // The mesh has the same size and centre as the collider from fenceRoot; change the two
    // together.
    look(engine, root, "Hedge", MeshKind::Box, Vec3(0, 0.65f, 0), Vec3(4.0f, 1.3f, 0.9f),
         Material::patterned("Hedge", MaterialPattern::Grass, Color{0.2f, 0.42f, 0.2f, 1}, 0.25f,
                             0.05f));
    return root;
}

GameObject& lawn(engine::Engine& engine) {
    return plate(
        engine, "Plane1", 48.0f,
        Material::patterned("Lawn", MaterialPattern::Grass, Color{0.38f, 0.6f, 0.3f, 1}, 0.15f,
                            0.05f),
        Material::patterned("Kerb", MaterialPattern::Concrete, Color{0.7f, 0.7f, 0.68f, 1}, 0.1f));
}

GameObject& square(engine::Engine& engine) {
    return plate(
        engine, "Plane2", 64.0f,
        Material::patterned("Paving", MaterialPattern::Concrete, Color{0.66f, 0.64f, 0.6f, 1},
                            0.1f),
        Material::patterned("Kerb", MaterialPattern::Concrete, Color{0.5f, 0.5f, 0.5f, 1}, 0.1f));
}

struct NamedBuilder {
    // The key for templateBuilder, which is not the name the template object gets: "cottage" is
    // found here, "House1" is not.
    std::string_view name;
    TemplateBuilder build;
};

// This table and the lists in buildConstructionTemplates are kept by hand. A new builder has to be
// entered in both to be reachable both ways.
constexpr NamedBuilder kBuilders[] = {
    {"lawn", lawn},
    {"square", square},
    {"broadleaf", broadleaf},
    {"pine", pine},
    {"birch", birch},
    {"cottage", cottage},
    {"townhouse", townhouse},
    {"cornerShop", cornerShop},
    {"straightRoad", straightRoad},
    {"crossing", crossing},
    {"zebraCrossing", zebraCrossing},
    {"pickets", pickets},
    {"stoneWall", stoneWall},
    {"hedge", hedge},
};

}  // namespace

// Exact, case-sensitive match; an unknown name gives nullptr, which the caller must check before
// calling. The lookup itself builds nothing, and each call of the returned builder creates another
// template.
TemplateBuilder templateBuilder(std::string_view name) {
    for (const NamedBuilder& b : kBuilders) {
        if (b.name == name) return b.build;
    }
    return nullptr;
}

// Creates a fresh set of templates on every call. The order within each list fixes the index of a
// template, houses[0] being the cottage, so append new ones at the end to keep the existing
// indices.
ConstructionTemplates buildConstructionTemplates(engine::Engine& engine) {
    ConstructionTemplates t;
    t.plates = {lawn(engine), square(engine)};
    t.trees = {broadleaf(engine), pine(engine), birch(engine)};
    t.houses = {cottage(engine), townhouse(engine), cornerShop(engine)};
    t.roads = {straightRoad(engine), crossing(engine), zebraCrossing(engine)};
    t.fences = {pickets(engine), stoneWall(engine), hedge(engine)};
    return t;
}
