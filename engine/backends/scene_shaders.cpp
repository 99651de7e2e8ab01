#include "engine/backends/scene_shaders.h"

namespace engine::desktop::shaders {

const char* const kInstancedAttributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aParams;
)";

const char* const kSceneVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vParams;
out vec4 vLightPosition;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The inverse transpose of rotation x scale is rotation / scale: divide by the
    // squared column lengths instead of inverting a matrix per vertex.
    mat3 linear = mat3(model);
    vec3 squared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 normal = normalize(linear * (aNormal / max(squared, vec3(1e-12))));
    vWorldPosition = world.xyz;
    vNormal = normal;
    vColor = aColor;
    vParams = aParams;
    vLightPosition = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec4 vParams;
in vec4 vLightPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform int uShadowMode;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 fragColor;

float shadowVisibility() {
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    // Four bilinear comparisons (each already a 2 x 2 filter) a texel apart: sixteen
    // depth samples, a soft edge about three texels wide.
    vec2 d = uShadowTexel;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), p.z));
    return sum * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 albedo = vColor.rgb;
    float smoothness = vParams.x;
    float emission = vParams.y;
    float facing = max(dot(n, -uLightDirection), 0.0);
    float visible = 1.0;
    if (uShadowMode > 0 && vParams.z > 0.5 && facing > 0.0) visible = shadowVisibility();
    float light = 1.0 - uShadowStrength * (1.0 - visible);
    vec3 sky = uAmbient * (0.8 + 0.2 * n.y);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(toEye - uLightDirection);
    float shininess = mix(4.0, 96.0, smoothness);
    float specular = pow(max(dot(n, halfway), 0.0), shininess) * smoothness * facing;
    vec3 lit = albedo * (sky + uLightColor * facing * light) + uLightColor * specular * light;
    vec3 color = mix(lit, albedo, emission);
    float distanceToEye = length(vWorldPosition - uCameraPosition);
    float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, fog * fog * (1.0 - emission));
    fragColor = vec4(color, 1.0);
}
)";

const char* const kShadowVertex = R"(
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.55))
                           : mix(uSkyHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace engine::desktop::shaders
