/*
 * Holds the particles' vertex array and its two buffers, one with the fixed quad and one refilled
 * by upload(). An upload() each frame comes before any number of draw() calls, each of which picks
 * a range of that data. An empty upload() keeps the old contents, and draw() does not check its
 * range against them.
 */
#include "engine/backends/particle_sprites.h"

#include <algorithm>

namespace engine::desktop {

namespace {
const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

ParticleSprites::ParticleSprites() {
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &quad_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &instances_);
    // Divisor 1 steps these once per sprite, not per corner. Their pointers are left to draw(),
    // since they depend on `first`.
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ParticleSprites::~ParticleSprites() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &quad_);
    glDeleteVertexArrays(1, &vao_);
}

void ParticleSprites::upload(const std::vector<SpriteInstance>& sprites) {
    if (sprites.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    std::size_t bytes = sprites.size() * sizeof(SpriteInstance);
    // Grows to twice the need, at least 256 sprites: 300 sprites of 48 bytes need 14400, so 28800
    // are reserved.
    if (bytes > capacity_)
        capacity_ = std::max<std::size_t>(bytes * 2, 256 * sizeof(SpriteInstance));
    // Orphaned every frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ParticleSprites::draw(std::size_t first, int count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const std::size_t base = first * sizeof(SpriteInstance);
    const GLsizei stride = sizeof(SpriteInstance);
    // The start of the range goes into the pointers, which also record the buffer bound now, so
    // instances_ must be bound first.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(SpriteInstance, centre)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(SpriteInstance, color)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(SpriteInstance, sprite)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine::desktop
