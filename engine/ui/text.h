#pragma once
// Text: a label drawn inside its rectangle.
//
// `fontSize` is in reference pixels (the renderer multiplies it by the element's
// scale, see UiDrawItem). `font` is a font file path; empty: the default font
// (DejaVu Sans, Latin and Cyrillic). With `wordWrap` long lines break at the
// rectangle's width; without it they run past it.

#include <string>
#include <utility>

#include "engine/gui/gui_style.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string font;
    bool wordWrap = true;

    Text() { color = kDefaultColor; }
    explicit Text(std::string content, int size = 14, TextAnchor align = TextAnchor::UpperLeft)
        : text(std::move(content)), fontSize(size), alignment(align) {
        color = kDefaultColor;
    }

    static constexpr Color kDefaultColor{0.196f, 0.196f, 0.196f, 1};
};

}  // namespace engine
