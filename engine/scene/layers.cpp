/*
 * Looks up layer names and numbers in one table indexed by layer.
 */
#include "engine/scene/layers.h"

#include <array>

namespace engine::layers {

namespace {
// Layers 9..31 get empty names, as 3, 6 and 7 do.
constexpr std::array<std::string_view, kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Bomb",
};
}

std::string_view name(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return kNames[static_cast<std::size_t>(layer)];
}

int fromName(std::string_view layerName) {
    // Otherwise an empty name would match layer 3.
    if (layerName.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == layerName) return i;
    }
    return -1;
}

}  // namespace engine::layers
