#pragma once
// Shader bodies of the 3D renderer (GLSL 3.30 core / GLSL ES 3.00; the version line
// is added by GlProgram). Attribute locations match GlMesh and the particle sprites.
//
// Lighting is done in linear light (the renderer hands over colours already
// converted from sRGB) and encoded to sRGB at the end of each fragment shader, the
// formulas of engine/render/lighting_model.h.

namespace engine::desktop::shaders {

// The vertex and instance attributes, put in front of the two mesh vertex shaders.
extern const char* const kInstancedAttributes;
// Shared fragment functions: sRGB encoding, the hemisphere ambient, fog and the sky
// colour in a direction; put in front of every fragment shader that lights or fogs.
extern const char* const kLightingCommon;
// A hash and smooth value noise over the plane; put in front of the shaders that
// draw procedural surfaces and clouds.
extern const char* const kValueNoise;
// The procedural surfaces (brick, concrete, wood, glass, roof tiles, grass, asphalt,
// charred), using kValueNoise: put in front of the scene fragment shader.
extern const char* const kSurfacePatterns;
// Lit meshes with the directional light's shadow map, blast flashes, fog towards
// the horizon.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// Depth only, from the light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A full-screen triangle on the far plane: the sky gradient, the sun, its glow and
// clouds.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Particles as soft round camera-facing sprites.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace engine::desktop::shaders
