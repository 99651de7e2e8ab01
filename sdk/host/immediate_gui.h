#pragma once
// Host: the immediate-mode GUI the overlay draws with during a GUI pass, and the
// screen's size in pixels. Rectangles are in pixels from the top left corner;
// styles (font file, size, padding, colours, alignment) are foundation::GuiStyle.
//
//   gui.Box(rect, "", shadowStyle);
//   if (gui.Button(rect, "Close", redStyle)) Close();
//
// Draw calls are valid only inside IFrameEventsSink::OnGuiPass. A later call paints
// over an earlier one. Button is true on the pass in which it was clicked.

#include <string_view>

#include "foundation/gui_style.h"

namespace vendrik::QuorviGames::Host {

using foundation::Color;
using foundation::GuiRect;
using foundation::GuiStyle;
using foundation::GuiStyleState;
using foundation::RectOffset;
using foundation::TextAnchor;

class IImmediateGui {
  public:
    virtual ~IImmediateGui() = default;
    virtual void Box(const GuiRect& rect, std::string_view text, const GuiStyle& style) = 0;
    virtual bool Button(const GuiRect& rect, std::string_view text, const GuiStyle& style) = 0;
    virtual void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};

}  // namespace vendrik::QuorviGames::Host
