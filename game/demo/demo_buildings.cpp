/*
 * Builds a street of box parts under one root object: a brick and timber house, a glazed office,
 * and a road with rubble. Builder turns a centre, size and material into a scene object, and wall
 * uses it to lay rows of one-metre cells with openings. The three build functions place everything
 * in fixed metre coordinates, with y up and the fronts facing lower z. Many heights are sums of
 * earlier ones, so a changed row height has to be carried through to the parts above it.
 */
#include "game/demo/demo_buildings.h"

#include <cmath>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "game/demo/demo_materials.h"

namespace demo {

namespace {

using engine::GameObject;
using engine::Material;
using engine::Vec3;

using Looks = DemoMaterials;

// Holds references only, so it must not outlive the engine or the root; buildStreet keeps it as a
// local.
class Builder {
  public:
    Builder(engine::Engine& engine, GameObject& root) : engine_(engine), root_(root) {}

    // A box part `size` metres large centred at `centre`, turned by `euler` degrees.
    GameObject& part(const std::string& name, Vec3 centre, Vec3 size, const Material& look,
                     Vec3 euler = Vec3(0)) {
        // The running number keeps names apart across the whole street: the first part is
        // "Foundation 1" and the next "Wall 2".
        GameObject& o = engine_.createObject(name + " " + std::to_string(++count_), &root_);
        o.transform().setPosition(centre);
        if (euler != Vec3(0)) o.transform().setEulerAngles(euler);
        // The box mesh is scaled directly by the size in metres, which is why parts hang flat
        // under the root and not under each other: a scaled parent would stretch its children.
        o.transform().setLocalScale(size);
        o.addComponent<engine::MeshRenderer>(engine::MeshKind::Box, look);
        return o;
    }

