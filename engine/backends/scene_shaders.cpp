/*
 * Holds the GLSL source of the scene, shadow, sky and particle passes as pieces to be joined into
 * whole shaders. No piece has a #version line, and several use names that another declares, so the
 * order of joining matters: the attributes come before the scene and shadow vertex code, the noise
 * before the patterns, and the lighting, noise and patterns before the scene fragment code. The
 * sky needs the lighting and the noise, the particle fragment code just the lighting. Colours stay
 * linear through lighting and fog, and encodeColor turns them into screen values at the end.
 */
#include "engine/backends/scene_shaders.h"

namespace engine::desktop::shaders {

// Inputs for kSceneVertex and kShadowVertex; the locations must match the vertex array set up for
// them. aModel0 to aModel3 are the columns of the model matrix, so the translation sits in
// aModel3. aParams holds smoothness, emission, a flag that lets shadows fall on the part when
// above 0.5, and the pattern code plus its variation as a fraction: 3.25 is wood with variation
// 0.25. A fraction of 0.999 or more would tip into the next code, because the fragment shader adds
// 0.001 before it splits the number. aSurface holds the pattern's anchor and the seed.
const char* const kInstancedAttributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aParams;
layout(location = 8) in vec4 aSurface;
)";

// uSunDirection and the direction given to skyColor must have length 1: the disc appears between
// cosines 0.99955 and 0.9997, about 1.7 to 1.4 degrees from the sun, so a small error in length
// would resize or lose it. encodeColor applies the exposure itself and cuts negatives before pow,
// which is undefined for them. Its shoulder adds less than 0.2 to 0.8, so the result stays below
// 1: an exposed 2.0 gives 0.8 + 1.2 / 7 = 0.97. fogAmount returns 0 for an empty or reversed
// range, which switches fog off and avoids dividing by zero; halfway through the range it gives
// 0.5.
const char* const kLightingCommon = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform float uExposure;

// Linear light to the screen: a soft shoulder above 0.8 (highlights roll off instead
// of clipping), then the sRGB curve.
vec3 encodeColor(vec3 linear) {
    vec3 c = max(linear * uExposure, vec3(0.0));
    vec3 over = max(c - 0.8, vec3(0.0));
    c = min(c, vec3(0.8)) + over / (1.0 + over * 5.0);
    vec3 low = c * 12.92;
    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
    return mix(low, high, step(vec3(0.0031308), c));
}

vec3 hemisphereAmbient(float normalY, vec3 sky, vec3 ground) {
    return mix(ground, sky, clamp(normalY * 0.5 + 0.5, 0.0, 1.0));
}

float fogAmount(float distanceToEye, vec2 range) {
    if (!(range.y > range.x)) return 0.0;
    float t = clamp((distanceToEye - range.x) / (range.y - range.x), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The sky seen along a unit direction: the gradient from the horizon up to the
// zenith (down to the ground colour below it), a glow around the sun and, with
// `disc`, the sun itself. Fog uses it without the disc, so that far surfaces fade
// into exactly the sky behind them.
vec3 skyColor(vec3 direction, float disc) {
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.5))
                           : mix(uSkyHorizon, uSkyGround, smoothstep(0.0, 0.25, -up));
    float toSun = max(dot(direction, uSunDirection), 0.0);
    color += uSunColor * (0.22 * pow(toSun, 10.0) + 0.35 * pow(toSun, 180.0));
    color += uSunColor * 6.0 * disc * smoothstep(0.99955, 0.9997, toSun);
    return color;
}
)";

const char* const kValueNoise = R"(
float hash12(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), u.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), u.x), u.y);
}
)";

// Each pattern edits the Surface in place, starting from the part's own albedo, so the caller must
// fill in the fields first; glassPane alone sets glass and charred alone sets glow. uv, edge,
// fromTop and fw are in metres. A feature fades out as a pixel grows from 0.3 to 0.9 of its size.
// Brick then fades to a mix with 0.18 mortar, the share its joints cover: 1 - (0.238 / 0.25) *
// (0.073 / 0.085) is 0.18, so the wall keeps its tone with distance. SURFACE_PATTERNS is tested by
// value, so 0 also picks the plain branch.
const char* const kSurfacePatterns = R"(
struct Surface {
    vec3 albedo;
    float smoothness;
    float occlusion;  // 1: open, less in joints and grooves (ambient only)
    float glass;      // 1: a pane of glass (reflects the sky), 0: opaque
    vec3 glow;        // light of its own (embers in charred cracks)
};

