#pragma once
// The look of a mesh renderer: a colour, how shiny it is and how much it glows.
// A plain value: assigning one to a renderer's `material` swaps its look at once
// (the blast blackens freed building parts this way).

#include <string>

#include "engine/core/math.h"

namespace engine {

struct Material {
    std::string name = "Default";
    Color color{0.8f, 0.8f, 0.8f, 1};
    float smoothness = 0.2f;  // 0 matt .. 1 a tight, bright highlight
    float emission = 0.0f;    // 0 lit by the scene .. 1 shows its colour unlit

    bool operator==(const Material&) const = default;

    static Material colored(std::string name, Color color, float smoothness = 0.2f);
    // The charred look of a part a blast has freed.
    static Material blasted();
};

}  // namespace engine
