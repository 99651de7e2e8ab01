/*
 * Uploads a mesh once into static buffers and then draws many copies of it per call. The
 * constructor records the vertex pointers and index buffer in a vertex array; the per-instance
 * pointers are set again for each draw, since they lead into a buffer the caller supplies.
 */
#include "engine/backends/gl_mesh.h"

namespace engine::desktop {

namespace {
// A 4x4 matrix takes four attribute locations in a row, so the colour follows at 2 + 4 = 6.
constexpr GLuint kModelAttribute = 2;  // 2..5: the four columns
constexpr GLuint kColorAttribute = 6;
constexpr GLuint kParamsAttribute = 7;
constexpr GLuint kSurfaceAttribute = 8;

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

GlMesh::GlMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          byteOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          byteOffset(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &indices_);
    // The index buffer binding is stored in the bound vertex array, so vao_ must be bound here;
    // drawInstanced then has no need to bind indices_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    for (GLuint a = kModelAttribute; a <= kSurfaceAttribute; ++a) {
        glEnableVertexAttribArray(a);
        // Divisor 1 advances these attributes once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::drawInstanced(GLuint instanceBuffer, std::size_t firstInstance, int count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The first instance is reached through the pointer offsets, as OpenGL ES 3.0 has no draw call
    // with a base instance. An InstanceData is 28 floats, 112 bytes: with firstInstance 10 the
    // base is 1120, and matrix column 1 starts at 1120 + 16 = 1136.
    const std::size_t base = firstInstance * sizeof(InstanceData);
    const GLsizei stride = sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
            byteOffset(base + offsetof(InstanceData, model) + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(kParamsAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(InstanceData, params)));
    glVertexAttribPointer(kSurfaceAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(InstanceData, surface)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
}

}  // namespace engine::desktop
