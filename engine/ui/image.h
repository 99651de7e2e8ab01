#pragma once
// Image: a rectangle filled with `color`, or a picture tinted by it.
//
// `sprite` names the picture: a resource path or file path the renderer loads
// (empty: a plain rectangle of the colour). With `preserveAspect` the picture keeps
// its aspect ratio inside the rectangle.

#include <string>
#include <utility>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
  public:
    std::string sprite;
    bool preserveAspect = false;

    Image() = default;
    explicit Image(Color c, std::string picture = {}) : sprite(std::move(picture)) { color = c; }
};

}  // namespace engine
