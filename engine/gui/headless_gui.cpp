/*
 * Records GUI calls in two lists: current_ fills during a pass, and endPass() moves it to last_,
 * which the queries read. Drawing therefore belongs between beginPass() and endPass(), and a query
 * made during a pass sees the pass before it.
 */
#include "engine/gui/headless_gui.h"

#include "engine/input/input.h"

namespace engine {

void HeadlessGui::beginPass(const Input& input, std::int64_t frame) {
    current_.clear();
    pointer_ = input.mousePosition();
    clickPending_ = input.getMouseButtonUp(MouseButton::Left) && frame != lastClickFrame_;
    // The frame is marked as used even if no button takes the click, so a second pass of that
    // frame reports none.
    if (clickPending_) lastClickFrame_ = frame;
}

void HeadlessGui::endPass() {
    last_ = std::move(current_);
    current_.clear();
}

void HeadlessGui::box(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    current_.push_back({GuiItem::Kind::Box, rect, std::string(text), style, false});
}

void HeadlessGui::label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    current_.push_back({GuiItem::Kind::Label, rect, std::string(text), style, false});
}

bool HeadlessGui::button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    bool clicked = clickPending_ && rect.contains(pointer_);
    if (clicked) clickPending_ = false;  // the first button under the pointer takes it
    current_.push_back({GuiItem::Kind::Button, rect, std::string(text), style, clicked});
    return clicked;
}

bool HeadlessGui::pointerOverGui() const {
    // Boxes and labels count as well as buttons, tested against the pointer read at the latest
    // beginPass().
    for (const auto& item : last_) {
        if (item.rect.contains(pointer_)) return true;
    }
    return false;
}

std::vector<GuiItem> HeadlessGui::find(std::string_view text) const {
    std::vector<GuiItem> found;
    for (const auto& item : last_) {
        if (item.text == text) found.push_back(item);
    }
    return found;
}

}  // namespace engine
