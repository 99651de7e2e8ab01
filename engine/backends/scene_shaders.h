#pragma once
// Shader bodies of the 3D renderer (GLSL 3.30 core / GLSL ES 3.00; the version line
// is added by GlProgram). Attribute locations match GlMesh.

namespace engine::desktop::shaders {

// The vertex and instance attributes, put in front of the two mesh vertex shaders.
extern const char* const kInstancedAttributes;
// Lit meshes with the directional light's shadow map, fog towards the horizon.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// Depth only, from the light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A full-screen triangle with the sky gradient.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::desktop::shaders