float fbm(vec2 p) {
    return (0.5 * noise(p) + 0.25 * noise(p * 2.03 + 17.1) + 0.125 * noise(p * 4.01 + 5.7)) /
           0.875;
}

// 1 while a feature `size` metres across spans several pixels of `footprint`
// metres, fading to 0 as it shrinks below a pixel: details fade to their average
// colour with distance instead of shimmering.
float detail(float size, float footprint) {
    return 1.0 - smoothstep(0.3, 0.9, footprint / size);
}

// 1 on a joint `halfWidth` metres either side of a line `distanceToLine` away,
// smoothed over a pixel.
float joint(float distanceToLine, float halfWidth, float footprint) {
    return 1.0 - smoothstep(halfWidth - footprint * 0.5, halfWidth + footprint * 0.5,
                            distanceToLine);
}

// Metres to the nearest cell border of a grid of `size` cells; the cell index.
vec2 toCellEdge(vec2 uv, vec2 size, out vec2 cell) {
    vec2 q = uv / size;
    cell = floor(q);
    vec2 f = fract(q);
    return min(f, 1.0 - f) * size;
}

void brick(inout Surface s, vec2 uv, float variation, float seed, float fw) {
    const vec2 size = vec2(0.25, 0.085);
    float row = floor(uv.y / size.y);
    vec2 shifted = uv + vec2(mod(row, 2.0) * 0.5 * size.x, 0.0);
    vec2 cell;
    vec2 edge = toCellEdge(shifted, size, cell);
    float mortar = joint(min(edge.x, edge.y), 0.006, fw);
    float h = hash12(cell + 0.37);
    float h2 = hash12(cell.yx + 11.3);
    vec3 tone = mix(vec3(1.0), vec3(1.12, 0.92, 0.85), h2);
    vec3 brickColor = s.albedo * (1.0 + (h - 0.5) * 2.0 * variation) *
                      mix(vec3(1.0), tone, min(variation * 3.0, 1.0));
    if (h2 > 0.93) brickColor *= 0.62;  // the odd over-fired brick
    brickColor *= 1.0 + (noise(uv * 40.0) - 0.5) * 0.35 * detail(0.025, fw);
    // Soiling that runs down the wall in broad streaks.
    brickColor *= 0.9 + 0.2 * noise(vec2(uv.x * 1.3, uv.y * 0.15));
    vec3 mortarColor = vec3(0.36, 0.34, 0.31) * (0.9 + 0.2 * noise(uv * 23.0));
    float fade = detail(size.y, fw);
    vec3 near = mix(brickColor, mortarColor, mortar);
    vec3 far = mix(s.albedo * (0.95 + 0.1 * noise(vec2(uv.x * 1.3, uv.y * 0.15))), mortarColor,
                   0.18);
    s.albedo = mix(far, near, fade);
    s.occlusion *= 1.0 - 0.4 * mortar * fade;
    s.smoothness *= 1.0 - 0.5 * mortar;
}

void concrete(inout Surface s, vec2 uv, float variation, float seed, float fw) {
    vec3 c = s.albedo * (1.0 + (seed - 0.5) * variation);
    c *= 0.86 + 0.28 * fbm(uv * 0.6 + seed * 13.0);
    c *= 1.0 + (noise(uv * 8.0) - 0.5) * 0.18 * detail(0.12, fw);
    c *= 1.0 + (noise(uv * 55.0) - 0.5) * 0.22 * detail(0.02, fw);
    // Formwork panel joints and their tie holes.
    const vec2 panel = vec2(1.2, 0.6);
    vec2 cell;
    vec2 edge = toCellEdge(uv, panel, cell);
    float seam = joint(min(edge.x, edge.y), 0.005, fw) * detail(0.04, fw);
    vec2 hole = abs(fract(uv / panel) - vec2(0.5)) * panel;
    float tie = (1.0 - smoothstep(0.012, 0.018 + fw, length(hole - vec2(0.3, 0.15)))) *
                detail(0.03, fw);
    c *= 1.0 - 0.3 * seam - 0.5 * tie;
    // Rain streaks.
    c *= 0.93 + 0.14 * noise(vec2(uv.x * 5.0, uv.y * 0.25));
    s.albedo = c;
    s.occlusion *= 1.0 - 0.3 * seam;
}

