#pragma once
// The OpenGL entry points of the renderer: OpenGL 3.3 core on the desktop, OpenGL
// ES 3.0 (WebGL2) under emscripten. The renderer only uses what both have; shaders
// differ only in the version line kGlslHeader puts in front of them.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
#endif

namespace engine::desktop {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
inline constexpr const char* kImGuiGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
inline constexpr const char* kImGuiGlslVersion = "#version 330 core";
#endif

}  // namespace engine::desktop
