#pragma once
// A directional light (the sun): it shines along its object's forward direction and
// can cast shadows; the sky shows it as the sun's disc and glow. What the renderer draws also
// follows the engine's quality setting (engine.quality().shadows): Disable draws no shadows,
// HardOnly draws soft shadows hard, All draws each light as it asks.

#include "engine/app/application.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Engine;

enum class LightType { Directional };
enum class LightShadows { None, Hard, Soft };

class Light : public Cloneable<Light> {
  public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    // 0: shadows do not darken at all; 1: shadowed surfaces get the ambient light only.
    float shadowStrength = 0.85f;
    // The shadow map covers the scene this far around the main camera, in metres.
    float shadowDistance = 60.0f;
    // Light that reaches every surface, shadowed or not, from a hemisphere: `ambient`
    // from the sky above, `groundAmbient` bounced up from the ground below (a wall
    // gets the mean of the two, a ceiling the ground's). Colours in sRGB.
    Color ambient{0.42f, 0.45f, 0.52f, 1};
    Color groundAmbient{0.30f, 0.27f, 0.22f, 1};

    Vec3 direction() const;

    // The first enabled light on an active object, or nullptr.
    static Light* main(Engine& engine);
    // The shadows drawn for a light that asks for `requested` under `quality`.
    static LightShadows effectiveShadows(LightShadows requested, ShadowQuality quality);

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
