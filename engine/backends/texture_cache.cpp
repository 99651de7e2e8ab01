/*
 * Loads pictures from disk into GL textures on first request and answers later requests from a
 * map. Failures are stored as well, as entries with id 0, so get always returns a usable
 * reference. Loading and destruction both need a current GL context.
 */
#include "engine/backends/texture_cache.h"

#include <stb_image.h>

#include <filesystem>
#include <optional>

#include "engine/scene/engine.h"

namespace engine::desktop {

namespace {

// Resource folders win over the plain file path, and within them the name with .png is tried
// before the name as given.
std::optional<std::filesystem::path> locate(Engine& engine, const std::string& name) {
    if (Resources::isSafeResourcePath(name)) {
        if (auto found = engine.resources().locate(name, ".png")) return found;
        if (auto found = engine.resources().locate(name, "")) return found;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) return std::filesystem::path(name);
    return std::nullopt;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, t] : textures_) {
        if (t.id != 0) glDeleteTextures(1, &t.id);
    }
}

const Texture& TextureCache::get(Engine& engine, const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // The entry is made before loading, so a failed name is neither searched for nor logged again.
    // References to map elements stay valid as others are added.
    Texture& t = textures_[name];
    auto file = locate(engine, name);
    if (!file) {
        engine.log().warning("Interface picture not found: " + name);
        return t;
    }
    int channels = 0;
    // The 4 forces RGBA output whatever the file holds, matching the upload below.
    unsigned char* pixels = stbi_load(file->string().c_str(), &t.width, &t.height, &channels, 4);
    if (pixels == nullptr) {
        engine.log().warning("Cannot read the interface picture " + file->string() + ": " +
                             (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        // Clears any size the failed load may have written.
        t = Texture{};
        return t;
    }
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    // GL's default minifying filter expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
    return t;
}

}  // namespace engine::desktop
