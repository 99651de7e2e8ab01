#pragma once
// Draws the retained interface (engine/ui) over the 3D view: every graphic of
// UiSystem::drawList() in drawing order into the ImGui layer's background list, so
// the immediate-mode GUI lands on top. Images are rectangles of their colour or
// pictures tinted by it; texts use DejaVu Sans (or their own font) at
// fontSize x the canvas scale, aligned and wrapped inside their rectangles.

#include "engine/backends/texture_cache.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

class ImGuiLayer;

class UiPainter {
  public:
    // Returns the number of graphics drawn.
    int paint(Engine& engine, ImGuiLayer& layer);

  private:
    TextureCache textures_;
};

}  // namespace engine::desktop
