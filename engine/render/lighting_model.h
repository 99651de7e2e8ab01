#pragma once
// The maths of the renderer's lighting model, the same formulas its shaders use, so
// that they can be checked (and used by headless code) without a GPU:
//  - colours are authored in sRGB (as a colour picker shows them) and lit in linear
//    light, then encoded back to sRGB for the screen;
//  - ambient light comes from a hemisphere: the sky's colour from above, the
//    ground's bounce colour from below, blended by how far a surface faces up;
//  - distance fog fades surfaces into the horizon colour between a start and an end
//    distance, easing in so that the near scene stays crisp.

#include "engine/core/math.h"

namespace engine {

// One sRGB channel (0..1) to linear light and back (the exact piecewise curves).
float srgbToLinear(float value);
float linearToSrgb(float value);
// The colour channels converted; alpha is kept as it is.
Color srgbToLinear(Color color);
Color linearToSrgb(Color color);

// The ambient light reaching a surface whose unit normal has this y component:
// `ground` when it faces straight down, `sky` straight up, their mean on a wall.
Color hemisphereAmbient(float normalY, Color sky, Color ground);

// How much of a surface `distance` metres from the eye is fog: 0 up to `start`,
// 1 from `end` on, easing in between (smoothstep of the linear ramp). `end` <=
// `start` turns fog off (always 0).
float fogAmount(float distance, float start, float end);

// The multisample count the renderer uses for a request: 0 or 1 is none (1), else
// the largest power of two not above the request or the device's `maxSupported`.
int multisampleCount(int requested, int maxSupported);

}  // namespace engine
