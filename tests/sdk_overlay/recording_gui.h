#pragma once
// An immediate-mode GUI for element tests: records every box and button of a pass in
// drawing order and reports a click for the buttons whose text is in `clickTexts`.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/host/immediate_gui.h"

namespace overlay_test {

struct DrawnItem {
    enum class Kind { Box, Button, Label };
    Kind kind;
    foundation::GuiRect rect;
    std::string text;
    foundation::GuiStyle style;
};

class RecordingGui : public vendrik::QuorviGames::Host::IImmediateGui {
  public:
    void Box(const foundation::GuiRect& rect, std::string_view text,
             const foundation::GuiStyle& style) override {
        items.push_back({DrawnItem::Kind::Box, rect, std::string(text), style});
    }
    bool Button(const foundation::GuiRect& rect, std::string_view text,
                const foundation::GuiStyle& style) override {
        items.push_back({DrawnItem::Kind::Button, rect, std::string(text), style});
        return clickTexts.count(std::string(text)) > 0;
    }
    void Label(const foundation::GuiRect& rect, std::string_view text,
               const foundation::GuiStyle& style) override {
        items.push_back({DrawnItem::Kind::Label, rect, std::string(text), style});
    }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 1920; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& item : items) texts.push_back(item.text);
        return texts;
    }

    std::vector<DrawnItem> items;
    std::set<std::string> clickTexts;
};

}  // namespace overlay_test
