/*
 * Maps each quality to its name, its concrete level and its renderer values; the names round-trip,
 * as both directions read one table.
 */
#include "game/flow/graphics_quality.h"

#include <array>

namespace {
// In the order of GraphicsQuality, whose values index this table: Medium is 1 in both.
constexpr std::array<std::string_view, 4> kNames = {"Low", "Medium", "High", "Auto"};
}

std::string_view qualityName(GraphicsQuality quality) {
    return kNames[static_cast<std::size_t>(quality)];
}

std::optional<GraphicsQuality> qualityFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<GraphicsQuality>(i);
    }
    return std::nullopt;
}

GraphicsQuality resolveQuality(GraphicsQuality quality, bool softwareRenderer) {
    if (quality != GraphicsQuality::Auto) return quality;
    return softwareRenderer ? GraphicsQuality::Low : GraphicsQuality::High;
}

QualityKnobs qualityKnobs(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return {1, 0, false, 0.4f, 0.6f};
        case GraphicsQuality::Medium:
            return {2, 1024, true, 0.7f, 0.85f};
        case GraphicsQuality::High:
        case GraphicsQuality::Auto:
            break;
    }
    // High takes the default values of QualityKnobs, so changing those defaults changes High.
    return {};
}
