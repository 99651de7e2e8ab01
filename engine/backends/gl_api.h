#pragma once
// The OpenGL entry points of the renderer: OpenGL 3.3 core on the desktop, OpenGL
// ES 3.0 (WebGL2) under emscripten. The renderer only uses what both have; shaders
// differ only in the version line glslHeader() puts in front of them. A desktop
// build can also run on an OpenGL ES 3.0 context (DesktopOptions::openGlEs), which
// is how the desktop tests check that nothing beyond ES 3.0 is used.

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
inline constexpr bool kAlwaysOpenGlEs = true;
#else
inline constexpr bool kAlwaysOpenGlEs = false;
#endif

// The lines in front of every shader for a context of that kind.
inline const char* glslHeader(bool openGlEs) {
    return openGlEs || kAlwaysOpenGlEs
               ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
               : "#version 330 core\n";
}
// The version line Dear ImGui's OpenGL3 renderer is given.
inline const char* imguiGlslVersion(bool openGlEs) {
    return openGlEs || kAlwaysOpenGlEs ? "#version 300 es" : "#version 330 core";
}

}  // namespace engine::desktop
