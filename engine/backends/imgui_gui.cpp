/*
 * Draws the immediate-mode GUI's recorded items into the foreground list of the ImGui layer.
 * beginPass lets the base class start recording and takes a snapshot of the mouse; paint, called
 * back by the layer, later walks the last pass and draws each item's background, focus frame and
 * text in that order.
 */
#include "engine/backends/imgui_gui.h"

#include <imgui.h>

#include "engine/backends/desktop_context.h"
#include "engine/backends/text_layout.h"
#include "engine/input/input.h"

namespace engine::desktop {

ImGuiImmediateGui::ImGuiImmediateGui(std::shared_ptr<DesktopContext> context)
    : context_(std::move(context)) {
    // The callback captures this object's raw address, which is why the destructor has to remove
    // it: a later call would otherwise reach a destroyed object.
    context_->imgui->setForegroundPainter([this] { paint(); });
}

ImGuiImmediateGui::~ImGuiImmediateGui() {
    context_->imgui->setForegroundPainter(nullptr);
}

void ImGuiImmediateGui::beginPass(const Input& input, std::int64_t frame) {
    HeadlessGui::beginPass(input, frame);
    pointer_ = input.mousePosition();
    held_ = input.getMouseButton(MouseButton::Left);
}

void ImGuiImmediateGui::paint() {
    ImGuiLayer& layer = *context_->imgui;
    ImDrawList& list = layer.foreground();
    for (const GuiItem& item : lastPass()) {
        const GuiRect& r = item.rect;
        const GuiStyle& style = item.style;
        const bool hovered = item.kind == GuiItem::Kind::Button && r.contains(pointer_);
        // The pointer wins over gamepad focus: a hovered button looks active while the left button
        // is held and hover otherwise. A focused item away from the pointer borrows the hover
        // look.
        const GuiStyleState& look = hovered        ? (held_ ? style.active : style.hover)
                                    : item.focused ? style.hover
                                                   : style.normal;
        if (look.background.a > 0) {
            const Color& bg = look.background;
            list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
                               ImGui::ColorConvertFloat4ToU32(ImVec4(bg.r, bg.g, bg.b, bg.a)));
        }
        if (item.focused) {
            // The gamepad's focus: a bright frame round the button.
            list.AddRect(ImVec2(r.x - 3, r.y - 3), ImVec2(r.x + r.width + 3, r.y + r.height + 3),
                         IM_COL32(255, 200, 60, 255), 0.0f, 0, 4.0f);
        }
        // Skips the text alone; the background and focus frame are already drawn, so an item
        // without text still shows them.
        if (item.text.empty() || look.textColor.a <= 0) continue;
        float size = static_cast<float>(style.fontSize > 0 ? style.fontSize : kDefaultFontSize);
        ImFont* font = layer.font(style.font, size, item.text);
        if (font == nullptr) continue;
        const RectOffset& pad = style.padding;
        // Padding shrinks the text area from both sides: a width of 100 with 6 left and 6 right
        // leaves 88, starting at x + 6.
        GuiRect inner{r.x + static_cast<float>(pad.left), r.y + static_cast<float>(pad.top),
                      r.width - static_cast<float>(pad.left + pad.right),
                      r.height - static_cast<float>(pad.top + pad.bottom)};
        TextBlock block =
            layoutText(*font, size, item.text, inner, style.alignment, style.wordWrap);
        drawText(list, *font, block, look.textColor);
    }
}

}  // namespace engine::desktop
