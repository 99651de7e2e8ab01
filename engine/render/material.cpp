/*
 * Builds material values, each factory refining a simpler one, and packs pattern and variation
 * into one number.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

Material Material::colored(std::string name, Color color, float smoothness) {
    Material m;
    m.name = std::move(name);
    m.color = color;
    m.smoothness = smoothness;
    return m;
}

Material Material::patterned(std::string name, MaterialPattern pattern, Color color,
                             float variation, float smoothness) {
    Material m = colored(std::move(name), color, smoothness);
    m.pattern = pattern;
    m.variation = variation;
    return m;
}

Material Material::blasted() {
    return patterned("Blasted", MaterialPattern::Burnt, Color{0.07f, 0.06f, 0.055f, 1}, 0.1f,
                     0.05f);
}

float patternCode(const Material& material) {
    // Brick (index 1) with variation 0.15 gives 1.15. A variation of 1 would carry into the next
    // index and read as Concrete, hence the limit of 0.99.
    return static_cast<float>(static_cast<int>(material.pattern)) +
           std::clamp(material.variation, 0.0f, 0.99f);
}

}  // namespace engine
