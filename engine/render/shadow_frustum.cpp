/*
 * Fits an orthographic shadow view around a sphere, moving its centre only in whole texel steps
 * across the light.
 */
#include "engine/render/shadow_frustum.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShadowFrustum fitShadowFrustum(Vec3 lightDirection, Vec3 centre, float radius, int mapSize,
                               float casterMargin) {
    ShadowFrustum f;
    float length = glm::length(lightDirection);
    Vec3 dir = length > 1e-6f ? lightDirection / length : Vec3(0, -1, 0);
    radius = std::max(radius, 0.01f);
    mapSize = std::max(mapSize, 1);
    // lookAt needs an up vector that is not parallel to the view, so a nearly vertical light uses
    // z.
    Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Light space at the origin first, to snap the centre to whole texels.
    Mat4 rotation = glm::lookAt(Vec3(0), dir, up);
    f.texelWorldSize = 2.0f * radius / static_cast<float>(mapSize);
    Vec3 c = Vec3(rotation * Vec4(centre, 1.0f));
    // Radius 32 on a 1024 map gives 0.0625 m texels, so x = 10.1 becomes 10.0625.
    c.x = std::floor(c.x / f.texelWorldSize) * f.texelWorldSize;
    c.y = std::floor(c.y / f.texelWorldSize) * f.texelWorldSize;
    Vec3 snapped = Vec3(glm::inverse(rotation) * Vec4(c, 1.0f));

    Vec3 eye = snapped - dir * (radius + casterMargin);
    f.view = glm::lookAt(eye, snapped, up);
    // Radius 20 and margin 50 put the eye 70 m back; the sphere fills depths 50 to 90, and 90 is
    // the far plane.
    f.projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + casterMargin);
    f.viewProjection = f.projection * f.view;
    return f;
}

}  // namespace engine
