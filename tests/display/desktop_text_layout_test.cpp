// Text placement of the desktop interfaces, with a real Dear ImGui font atlas (built
// on the CPU: no window or GL context needed).
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

#include "engine/backends/desktop_options.h"
#include "engine/backends/text_layout.h"

namespace {

using engine::GuiRect;
using engine::TextAnchor;
using engine::desktop::layoutText;
using engine::desktop::TextBlock;

// Gives each test its own ImGui context and a font at 32 pixels. The tests pass the font straight
// to layoutText, so no ImGui frame is ever begun.
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string file = engine::desktop::DesktopOptions{}.defaultFont.string();
        // The skip returns from SetUp at once and leaves context_ null, which is why TearDown
        // tests it before destroying.
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Inclusive first and last pairs closed by a zero: Latin, then Cyrillic for the Russian
        // strings below. ImGui keeps the pointer instead of copying the array, so it must outlive
        // this call; hence static.
        static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0};
        font_ = io.Fonts->AddFontFromFileTTF(file.c_str(), 32.0f, nullptr, ranges);
        ASSERT_NE(font_, nullptr);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels makes ImGui build the atlas, and the glyph widths used for layout
        // come from that build. The pixels themselves are not needed.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    void TearDown() override {
        if (context_ != nullptr) ImGui::DestroyContext(context_);
    }
    ImGuiContext* context_ = nullptr;
    ImFont* font_ = nullptr;
};

TEST_F(TextLayoutTest, EveryAlignmentPutsTheTextAgainstItsEdges) {
    const GuiRect box{100, 50, 400, 200};
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/top, 1 centre, 2 right/bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 1, 0},
        {TextAnchor::UpperRight, 2, 0},   {TextAnchor::MiddleLeft, 0, 1},
        {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::LowerCenter, 1, 2},
        {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        TextBlock b = layoutText(*font_, 32, "Очков 300", box, c.anchor, false);
        ASSERT_EQ(b.lines.size(), 1u);
        const GuiRect& r = b.bounds;
        EXPECT_GT(r.width, 50.0f);
        EXPECT_FLOAT_EQ(r.height, 32.0f);
        float left = r.x - box.x, right = box.x + box.width - (r.x + r.width);
        float top = r.y - box.y, bottom = box.y + box.height - (r.y + r.height);
        // Indexed by column or row. An edge alignment expects a gap of 0 on its side; a centred
        // one expects half of the total gap. With a box 200 high and a line of 32, the gaps add up
        // to 168, so the middle row wants 84 above the text.
        const float expectedX[] = {0, (left + right) / 2, 0};
        const float expectedY[] = {0, (top + bottom) / 2, 0};
        // Only right alignment is measured from the right edge; left and centre both use the left
        // gap, which for centred text must equal the mean of the two.
        EXPECT_NEAR(c.column == 2 ? right : left, expectedX[c.column], 0.5f)
            << static_cast<int>(c.anchor);
        EXPECT_NEAR(c.row == 2 ? bottom : top, expectedY[c.row], 0.5f)
            << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesWithinTheWidth) {
    const GuiRect narrow{0, 0, 220, 400};
    const std::string text = "Не хватает очков для покупки бомбы";
    TextBlock wrapped = layoutText(*font_, 32, text, narrow, TextAnchor::UpperLeft, true);
    ASSERT_GT(wrapped.lines.size(), 1u);
    std::string joined;
    for (const auto& line : wrapped.lines) {
        EXPECT_LE(line.width, narrow.width + 0.5f) << line.text;
        EXPECT_FALSE(line.text.empty());
        EXPECT_NE(line.text.front(), ' ');
        EXPECT_NE(line.text.back(), ' ');
        // Puts back the one space that each break removed, so the result can be compared with the
        // whole input.
        if (!joined.empty()) joined += ' ';
        joined += std::string(line.text);
    }
    EXPECT_EQ(joined, text);  // nothing lost, no word cut
    for (std::size_t i = 1; i < wrapped.lines.size(); ++i) {
        EXPECT_FLOAT_EQ(wrapped.lines[i].y - wrapped.lines[i - 1].y, 32.0f);
    }

    TextBlock single = layoutText(*font_, 32, text, narrow, TextAnchor::UpperLeft, false);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_GT(single.lines[0].width, narrow.width);  // runs past the box
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndEachLineIsCentredOnItsOwn) {
    const GuiRect box{0, 0, 600, 300};
    TextBlock b =
        layoutText(*font_, 32, "Immediate-mode GUI\nКадр 1", box, TextAnchor::MiddleCenter, true);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_EQ(b.lines[1].text, "Кадр 1");
    // 300 is half of the box's width of 600. The two lines differ in width, so they share this
    // centre only if each has its own x.
    for (const auto& line : b.lines) EXPECT_NEAR(line.x + line.width / 2, 300.0f, 0.5f);
    EXPECT_NEAR(b.bounds.y + b.bounds.height / 2, 150.0f, 0.5f);
    // Scaled drawing: the same text at twice the size is twice as wide.
    TextBlock big = layoutText(*font_, 64, "Кадр 1", box, TextAnchor::UpperLeft, false);
    // Compares the same string in both layouts, "Кадр 1" being the second line of the first block.
    // The pixel of tolerance leaves room for rounding.
    EXPECT_NEAR(big.lines[0].width, 2 * b.lines[1].width, 1.0f);
}

}  // namespace
