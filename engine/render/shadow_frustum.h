#pragma once
// Where a directional light's shadow map looks: an orthographic box along the
// light's direction around a sphere of the scene (centred in front of the camera,
// `radius` metres), snapped to whole shadow-map texels so that shadows do not
// shimmer while the camera moves.

#include "engine/core/math.h"

namespace engine {

struct ShadowFrustum {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    float texelWorldSize = 0;  // metres covered by one shadow-map texel
};

// `lightDirection`: the direction the light travels (need not be unit length).
// `casterMargin`: how far behind the sphere (towards the light) casters are kept.
ShadowFrustum fitShadowFrustum(Vec3 lightDirection, Vec3 centre, float radius, int mapSize,
                               float casterMargin = 50.0f);

}  // namespace engine
