#pragma once
// Layer names (0..31) and layer masks. Layer 0 is "Default", 2 "Ignore Raycast",
// 5 "UI"; the game's "Bomb" layer is 8.

#include <cstdint>
#include <string_view>

namespace engine::layers {

inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kWater = 4;
inline constexpr int kUI = 5;
inline constexpr int kBomb = 8;
inline constexpr int kCount = 32;

// The layer's name, or "" for an unnamed layer.
std::string_view name(int layer);
// The layer with that name, or -1.
int fromName(std::string_view name);

inline constexpr std::uint32_t mask(int layer) {
    return 1u << layer;
}
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
// What ray casts hit unless told otherwise: everything but "Ignore Raycast".
inline constexpr std::uint32_t kDefaultRaycastMask = kAllLayers & ~mask(kIgnoreRaycast);

}  // namespace engine::layers
