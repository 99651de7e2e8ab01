/*
 * Records GUI calls as items and answers clicks from input state. beginPass() turns mouse and pad
 * input into at most one pending click each, the drawing calls append to `current_` while buttons
 * use those clicks up, and endPass() publishes the items as `last_`. Focus movement and hit tests
 * work on `last_`, so they lag one pass behind what is being drawn.
 */
#include "engine/gui/headless_gui.h"

#include "engine/input/input.h"

namespace engine {

void HeadlessGui::beginPass(const Input& input, std::int64_t frame) {
    current_.clear();
    pointer_ = input.mousePosition();
    // The frame number keeps a second pass in the same frame from seeing the click again, even if
    // no button took it.
    clickPending_ = input.getMouseButtonUp(MouseButton::Left) && frame != lastClickFrame_;
    if (clickPending_) lastClickFrame_ = frame;

    buttonsDrawn_ = 0;
    padClickPending_ = false;
    int buttons = 0;
    for (const GuiItem& item : last_) buttons += item.kind == GuiItem::Kind::Button ? 1 : 0;
    showFocus_ = buttons > 0 && input.lastDevice() == InputDevice::Gamepad;
    if (buttons == 0 || frame == lastPadFrame_) return;
    const bool next = input.getPadButtonDown(GamepadButton::DpadDown) ||
                      input.getPadButtonDown(GamepadButton::DpadRight);
    const bool previous = input.getPadButtonDown(GamepadButton::DpadUp) ||
                          input.getPadButtonDown(GamepadButton::DpadLeft);
    const bool click = input.getPadButtonDown(GamepadButton::A);
    if (next || previous || click) lastPadFrame_ = frame;
    // The last pass may have had fewer buttons than the one before; focus then returns to the
    // first.
    if (focus_ >= buttons) focus_ = 0;
    if (next) focus_ = (focus_ + 1) % buttons;
    // Adding `buttons` first avoids a negative remainder: with 3 buttons and focus 0, (0 + 3 - 1)
    // % 3 gives 2.
    if (previous) focus_ = (focus_ + buttons - 1) % buttons;
    padClickPending_ = click;
}

void HeadlessGui::endPass() {
    last_ = std::move(current_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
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
    // Every button call must advance the count, clicked or not, because the count is the index
    // that `focus_` refers to.
    const bool focused = buttonsDrawn_++ == focus_;
    if (focused && padClickPending_) {
        padClickPending_ = false;
        clicked = true;
    }
    current_.push_back(
        {GuiItem::Kind::Button, rect, std::string(text), style, clicked, focused && showFocus_});
    return clicked;
}

bool HeadlessGui::pointerOverGui() const {
    // Boxes and labels count as well as buttons.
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
