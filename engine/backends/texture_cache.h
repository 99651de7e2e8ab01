#pragma once
// Pictures for interface images, loaded with stb_image into GL textures and kept by
// name. A name is a resource path (looked up as a .png in the resources folders)
// or a file path. A picture that cannot be loaded is reported once and drawn as a
// plain rectangle.

#include <map>
#include <string>

#include "engine/backends/gl_api.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

struct Texture {
    GLuint id = 0;  // 0: no picture
    int width = 0, height = 0;
};

class TextureCache {
  public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    const Texture& get(Engine& engine, const std::string& name);

  private:
    std::map<std::string, Texture> textures_;
};

}  // namespace engine::desktop
