#pragma once
// The look of a mesh renderer: a colour, how shiny it is and how much it glows.
// A plain value: assigning one to a renderer's `material` swaps its look at once
// (the blast blackens freed building parts this way).

#include <string>

#include "engine/core/math.h"

namespace engine {

// The surface a material reads as. The renderer draws the pattern procedurally from
// world position and the part's own variation seed, so building parts need no texture
// files; headless runs keep it as state only.
enum class MaterialPattern { Plain, Brick, Concrete, Wood, Glass, Roof, Grass, Asphalt, Burnt };

struct Material {
    std::string name = "Default";
    Color color{0.8f, 0.8f, 0.8f, 1};
    float smoothness = 0.2f;  // 0 matt .. 1 a tight, bright highlight
    float emission = 0.0f;    // 0 lit by the scene .. 1 shows its colour unlit
    MaterialPattern pattern = MaterialPattern::Plain;
    // 0..1: how far each part's colour may stray from `color`, so that a wall of equal
    // parts does not read as one flat block.
    float variation = 0.0f;

    bool operator==(const Material&) const = default;

    static Material colored(std::string name, Color color, float smoothness = 0.2f);
    static Material patterned(std::string name, MaterialPattern pattern, Color color,
                              float variation = 0.15f, float smoothness = 0.2f);
    // The charred look of a part a blast has freed.
    static Material blasted();
};

// How the renderer hands a material's surface to its shaders in one number: the
// pattern's index (MaterialPattern order) plus the variation, clamped to 0..0.99, as
// its fraction.
float patternCode(const Material& material);

}  // namespace engine