void wood(inout Surface s, vec2 uv, float variation, float seed, float fw) {
    const float board = 0.16, boardLength = 2.4;
    float v = uv.y / board;
    float row = floor(v);
    float fy = fract(v);
    float offset = hash12(vec2(row, 3.7));
    float along = uv.x / boardLength + offset;
    float piece = floor(along);
    float fx = fract(along);
    float h = hash12(vec2(row, piece) + 0.5);
    vec3 c = s.albedo * (1.0 + (h - 0.5) * 2.0 * variation + (seed - 0.5) * variation * 0.6);
    float grain = sin(uv.y * 160.0 + noise(vec2(uv.x * 0.9, uv.y * 9.0) + h * 7.0) * 9.0 + h * 40.0);
    c *= 1.0 + 0.1 * grain * detail(0.015, fw);
    c *= 0.88 + 0.24 * noise(vec2(uv.x * 2.5, uv.y * 30.0 + h * 9.0)) * detail(0.04, fw);
    float knot = 1.0 - smoothstep(0.015, 0.03, length(vec2((fx - 0.37 - h * 0.3) * boardLength, (fy - 0.5) * board * 2.5)));
    c *= 1.0 - 0.45 * knot * step(0.6, h) * detail(0.03, fw);
    float gap = max(joint(min(fy, 1.0 - fy) * board, 0.004, fw),
                    joint(min(fx, 1.0 - fx) * boardLength, 0.003, fw));
    float fade = detail(board * 0.5, fw);
    // Lap siding: each board's lower edge stands out, its top sits in the shade.
    c *= mix(1.0, mix(0.82, 1.06, fy), fade);
    s.albedo = mix(c, c * 0.3, gap * fade);
    s.occlusion *= 1.0 - 0.5 * gap * fade;
}

void glassPane(inout Surface s, vec2 edge, float fromTop, float seed, float fw) {
    // A frame round each pane (the part's border), the rest glass; the albedo
    // becomes what is seen through it: a dark room, or a blind pulled part way down.
    float border = min(edge.x, edge.y);
    float frame = 1.0 - smoothstep(0.065 - fw, 0.065 + fw, border);
    float reveal = 1.0 - smoothstep(0.0, 0.05 + fw, border - 0.065);
    float blind = step(0.6, seed) * (1.0 - smoothstep(0.3 - fw, 0.3 + fw, fromTop));
    vec3 room = s.albedo * 0.35;
    vec3 through = mix(room, vec3(0.42, 0.38, 0.3), blind);
    s.glass = 1.0 - frame;
    s.albedo = mix(through * (1.0 - 0.5 * reveal), vec3(0.62, 0.62, 0.60), frame);
    s.smoothness = mix(s.smoothness, 0.3, frame);
}

void roofTiles(inout Surface s, vec2 uv, float variation, float seed, float fw) {
    const vec2 size = vec2(0.28, 0.2);
    float v = uv.y / size.y;
    float row = floor(v);
    float fv = fract(v);
    float u = uv.x / size.x + mod(row, 2.0) * 0.5;
    float cell = floor(u);
    float fu = fract(u);
    float h = hash12(vec2(cell, row) + 1.3);
    vec3 c = s.albedo * (1.0 + (h - 0.5) * 2.0 * variation + (seed - 0.5) * variation * 0.4);
    c *= 1.0 + (noise(uv * 30.0) - 0.5) * 0.25 * detail(0.03, fw);
    float fade = detail(size.y * 0.5, fw);
    // Each tile laps over the one below: dark under its lower edge, curved across.
    float shade = mix(0.5, 1.08, smoothstep(0.0, 0.3, fv)) * (0.86 + 0.18 * sin(fu * 3.14159));
    float gap = joint(min(fu, 1.0 - fu) * size.x, 0.004, fw);
    c *= mix(1.0, shade, fade);
    s.albedo = mix(c, c * 0.35, gap * fade);
    s.occlusion *= mix(1.0, 0.6 + 0.4 * smoothstep(0.0, 0.25, fv), fade);
}

