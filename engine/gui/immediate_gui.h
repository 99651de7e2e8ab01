#pragma once
// Immediate-mode GUI: boxes and buttons at pixel rectangles (origin top left), drawn
// during GUI passes. Components draw from Component::onGui(); a later call paints over
// an earlier one. A button returns true in the pass in which it was clicked.
//
// The engine owns one ImmediateGui: HeadlessGui (records what was drawn, reports
// clicks injected through the engine's input) or the Dear ImGui one of the desktop
// back-end.

#include <cstdint>
#include <string_view>

#include "engine/gui/gui_style.h"

namespace engine {

class Input;

class ImmediateGui {
  public:
    virtual ~ImmediateGui() = default;
    virtual void box(const GuiRect& rect, std::string_view text, const GuiStyle& style) = 0;
    virtual bool button(const GuiRect& rect, std::string_view text, const GuiStyle& style) = 0;
    virtual void label(const GuiRect& rect, std::string_view text, const GuiStyle& style) = 0;

    // Called by the engine around each pass; `frame` is the frame count, so that an
    // input event is reported in one pass only.
    virtual void beginPass(const Input& input, std::int64_t frame) = 0;
    virtual void endPass() = 0;
    // True while the pointer is over something drawn in the last pass.
    virtual bool pointerOverGui() const { return false; }
};

}  // namespace engine
