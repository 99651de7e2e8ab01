#pragma once
// The immediate-mode GUI of headless runs and tests: it lays nothing out on a screen
// but records every box, label and button of the last pass, and reports a click to
// the first button under the pointer when the left mouse button went up this frame
// (one click per frame, in the first pass of that frame).
//
// A gamepad drives the buttons too, so a pad player is never stuck in a pop-up: the
// d-pad moves a focus through the buttons of the last pass in drawing order (down and
// right to the next, up and left to the previous, wrapping) and A clicks the focused
// one. Once the pad has been used the focused button is marked `focused` (drawn as
// hovered).

#include <string>
#include <vector>

#include "engine/gui/immediate_gui.h"

namespace engine {

struct GuiItem {
    enum class Kind { Box, Label, Button };
    Kind kind = Kind::Box;
    GuiRect rect;
    std::string text;
    GuiStyle style;
    bool clicked = false;
    bool focused = false;  // the gamepad's focus is on this button
};

class HeadlessGui : public ImmediateGui {
  public:
    void box(const GuiRect& rect, std::string_view text, const GuiStyle& style) override;
    bool button(const GuiRect& rect, std::string_view text, const GuiStyle& style) override;
    void label(const GuiRect& rect, std::string_view text, const GuiStyle& style) override;
    void beginPass(const Input& input, std::int64_t frame) override;
    void endPass() override;
    bool pointerOverGui() const override;

    // What the last finished pass drew, in drawing order.
    const std::vector<GuiItem>& lastPass() const { return last_; }
    // The items of the last pass whose text is `text`.
    std::vector<GuiItem> find(std::string_view text) const;

  private:
    std::vector<GuiItem> current_;
    std::vector<GuiItem> last_;
    Vec2 pointer_{0};
    bool clickPending_ = false;
    std::int64_t lastClickFrame_ = -1;
    // Gamepad focus: the index among the pass's buttons.
    int focus_ = 0;
    int buttonsDrawn_ = 0;
    bool padClickPending_ = false;
    bool showFocus_ = false;
    std::int64_t lastPadFrame_ = -1;
};

}  // namespace engine