void grass(inout Surface s, vec2 uv, float variation, float fw) {
    vec3 c = s.albedo * (0.9 + 0.2 * noise(uv * 0.05 + 3.0));
    float dry = smoothstep(0.5, 0.85, noise(uv * 0.12 + 7.0));
    c = mix(c, c * vec3(1.22, 1.08, 0.7), dry * (0.25 + variation));
    c *= 1.0 + (noise(uv * 3.0) - 0.5) * 0.12;
    c *= 1.0 + (noise(uv * 19.0) - 0.5) * 0.4 * detail(0.05, fw);
    c *= 1.0 + (noise(uv * 70.0) - 0.5) * 0.4 * detail(0.014, fw);
    s.albedo = c;
}

void asphalt(inout Surface s, vec2 uv, float variation, float fw) {
    vec3 c = s.albedo * (0.88 + 0.24 * noise(uv * 0.4));
    float grainFade = detail(0.02, fw);
    float stone = smoothstep(0.7, 0.8, noise(uv * 55.0));
    float pit = smoothstep(0.3, 0.2, noise(uv * 70.0 + 3.1));
    c *= 1.0 + (stone * 0.9 - pit * 0.4 + (noise(uv * 140.0) - 0.5) * 0.3) * grainFade;
    c *= 1.0 + (noise(uv * 9.0) - 0.5) * (0.2 + variation) * detail(0.1, fw);
    s.albedo = c;
}

// The borders of a jittered grid of cells (the cracks of charred wood): x is about
// the distance to the nearest border in cell units, y the nearest cell's random value.
vec2 cellBorder(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    float d1 = 8.0, d2 = 8.0, id = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 g = vec2(float(x), float(y));
            vec2 o = vec2(hash12(i + g), hash12(i + g + 19.19)) * 0.8 + 0.1;
            vec2 r = g + o - f;
            float d = dot(r, r);
            if (d < d1) {
                d2 = d1;
                d1 = d;
                id = hash12(i + g + 7.7);
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    return vec2((sqrt(d2) - sqrt(d1)) * 0.5, id);
}

void charred(inout Surface s, vec2 uv, float seed, float fw) {
    // Char: small blocks of black with a satin sheen split by deep cracks (longer
    // along the part than across it), dusted with grey ash in patches and a hint of
    // brown scorch where the fire did not take hold.
    const vec2 scale = vec2(9.0, 16.0);
    float fade = detail(0.045, fw);
    vec2 cells = cellBorder(uv * scale + seed * 31.0);
    float width = 0.025 + 0.06 * noise(uv * 3.0 + seed * 9.0);
    float crack = (1.0 - smoothstep(width, width + 0.05 + fw * scale.y, cells.x)) * fade;
    float n = fbm(uv * 1.3 + seed * 17.0);
    // A few cracks still smoulder.
    float embers = smoothstep(0.7, 0.9, noise(uv * 2.2 + seed * 13.0));
    s.glow = vec3(1.0, 0.25, 0.03) * 0.06 * embers * crack * crack;
    vec3 coal = s.albedo * (0.8 + 0.5 * cells.y * fade) * (0.85 + 0.3 * smoothstep(0.0, 0.3, cells.x));
    vec3 ash = vec3(0.1, 0.098, 0.095) * (0.8 + 0.4 * noise(uv * 30.0));
    vec3 scorch = vec3(0.05, 0.025, 0.01);
    vec3 c = mix(coal, scorch, smoothstep(0.35, 0.2, n) * 0.5);
    float ashy = smoothstep(0.58, 0.8, n) * (0.6 + 0.4 * noise(uv * 8.0));
    c = mix(c, ash, ashy * 0.7);
    c *= 1.0 - 0.85 * crack;
    s.albedo = c;
    s.smoothness = mix(0.45, 0.05, max(crack, ashy));
    s.occlusion *= 1.0 - 0.5 * crack;
}

// Pattern codes as in MaterialPattern. Built without SURFACE_PATTERNS, every part is
// drawn plain (with its per-part variation): the cheap picture for slow renderers.
void applyPattern(inout Surface s, int pattern, vec2 uv, vec2 edge, float fromTop,
                  float variation, float seed, float fw) {
#if SURFACE_PATTERNS
    if (pattern == 1) brick(s, uv, variation, seed, fw);
    else if (pattern == 2) concrete(s, uv, variation, seed, fw);
    else if (pattern == 3) wood(s, uv, variation, seed, fw);
    else if (pattern == 4) glassPane(s, edge, fromTop, seed, fw);
    else if (pattern == 5) roofTiles(s, uv, variation, seed, fw);
    else if (pattern == 6) grass(s, uv, variation, fw);
    else if (pattern == 7) asphalt(s, uv, variation, fw);
    else if (pattern == 8) charred(s, uv, seed, fw);
    else s.albedo *= 1.0 + (seed - 0.5) * 2.0 * variation;
#else
    s.albedo *= 1.0 + (seed - 0.5) * 2.0 * variation;
#endif
}
)";

