#pragma once
// The immediate-mode GUI of desktop runs, drawn with Dear ImGui over everything else.
//
// Clicks follow the same rule as HeadlessGui, taken from the engine's input (so
// injected input and the real mouse behave alike): a button is clicked when the left
// button went up this frame with the pointer inside it, once per frame, in the first
// pass of the frame, the first button drawn under the pointer taking it. A button
// shows its `hover` look while the pointer is over it and its `active` look while the
// left button is also held.
//
// Each pass records what it draws; what the last pass of the frame drew is painted
// when the frame is presented, so several passes a frame do not draw twice.

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/immediate_gui.h"

namespace engine::desktop {

struct DesktopContext;

class ImGuiImmediateGui : public ImmediateGui {
  public:
    static constexpr int kDefaultFontSize = 16;

    explicit ImGuiImmediateGui(std::shared_ptr<DesktopContext> context);
    ImGuiImmediateGui(const ImGuiImmediateGui&) = delete;
    ImGuiImmediateGui& operator=(const ImGuiImmediateGui&) = delete;
    ~ImGuiImmediateGui() override;

    void box(const GuiRect& rect, std::string_view text, const GuiStyle& style) override;
    bool button(const GuiRect& rect, std::string_view text, const GuiStyle& style) override;
    void label(const GuiRect& rect, std::string_view text, const GuiStyle& style) override;
    void beginPass(const Input& input, std::int64_t frame) override;
    void endPass() override;
    bool pointerOverGui() const override;

  private:
    struct Item {
        GuiRect rect;
        std::string text;
        GuiStyle style;
        GuiStyleState look;
    };
    void add(const GuiRect& rect, std::string_view text, const GuiStyle& style,
             const GuiStyleState& look);
    void paint();

    std::shared_ptr<DesktopContext> context_;
    std::vector<Item> current_;
    std::vector<Item> last_;
    Vec2 pointer_{0};
    bool held_ = false;
    bool clickPending_ = false;
    std::int64_t lastClickFrame_ = -1;
};

}  // namespace engine::desktop
