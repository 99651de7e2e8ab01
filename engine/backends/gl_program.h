#pragma once
// A linked OpenGL shader program built from vertex and fragment shader bodies (the
// version line is put in front of them, see gl_api.h). Move-only; deletes the
// program when it goes away (a GL context must be current).

#include <string>

#include "engine/backends/gl_api.h"

namespace engine::desktop {

class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure the program is empty and `error` says why.
    // `header` (glslHeader()) starts both shaders; `vertexPrefix` (may be empty) goes
    // between it and the vertex body.
    static GlProgram build(const char* header, const char* vertexPrefix, const char* vertexBody,
                           const char* fragmentBody, std::string& error);

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void use() const { glUseProgram(id_); }

  private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace engine::desktop