// The mesh must span -0.5 to 0.5 on each axis for vHalfSize - abs(vLocal) to be the distance to
// the part's border: on a part 4 m wide, x = 0.5 gives 2 - 2 = 0. The normal shortcut holds for
// rotation and scale but not for shear. With scale 2 along x, a normal (0.71, 0.71, 0) becomes
// (0.35, 0.71, 0) and then (0.45, 0.89, 0). The 1e-12 avoids a division by zero on an axis scaled
// to nothing. uNormalOffset moves just the point looked up in the shadow map, which keeps a
// surface from shadowing itself.
const char* const kSceneVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vParams;
out vec4 vLightPosition;
out vec3 vPatternPosition;
out vec3 vObjectNormal;
out vec3 vLocal;
out vec3 vHalfSize;
out float vSeed;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The inverse transpose of rotation x scale is rotation / scale: divide by the
    // squared column lengths instead of inverting a matrix per vertex.
    mat3 linear = mat3(model);
    vec3 squared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 normal = normalize(linear * (aNormal / max(squared, vec3(1e-12))));
    vec3 scale = sqrt(squared);
    vWorldPosition = world.xyz;
    vNormal = normal;
    vColor = aColor;
    vParams = aParams;
    // The pattern is laid out in metres along the part's own axes from its anchor.
    vLocal = aPosition * scale;
    vPatternPosition = aSurface.xyz + vLocal;
    vHalfSize = 0.5 * scale;
    vObjectNormal = aNormal;
    vSeed = aSurface.w;
    vLightPosition = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// applyPattern runs before the lighting because it changes albedo, smoothness, occlusion and
