/*
 * Compiles a vertex and a fragment shader from source pieces and links them into a program owned
 * by a GlProgram. A failed compile or link deletes the GL objects made so far, puts the GL log
 * into the error text and returns a default GlProgram.
 */
#include "engine/backends/gl_program.h"

#include <vector>

namespace engine::desktop {

namespace {

GLuint compile(GLenum kind, const char* header, const char* prefix, const char* body,
               std::string& error) {
    GLuint shader = glCreateShader(kind);
    // GL joins the pieces in this order. The header leads because GLSL wants the #version line
    // before any other code.
    const char* parts[] = {header, prefix, body};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the ending zero and is 0 when there is no log; a single zero byte
    // then still reads as an empty text.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error =
        std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_ != 0) glDeleteProgram(id_);
        id_ = other.id_;
        // Zero marks the source as owning nothing, so its destructor does not delete the program
        // that has just moved here.
        other.id_ = 0;
    }
    return *this;
}

GlProgram::~GlProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

GlProgram GlProgram::build(const char* header, const char* vertexPrefix, const char* vertexBody,
                           const char* fragmentBody, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, header, vertexPrefix, vertexBody, error);
    if (vs == 0) return {};
    GLuint fs = compile(GL_FRAGMENT_SHADER, header, "", fragmentBody, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return {};
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it once the program that holds
    // it is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return GlProgram(program);
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return {};
}

}  // namespace engine::desktop
