/*
 * Holds ready-made patterned materials as members with default initialisers, so a caller makes a
 * DemoMaterials, copies the member it wants and lets the rest go. Each construction runs the
 * factory again for every member, so a caller in a loop pays for the whole set on each pass.
 */
#pragma once
// The Demo scene's materials, made in code: the surfaces its street and crates show.

#include "engine/render/material.h"

namespace demo {

struct DemoMaterials {
    using Pattern = engine::MaterialPattern;
    using Color = engine::Color;
    engine::Material brick = engine::Material::patterned(
        "Brick", Pattern::Brick, Color{0.62f, 0.29f, 0.21f, 1}, 0.22f, 0.15f);
    engine::Material concrete = engine::Material::patterned(
        "Concrete", Pattern::Concrete, Color{0.70f, 0.69f, 0.66f, 1}, 0.12f, 0.1f);
    engine::Material wood = engine::Material::patterned("Wood", Pattern::Wood,
                                                        Color{0.58f, 0.40f, 0.24f, 1}, 0.2f, 0.25f);
    engine::Material paintedWood = engine::Material::patterned(
        "PaintedWood", Pattern::Wood, Color{0.78f, 0.80f, 0.74f, 1}, 0.06f, 0.3f);
    // The two painted crates share the timber pattern with wood and paintedWood; apart from the
    // name, only the tint and the two trailing numbers tell the four apart.
    engine::Material redCrate = engine::Material::patterned(
        "RedCrate", Pattern::Wood, Color{0.78f, 0.26f, 0.20f, 1}, 0.1f, 0.35f);
    engine::Material blueCrate = engine::Material::patterned(
        "BlueCrate", Pattern::Wood, Color{0.24f, 0.45f, 0.72f, 1}, 0.1f, 0.35f);
    engine::Material glass = engine::Material::patterned(
        "Glass", Pattern::Glass, Color{0.35f, 0.48f, 0.52f, 1}, 0.0f, 0.95f);
    engine::Material roof = engine::Material::patterned("Roof", Pattern::Roof,
                                                        Color{0.55f, 0.26f, 0.18f, 1}, 0.18f, 0.2f);
    engine::Material asphalt = engine::Material::patterned(
        "Asphalt", Pattern::Asphalt, Color{0.24f, 0.24f, 0.25f, 1}, 0.1f, 0.1f);
    // Reuses the concrete pattern under its own name, with a slightly darker tint than concrete.
    engine::Material paving = engine::Material::patterned(
        "Paving", Pattern::Concrete, Color{0.62f, 0.61f, 0.58f, 1}, 0.2f, 0.1f);
    engine::Material grass = engine::Material::patterned(
        "Grass", Pattern::Grass, Color{0.42f, 0.55f, 0.30f, 1}, 0.15f, 0.05f);
};

}  // namespace demo