// glass. Horizontal faces pass fromTop = 1.0, beyond the 0.3 m of a blind, so they show none.
// uLightDirection points away from the light, the opposite of uSunDirection. Points outside the
// shadow map count as lit. uFlashCount must not exceed 4, the size of the arrays. A flash of range
// 10 seen from 5 m has reach 1 - 0.0625 = 0.94 and gives 0.88 / 4.75 = 0.19 of its colour to a
// surface that faces it. Emission 1 shows the plain albedo, without light or fog.
const char* const kSceneFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec4 vParams;
in vec4 vLightPosition;
in vec3 vPatternPosition;
in vec3 vObjectNormal;
in vec3 vLocal;
in vec3 vHalfSize;
in float vSeed;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uShadowStrength;
uniform int uShadowMode;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
uniform int uFlashCount;
uniform vec4 uFlashPosition[4];  // xyz, range
uniform vec3 uFlashColor[4];     // colour x intensity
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

    // The surface pattern, projected along the part's own axis its face looks down.
    vec3 an = abs(vObjectNormal);
    vec3 edges = vHalfSize - abs(vLocal);
    vec2 uv;
    vec2 edge;
    if (an.y >= an.x && an.y >= an.z) {
        uv = vPatternPosition.xz;
        edge = edges.xz;
    } else if (an.x >= an.z) {
        uv = vPatternPosition.zy;
        edge = edges.zy;
    } else {
        uv = vPatternPosition.xy;
        edge = edges.xy;
    }
    vec2 footprint2 = fwidth(uv);
    float fw = max(max(footprint2.x, footprint2.y), 1e-5);
    Surface s;
    s.albedo = vColor.rgb;
    s.smoothness = vParams.x;
    s.occlusion = 1.0;
    s.glass = 0.0;
    s.glow = vec3(0.0);
    int pattern = int(vParams.w + 0.001);
    float fromTop = an.y >= an.x && an.y >= an.z ? 1.0 : vHalfSize.y - vLocal.y;
    applyPattern(s, pattern, uv, edge, fromTop, fract(vParams.w + 0.001), vSeed, fw);

    float emission = vParams.y;
    float facing = max(dot(n, -uLightDirection), 0.0);
    float visible = 1.0;
    if (uShadowMode > 0 && vParams.z > 0.5 && facing > 0.0) visible = shadowVisibility();
    float light = 1.0 - uShadowStrength * (1.0 - visible);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 ambient = hemisphereAmbient(n.y, uSkyAmbient, uGroundAmbient) * s.occlusion;
    vec3 diffuse = uLightColor * facing * light;
    for (int i = 0; i < uFlashCount; ++i) {
        vec3 d = uFlashPosition[i].xyz - vWorldPosition;
        float dist = length(d);
        float reach = clamp(1.0 - pow(dist / uFlashPosition[i].w, 4.0), 0.0, 1.0);
        diffuse += uFlashColor[i] * max(dot(n, d / max(dist, 1e-3)), 0.0) * reach * reach /
                   (1.0 + dist * dist * 0.15);
    }
    vec3 halfway = normalize(toEye - uLightDirection);
    float shininess = mix(4.0, 200.0, s.smoothness * s.smoothness);
    float cosView = max(dot(n, toEye), 0.0);
    float fresnel = pow(1.0 - cosView, 5.0);
    float specular = pow(max(dot(n, halfway), 0.0), shininess) * (shininess + 8.0) / 40.0 *
                     mix(0.04, 1.0, fresnel) * s.smoothness * facing * light;
    vec3 lit = s.albedo * (ambient + diffuse) + uLightColor * specular;
    if (s.glass > 0.0) {
        // Glass: the sky (or the ground, below the horizon) mirrored, more at a
        // glancing angle, over what is behind it, and a sharp glint of the sun. No
        // pane is quite flat, so each mirrors the horizon a little higher or lower.
        vec3 r = reflect(-toEye, n);
        r.y += (vSeed - 0.5) * 0.12;
        r = normalize(r);
        vec3 mirrored = r.y >= 0.0 ? skyColor(r, 0.0)
                                   : mix(uSkyHorizon * 0.7, uGroundAmbient * 0.6,
                                         smoothstep(0.0, 0.12, -r.y));
        float reflectance = 0.22 + 0.78 * pow(1.0 - cosView, 4.0);
        vec3 inside = s.albedo * (ambient + diffuse * 0.25);
        float glint = pow(max(dot(n, halfway), 0.0), 900.0) * 6.0 * light;
        vec3 pane = mix(inside, mirrored * (0.6 + 0.4 * light), reflectance) + uLightColor * glint;
        lit = mix(lit, pane, s.glass);
    }
    vec3 color = mix(lit, s.albedo, emission) + s.glow;
    vec3 toFragment = vWorldPosition - uCameraPosition;
    float distanceToEye = length(toFragment);
    float fog = fogAmount(distanceToEye, uFogRange) * (1.0 - emission);
    color = mix(color, skyColor(toFragment / max(distanceToEye, 1e-4), 0.0), fog);
    fragColor = vec4(encodeColor(color), 1.0);
}
)";