  private:
    engine::Engine& engine_;
    GameObject& root_;
    int count_ = 0;
};

// A wall along x (facing z) or along z (facing x), of one-metre cells in rows; a
// cell the `opening` function marks is left for a window (glass) or a door (wood).
enum class Cell { Wall, Window, Door, Gap };

// Cells count upwards along +x or +z from `start`, which lies on the wall's centre line; its y is
// ignored in favour of y0. Rows can differ in height. With y0 0.4 and rows 1.0, 1.0, 0.9, row 1
// spans 1.4 to 2.4, is centred at 1.9, and the wall ends at 3.3.
template <class CellAt>
void wall(Builder& b, const Material& look, const Material& glass, const Material& door, Vec3 start,
          bool alongX, int cells, float y0, const float* rows, int rowCount, float thickness,
          CellAt cellAt) {
    float y = y0;
    for (int r = 0; r < rowCount; ++r) {
        float h = rows[r];
        for (int c = 0; c < cells; ++c) {
            Cell kind = cellAt(c, r);
            if (kind == Cell::Gap) continue;
            float along = static_cast<float>(c) + 0.5f;
            Vec3 centre = alongX ? Vec3(start.x + along, y + h * 0.5f, start.z)
                                 : Vec3(start.x, y + h * 0.5f, start.z + along);
            Vec3 size = alongX ? Vec3(1, h, thickness) : Vec3(thickness, h, 1);
            const Material& m = kind == Cell::Window ? glass : kind == Cell::Door ? door : look;
            // Windows and doors get half the wall's thickness but keep the full cell face, so they
            // sit recessed on both sides without gaps at the edges: 0.15 m in a 0.3 m wall.
            Vec3 inset =
                kind == Cell::Wall ? Vec3(1) : (alongX ? Vec3(1, 1, 0.5f) : Vec3(0.5f, 1, 1));
            b.part(kind == Cell::Window ? "Window"
                   : kind == Cell::Door ? "Door"
                                        : "Wall",
                   centre, size * inset, m);
        }
        // Advances once per row, outside the cell loop, so a row with gaps still raises the next
        // one by its full height.
        y += h;
    }
}

void buildHouse(Builder& b, const Looks& l) {
    const float x0 = -8, x1 = 4, z0 = 19, z1 = 26;  // 12 x 7 m
    const float t = 0.3f;
    // Foundation and ground floor slab.
    b.part("Foundation", Vec3((x0 + x1) * 0.5f, 0.2f, (z0 + z1) * 0.5f),
           Vec3(x1 - x0 + 0.4f, 0.4f, z1 - z0 + 0.4f), l.concrete);
    const float floorRows[] = {1.0f, 1.0f, 0.9f};
    // The casts drop any fraction, so the plan has to measure whole metres; a width of 12.5 would
    // give 12 cells and leave half a metre open.
    const int wide = static_cast<int>(x1 - x0), deep = static_cast<int>(z1 - z0);
    // Ground floor: brick, two double windows and a door at the front.
    auto frontGround = [](int c, int r) {
        // Columns 5 and 6 in the two lower rows make a doorway from x -3 to -1 and from y 0.4 to
        // 2.4.
        if ((c == 5 || c == 6) && r < 2) return Cell::Door;
        if ((c == 1 || c == 2 || c == 9 || c == 10) && r == 1) return Cell::Window;
        return Cell::Wall;
    };
    // Also serves the rear wall and the upper floor, so changing it moves windows on both storeys.
    // The columns count from each wall's own start: x -5 to -3 at the rear, z 22 to 24 on the
    // sides.
    auto sideGround = [](int c, int r) {
        return (c == 3 || c == 4) && r == 1 ? Cell::Window : Cell::Wall;
    };
    // The half-thickness offset puts the outer face exactly on the plan's edge: the centre line at
    // 19.15 gives a wall from z 19.0 to 19.3. The walls start at 0.4, the top of the foundation.
    wall(b, l.brick, l.glass, l.wood, Vec3(x0, 0, z0 + t * 0.5f), true, wide, 0.4f, floorRows, 3, t,
         frontGround);
    wall(b, l.brick, l.glass, l.wood, Vec3(x0, 0, z1 - t * 0.5f), true, wide, 0.4f, floorRows, 3, t,
         sideGround);
    wall(b, l.brick, l.glass, l.wood, Vec3(x0 + t * 0.5f, 0, z0), false, deep, 0.4f, floorRows, 3,
         t, sideGround);
    wall(b, l.brick, l.glass, l.wood, Vec3(x1 - t * 0.5f, 0, z0), false, deep, 0.4f, floorRows, 3,
         t, sideGround);
    // A concrete band between the floors, a step out from the wall.
    const float band = 3.3f;
    b.part("Band", Vec3((x0 + x1) * 0.5f, band + 0.15f, z0 + 0.05f),
           Vec3(x1 - x0 + 0.3f, 0.3f, 0.4f), l.concrete);
    b.part("Band", Vec3((x0 + x1) * 0.5f, band + 0.15f, z1 - 0.05f),
           Vec3(x1 - x0 + 0.3f, 0.3f, 0.4f), l.concrete);
    b.part("Band", Vec3(x0 + 0.05f, band + 0.15f, (z0 + z1) * 0.5f), Vec3(0.4f, 0.3f, z1 - z0),
           l.concrete);
    b.part("Band", Vec3(x1 - 0.05f, band + 0.15f, (z0 + z1) * 0.5f), Vec3(0.4f, 0.3f, z1 - z0),
           l.concrete);
    // Upper floor: timber boards, windows above the ground floor's.
    const float upperRows[] = {0.9f, 1.1f, 0.8f};
    auto frontUpper = [](int c, int r) {
        if ((c == 1 || c == 2 || c == 5 || c == 6 || c == 9 || c == 10) && r == 1)
            return Cell::Window;
        return Cell::Wall;
    };
    // The band is 0.3 high, so the upper walls start on its top at 3.6.
    const float upper = band + 0.3f;
    wall(b, l.wood, l.glass, l.wood, Vec3(x0, 0, z0 + t * 0.5f), true, wide, upper, upperRows, 3, t,
         frontUpper);
    wall(b, l.wood, l.glass, l.wood, Vec3(x0, 0, z1 - t * 0.5f), true, wide, upper, upperRows, 3, t,
         sideGround);
    wall(b, l.wood, l.glass, l.wood, Vec3(x0 + t * 0.5f, 0, z0), false, deep, upper, upperRows, 3,
         t, sideGround);
    wall(b, l.wood, l.glass, l.wood, Vec3(x1 - t * 0.5f, 0, z0), false, deep, upper, upperRows, 3,
         t, sideGround);
    // Painted sills under the windows and lintels over the door.
    for (float x : {x0 + 1.0f, x0 + 9.0f}) {
        b.part("Sill", Vec3(x + 1.0f, 1.38f, z0 - 0.02f), Vec3(2.2f, 0.08f, 0.42f), l.concrete);
        b.part("Sill", Vec3(x + 1.0f, upper + 0.88f, z0 - 0.02f), Vec3(2.2f, 0.08f, 0.42f),
               l.paintedWood);
    }
    // The middle upper window gets its sill separately, because the door is below it and the loop
    // would add a ground floor sill there too.
    b.part("Sill", Vec3(x0 + 6.0f, upper + 0.88f, z0 - 0.02f), Vec3(2.2f, 0.08f, 0.42f),
           l.paintedWood);
    // Its underside at 2.4 meets the top of the door.
    b.part("Lintel", Vec3(x0 + 6.0f, 2.5f, z0 - 0.02f), Vec3(2.4f, 0.2f, 0.42f), l.concrete);
    b.part("Step", Vec3(x0 + 6.0f, 0.3f, z0 - 0.5f), Vec3(2.6f, 0.2f, 1.0f), l.concrete);
    // Eaves and a pitched, tiled roof with timber gables.
    const float eaves = upper + 2.8f;
    // Half the depth plus a 0.5 m overhang gives a run of 4. With a rise of 1.7 the pitch is about
    // 23 degrees and each roof slab about 4.35 m long.
    const float run = (z1 - z0) * 0.5f + 0.5f, rise = 1.7f;
    const float pitch = std::atan2(rise, run) * 57.29578f;
    const float slope = std::sqrt(run * run + rise * rise);
    const float midZ = (z0 + z1) * 0.5f;
    // A box turns about its centre, so each slab is placed halfway along the run and halfway up
    // the rise. The opposite signs of the pitch make the two halves lean up to meet at the ridge.
    b.part("Roof", Vec3((x0 + x1) * 0.5f, eaves + rise * 0.5f, midZ - run * 0.5f),
           Vec3(x1 - x0 + 0.8f, 0.18f, slope), l.roof, Vec3(-pitch, 0, 0));
    b.part("Roof", Vec3((x0 + x1) * 0.5f, eaves + rise * 0.5f, midZ + run * 0.5f),
           Vec3(x1 - x0 + 0.8f, 0.18f, slope), l.roof, Vec3(pitch, 0, 0));
    b.part("Ridge", Vec3((x0 + x1) * 0.5f, eaves + rise + 0.05f, midZ),
           Vec3(x1 - x0 + 0.8f, 0.14f, 0.3f), l.concrete);
    for (float x : {x0 + t * 0.5f, x1 - t * 0.5f}) {
        // Four stacked strips stand in for the triangle, each 0.425 high, with widths of 6.6,
        // 4.85, 3.1 and 1.35 from the bottom up.
        for (int step = 0; step < 4; ++step) {
            float h = rise / 4.0f;
            float width = (z1 - z0) * (1.0f - static_cast<float>(step) / 4.0f) - 0.4f;
            b.part("Gable", Vec3(x, eaves + h * (static_cast<float>(step) + 0.5f), midZ),
                   Vec3(t, h, width), l.paintedWood);
        }
    }
    // Spans 7.3 to 9.3 in height: the base is sunk into the roof slope and the top rises 1.2 above
    // the 8.1 ridge line.
    b.part("Chimney", Vec3(x1 - 2.5f, eaves + rise + 0.2f, midZ + 1.2f), Vec3(0.8f, 2.0f, 0.8f),
           l.brick);
}

void buildOffice(Builder& b, const Looks& l) {
    // Three storeys: concrete floor slabs and columns, glass between them.
    const float x0 = 8, x1 = 15, z0 = 22, z1 = 28;
    // Measured from slab to slab: 0.3 of floor and 2.4 of wall. Storeys start at 0.1, 2.8 and 5.5,
    // and the parapet at 8.2, so each wall top meets the next slab.
    const float storey = 2.7f;
    for (int f = 0; f < 3; ++f) {
        float y = 0.1f + storey * static_cast<float>(f);
        b.part("Slab", Vec3((x0 + x1) * 0.5f, y + 0.15f, (z0 + z1) * 0.5f),
               Vec3(x1 - x0 + 0.4f, 0.3f, z1 - z0 + 0.4f), l.concrete);
        // The loop bounds repeat the plan in one-metre bays, seven along x and six along z, so
        // they must change with x0 to z1. Columns take the end bays, and on the front the middle
        // one too.
        for (int c = 0; c < 7; ++c) {
            float x = x0 + 0.5f + static_cast<float>(c);
            bool column = c == 0 || c == 3 || c == 6;
            b.part(column ? "Column" : "Glazing", Vec3(x, y + 0.3f + (storey - 0.3f) * 0.5f, z0),
                   Vec3(1.0f, storey - 0.3f, column ? 0.5f : 0.12f), column ? l.concrete : l.glass);
        }
        for (int c = 0; c < 6; ++c) {
            float z = z0 + 0.5f + static_cast<float>(c);
            bool column = c == 0 || c == 5;
            b.part(column ? "Column" : "Glazing", Vec3(x0, y + 0.3f + (storey - 0.3f) * 0.5f, z),
                   Vec3(column ? 0.5f : 0.12f, storey - 0.3f, 1.0f), column ? l.concrete : l.glass);
        }
    }
    b.part("Parapet", Vec3((x0 + x1) * 0.5f, 0.1f + storey * 3.0f + 0.3f, (z0 + z1) * 0.5f),
           Vec3(x1 - x0 + 0.4f, 0.6f, z1 - z0 + 0.4f), l.concrete);
}

// The strips run 240 m along x and their tops step from 0.04 for the road to 0.16 for the kerb and
// 0.12 for the pavement. The pavement ends at z 18, where the house's front step begins.
void buildRoad(Builder& b, const Looks& l) {
    b.part("Road", Vec3(0, 0.02f, 13.5f), Vec3(240, 0.04f, 5.0f), l.asphalt);
    b.part("Kerb", Vec3(0, 0.08f, 16.1f), Vec3(240, 0.16f, 0.25f), l.concrete);
    b.part("Pavement", Vec3(0, 0.06f, 17.1f), Vec3(240, 0.12f, 1.8f), l.paving);
    // Charred parts a blast has thrown onto the road.
    const Material burnt = Material::blasted();
    struct Piece {
        Vec3 at, size, euler;
    };
    // Each entry is centre, size and rotation in degrees. The centre's y is about half the piece's
    // height, so a taller piece needs a higher centre to rest on the road.
    const Piece pieces[] = {{Vec3(3.6f, 0.17f, 12.6f), Vec3(1.0f, 0.3f, 0.3f), Vec3(0, 25, 0)},
                            {Vec3(4.6f, 0.5f, 11.8f), Vec3(1.0f, 1.0f, 0.3f), Vec3(0, -40, 0)},
                            {Vec3(8.7f, 0.2f, 12.2f), Vec3(1.0f, 0.3f, 0.4f), Vec3(0, 70, 8)},
                            {Vec3(7.8f, 0.5f, 15.0f), Vec3(0.3f, 1.0f, 1.0f), Vec3(0, 15, 0)},
                            {Vec3(2.5f, 0.16f, 14.6f), Vec3(0.6f, 0.3f, 0.6f), Vec3(0, 50, 0)}};
    for (const Piece& p : pieces) b.part("Rubble", p.at, p.size, burnt, p.euler);
}

}  // namespace

GameObject& buildStreet(engine::Engine& engine) {
    GameObject& street = engine.createObject(kStreetObject);
    // One Builder serves all three calls, so the part numbers run on from house to office to road.
    Builder b(engine, street);
    Looks looks;
    buildHouse(b, looks);
    buildOffice(b, looks);
    buildRoad(b, looks);
    return street;
}

}  // namespace demo
