#pragma once
// The immediate-mode GUI of desktop runs, drawn with Dear ImGui over everything else.
//
// It is HeadlessGui with a picture: the same records of each pass and the same click
// rule, taken from the engine's input (so injected input and the real mouse behave
// alike, and alike in headless and desktop runs). What the last pass of a frame drew
// is painted when the frame is presented, so several passes a frame do not draw
// twice. A button shows its `hover` look while the pointer is over it and its
// `active` look while the left button is also held.

#include <memory>

#include "engine/gui/headless_gui.h"

namespace engine::desktop {

struct DesktopContext;

class ImGuiImmediateGui : public HeadlessGui {
  public:
    static constexpr int kDefaultFontSize = 16;

    explicit ImGuiImmediateGui(std::shared_ptr<DesktopContext> context);
    ImGuiImmediateGui(const ImGuiImmediateGui&) = delete;
    ImGuiImmediateGui& operator=(const ImGuiImmediateGui&) = delete;
    ~ImGuiImmediateGui() override;

    void beginPass(const Input& input, std::int64_t frame) override;

  private:
    void paint();

    std::shared_ptr<DesktopContext> context_;
    Vec2 pointer_{0};
    bool held_ = false;
};

}  // namespace engine::desktop