// Draws the parts as seen from the light and uses the inputs of kInstancedAttributes, which must
// stand before it. The model matrix is put together just as in kSceneVertex: a change to how one
// of them places a vertex must be made in the other too, or shadows come away from the parts that
// cast them. uLightViewProjection must also be the same in both passes, since the scene compares
// its own depth under that matrix with the depth stored here. The normal offset is left out on
// purpose: the stored depth is that of the real surface, and the lookup is what moves.
const char* const kShadowVertex = R"(
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Empty because the shadow pass needs nothing but depth, which the pipeline takes from gl_Position
// without help. No colour is declared, so the target needs no colour attachment. Nothing is
// discarded either: a part drawn in this pass casts the shadow of its full shape, whatever its
// pattern or colour, and a pane of glass blocks as much light as a wall. Cut-out shapes would need
// a discard here, and inputs that kShadowVertex does not pass on.
const char* const kShadowFragment = R"(
void main() {}
)";

// Needs no vertex buffer: a draw of three vertices builds one triangle from gl_VertexID. Ids 0, 1
// and 2 give (-1, -1), (3, -1) and (-1, 3), which covers the whole square from -1 to 1, and what
// sticks out is clipped. One large triangle also avoids the diagonal seam of two. With z equal to
// w the depth is exactly 1.0, the usual clear value, so the depth test must let equal values pass;
// a strict less-than would reject the sky wherever the buffer is still clear. As w is 1, vNdc
// reaches the fragment shader as the pixel's plain screen position.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    // On the far plane: drawn after the scene, only where nothing else is.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray through a pixel is the difference between its points on the near and far planes, so the
// camera's position is not needed; each point must be divided by its own w first. This is where
// skyColor gets disc 1.0, as fog and mirrors leave the sun out. The 0.08 keeps the cloud
// coordinates finite at the horizon, where they reach 1.6 / 0.08 = 20. Clouds are absent up to
// direction.y = 0.02 and have full cover from 0.25. The noise weights add up to 1, so n stays
// within 0 to 1 and the thresholds keep their meaning.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
layout(location = 0) out vec4 fragColor;

void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 color = skyColor(direction, 1.0);
    if (direction.y > 0.0) {
        // Fair-weather clouds on a high layer, thinning out towards the horizon so
        // that it meets the fog.
        vec2 p = direction.xz / (direction.y + 0.08) * 1.6;
        float n = 0.55 * noise(p) + 0.3 * noise(p * 2.3 + 7.1) + 0.15 * noise(p * 5.1 + 3.3);
        float cover = smoothstep(0.52, 0.78, n) * smoothstep(0.02, 0.25, direction.y);
        vec3 lit = mix(uSkyHorizon * 1.05, vec3(1.0) * (0.75 + 0.25 * uSunColor), 0.7);
        vec3 cloud = mix(lit * 0.78, lit, smoothstep(0.55, 0.9, n));
        color = mix(color, cloud, cover * 0.85);
    }
    fragColor = vec4(encodeColor(color), 1.0);
}
)";

// Builds each quad from its centre along the camera's right and up vectors, which must be of
// length 1 and at right angles, or the sprites stretch. The corner is turned before it is placed,
// but vCorner is passed on unturned, so the lumpy edge turns with the sprite. vNearFade multiplies
// a fade relative to the radius by one in plain metres: for a puff 4 m across with the camera 1 m
// from its centre, 0.07 * 0.9 leaves 0.06. The 0.05 guards against a diameter of zero. These
// inputs reuse locations 0 to 3, so kInstancedAttributes does not belong in front.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;     // -1..1
layout(location = 1) in vec4 aCentre;     // xyz, diameter
layout(location = 2) in vec4 aColor;      // linear colour, alpha
layout(location = 3) in vec4 aSprite;     // rotation, look (0 smoke, 1 glow, 2 flame), seed
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vCentre;
out float vLook;
out float vSeed;
out vec3 vWorld;
out float vNearFade;
uniform vec3 uCameraPosition;
void main() {
    float c = cos(aSprite.x), s = sin(aSprite.x);
    // A puff the camera is in (or nearly) thins out instead of filling the picture.
    float toCamera = length(aCentre.xyz - uCameraPosition);
    vNearFade = smoothstep(0.35, 1.3, toCamera / max(0.5 * aCentre.w, 0.05)) *
                smoothstep(0.2, 1.2, toCamera);
    vec2 corner = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y);
    vec3 world = aCentre.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * (0.5 * aCentre.w);
    vCorner = aCorner;
    vColor = aColor;
    vCentre = aCentre.xyz;
    vLook = aSprite.y;
    vSeed = aSprite.z;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vCentre;
