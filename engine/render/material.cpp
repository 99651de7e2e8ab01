#include "engine/render/material.h"

namespace engine {

Material Material::colored(std::string name, Color color, float smoothness) {
    Material m;
    m.name = std::move(name);
    m.color = color;
    m.smoothness = smoothness;
    return m;
}

Material Material::blasted() {
    return colored("Blasted", Color{0.07f, 0.06f, 0.055f, 1}, 0.05f);
}

}  // namespace engine
