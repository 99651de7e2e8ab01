#include "engine/backends/imgui_gui.h"

#include <imgui.h>

#include "engine/backends/desktop_context.h"
#include "engine/backends/text_layout.h"
#include "engine/input/input.h"

namespace engine::desktop {

ImGuiImmediateGui::ImGuiImmediateGui(std::shared_ptr<DesktopContext> context)
    : context_(std::move(context)) {
    context_->imgui->setForegroundPainter([this] { paint(); });
}

ImGuiImmediateGui::~ImGuiImmediateGui() {
    context_->imgui->setForegroundPainter(nullptr);
}

void ImGuiImmediateGui::beginPass(const Input& input, std::int64_t frame) {
    current_.clear();
    pointer_ = input.mousePosition();
    held_ = input.getMouseButton(MouseButton::Left);
    clickPending_ = input.getMouseButtonUp(MouseButton::Left) && frame != lastClickFrame_;
    if (clickPending_) lastClickFrame_ = frame;
}

void ImGuiImmediateGui::endPass() {
    last_ = std::move(current_);
    current_.clear();
}

void ImGuiImmediateGui::add(const GuiRect& rect, std::string_view text, const GuiStyle& style,
                            const GuiStyleState& look) {
    current_.push_back(Item{rect, std::string(text), style, look});
}

void ImGuiImmediateGui::box(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    add(rect, text, style, style.normal);
}

void ImGuiImmediateGui::label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    add(rect, text, style, style.normal);
}

bool ImGuiImmediateGui::button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    bool over = rect.contains(pointer_);
    bool clicked = clickPending_ && over;
    if (clicked) clickPending_ = false;  // the first button under the pointer takes it
    add(rect, text, style, over ? (held_ ? style.active : style.hover) : style.normal);
    return clicked;
}

bool ImGuiImmediateGui::pointerOverGui() const {
    for (const auto& item : last_) {
        if (item.rect.contains(pointer_)) return true;
    }
    return false;
}

void ImGuiImmediateGui::paint() {
    ImGuiLayer& layer = *context_->imgui;
    ImDrawList& list = layer.foreground();
    for (const Item& item : last_) {
        const GuiRect& r = item.rect;
        const Color bg = item.look.background;
        if (bg.a > 0) {
            list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
                               ImGui::ColorConvertFloat4ToU32(ImVec4(bg.r, bg.g, bg.b, bg.a)));
        }
        if (item.text.empty() || item.look.textColor.a <= 0) continue;
        float size =
            static_cast<float>(item.style.fontSize > 0 ? item.style.fontSize : kDefaultFontSize);
        ImFont* font = layer.font(item.style.font, size);
        if (font == nullptr) continue;
        const RectOffset& pad = item.style.padding;
        GuiRect inner{r.x + static_cast<float>(pad.left), r.y + static_cast<float>(pad.top),
                      r.width - static_cast<float>(pad.left + pad.right),
                      r.height - static_cast<float>(pad.top + pad.bottom)};
        TextBlock block =
            layoutText(*font, size, item.text, inner, item.style.alignment, item.style.wordWrap);
        drawText(list, *font, block, item.look.textColor);
    }
}

}  // namespace engine::desktop