in float vLook;
in float vSeed;
in vec3 vWorld;
in float vNearFade;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec2 uFogRange;
uniform int uFlashCount;
uniform vec4 uFlashPosition[4];
uniform vec3 uFlashColor[4];
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r >= 1.0) discard;
    // A lumpy edge, different for every puff (gentle, so small specks do not turn
    // into stars).
    float angle = atan(vCorner.y, vCorner.x);
    float lumps = 0.85 + 0.09 * sin(angle * 3.0 + vSeed * 6.0) + 0.04 * sin(angle * 5.0 - vSeed * 11.0);
    float body = clamp(1.0 - r / lumps, 0.0, 1.0);
    vec3 toCamera = normalize(uCameraPosition - vCentre);
    if (vLook > 1.5) {
        // Flame: a ball that glows from a white-hot core through orange to a sooty red
        // rim (the heat falls off like the depth of a sphere), with licks of flame
        // swirling through it, different for every puff. The blend is premultiplied:
        // the flame covers by `cover` and adds the rest of its light.
        float depth = sqrt(max(1.0 - r * r, 0.0));
        vec2 q = vCorner * 3.0 + vec2(vSeed * 7.0, vSeed * 3.0);
        float licks = sin(q.x * 2.1 + sin(q.y * 1.7)) * sin(q.y * 2.3 + sin(q.x * 1.3));
        float heat = clamp(pow(depth, 0.6) * (0.9 + 0.25 * licks) * (0.45 + 0.55 * vColor.a), 0.0, 1.0);
        vec3 flame = mix(vec3(0.22, 0.035, 0.01), vec3(1.0, 0.34, 0.05), smoothstep(0.05, 0.4, heat));
        flame = mix(flame, vec3(1.6, 0.8, 0.25), smoothstep(0.45, 0.85, heat));
        flame *= vColor.rgb;
        float edge = clamp(1.0 - r / (lumps + 0.12 * licks), 0.0, 1.0);
        float cover = smoothstep(0.0, 0.3, edge) * vColor.a * vNearFade;
        if (cover < 0.004) discard;
        fragColor = vec4(encodeColor(flame) * cover, cover * 0.85);
        return;
    }
    if (vLook > 0.5) {
        // Glowing: a round hot core fading out (sparks are dots, not puffs).
        float core = 1.0 - r;
        float glow = core * core * (0.6 + 0.4 * core);
        vec3 color = vColor.rgb * vColor.a * glow * vNearFade;
        fragColor = vec4(encodeColor(color), 1.0);
        return;
    }
    // Smoke and dust: lit like a soft ball (the normal bulges towards the camera),
    // thinning gradually towards a soft edge.
    float alpha = vColor.a * smoothstep(0.0, 1.0, body) * vNearFade;
    if (alpha < 0.004) discard;
    vec3 n = normalize(uCameraRight * vCorner.x + uCameraUp * vCorner.y +
                       toCamera * sqrt(max(1.0 - r * r, 0.0)));
    vec3 light = hemisphereAmbient(n.y, uSkyAmbient, uGroundAmbient) +
                 uLightColor * (0.35 + 0.65 * max(dot(n, -uLightDirection), 0.0)) * 0.8;
    for (int i = 0; i < uFlashCount; ++i) {
        vec3 d = uFlashPosition[i].xyz - vWorld;
        float dist = length(d);
        float reach = clamp(1.0 - dist / uFlashPosition[i].w, 0.0, 1.0);
        light += uFlashColor[i] * reach * reach * 0.5;
    }
    vec3 color = vColor.rgb * light;
    vec3 toFragment = vWorld - uCameraPosition;
    float distanceToEye = length(toFragment);
    color = mix(color, skyColor(toFragment / max(distanceToEye, 1e-4), 0.0),
                fogAmount(distanceToEye, uFogRange));
    fragColor = vec4(encodeColor(color) * alpha, alpha);
}
)";

}  // namespace engine::desktop::shaders
