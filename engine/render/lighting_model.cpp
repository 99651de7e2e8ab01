/*
 * Computes colour conversion, ambient light, fog and sample counts as pure functions without
 * shared state.
 */
#include "engine/render/lighting_model.h"

#include <algorithm>
#include <cmath>

namespace engine {

float srgbToLinear(float value) {
    // Input outside 0..1 is clamped, so brightness above 1 is lost here.
    float v = std::clamp(value, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float linearToSrgb(float value) {
    float v = std::clamp(value, 0.0f, 1.0f);
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

Color srgbToLinear(Color c) {
    return Color{srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b), c.a};
}

Color linearToSrgb(Color c) {
    return Color{linearToSrgb(c.r), linearToSrgb(c.g), linearToSrgb(c.b), c.a};
}

Color hemisphereAmbient(float normalY, Color sky, Color ground) {
    float t = std::clamp(normalY * 0.5f + 0.5f, 0.0f, 1.0f);
    return Color{ground.r + (sky.r - ground.r) * t, ground.g + (sky.g - ground.g) * t,
                 ground.b + (sky.b - ground.b) * t, 1.0f};
}

float fogAmount(float distance, float start, float end) {
    // The negated test also catches a NaN bound and keeps a zero width out of the division below.
    if (!(end > start)) return 0.0f;
    float t = std::clamp((distance - start) / (end - start), 0.0f, 1.0f);
    // With fog from 40 to 320, distance 110 gives t = 0.25 and about 0.16 fog; distance 180 gives
    // exactly half.
    return t * t * (3.0f - 2.0f * t);
}

int multisampleCount(int requested, int maxSupported) {
    // A request of 6 on a device that supports 8 gives 4; zero and negative requests give 1.
    int limit = std::min(requested, maxSupported);
    if (limit <= 1) return 1;
    int samples = 1;
    while (samples * 2 <= limit) samples *= 2;
    return samples;
}

}  // namespace engine
