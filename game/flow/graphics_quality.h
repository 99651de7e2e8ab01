#pragma once
// The player's graphics quality and what each level asks of the renderer. Plain
// values, the same on every platform (the web build applies them as the desktop does).
//
//   quality   multisampling  shadow map   surface patterns  particles  render scale
//   Low       off            no shadows   plain colours     40 %       60 %
//   Medium    2x             1024         on                70 %       85 %
//   High      4x             2048         on                all        100 %
//   Auto      Low on a software renderer (llvmpipe, softpipe), High otherwise
//
// The render scale is also a setting of its own: choosing a quality sets it to the
// quality's value, and the player may move it afterwards.

#include <optional>
#include <string_view>

enum class GraphicsQuality { Low, Medium, High, Auto };

// "Low", "Medium", "High", "Auto" (the preference "quality").
std::string_view qualityName(GraphicsQuality quality);
std::optional<GraphicsQuality> qualityFromName(std::string_view name);

// Auto made concrete for the renderer found.
GraphicsQuality resolveQuality(GraphicsQuality quality, bool softwareRenderer);

struct QualityKnobs {
    int antiAliasing = 4;
    int shadowMapSize = 2048;  // 0: no shadows
    bool surfacePatterns = true;
    float particleShare = 1.0f;
    float renderScale = 1.0f;
};

// The knobs of a concrete quality (Auto counts as High here: resolve it first).
QualityKnobs qualityKnobs(GraphicsQuality quality);
