#pragma once
// The Dear ImGui layer both interfaces draw through: one ImGui context with its
// OpenGL3 renderer, one ImGui frame per engine frame, and the fonts.
//
// Nothing here uses ImGui windows or ImGui's own input handling: the retained
// interface draws into the background draw list, the immediate-mode GUI into the
// foreground one (so it lies on top), and clicks are decided from the engine's input,
// as in headless runs. The layer's ImGui frame is started by whichever of them draws
// first in a frame and rendered when the frame is presented.
//
// Fonts are loaded on demand and kept by file and pixel size, with Latin, Cyrillic
// and general punctuation glyphs plus every other character the texts drawn with
// that file have asked for (Japanese, Chinese, Korean, ...), so a CJK font costs only
// the glyphs in use. A size or a character that is not baked yet is drawn from the
// nearest font for that frame; the atlas is rebuilt before the next one. At most
// kMaxFonts sizes are kept; further sizes are drawn scaled. Characters a font lacks
// are taken from the fallback fonts merged into it (font_fallback.h).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backends/desktop_options.h"
#include "engine/backends/glfw_window.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace engine {
class Engine;
}

namespace engine::desktop {

class ImGuiLayer {
  public:
    static constexpr int kMaxFonts = 24;
    static constexpr int kDefaultFontSize = 18;

    explicit ImGuiLayer(const DesktopOptions& options);
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    // Starts the ImGui frame of the engine's current frame; does nothing when it has
    // already started.
    void beginFrame(Engine& engine, PixelSize framebuffer);
    bool inFrame() const { return inFrame_; }
    // Ends the frame and draws it into the bound framebuffer; returns the draw calls.
    int render();

    ImDrawList& background();
    ImDrawList& foreground();
    // Called by render() just before the frame is ended: the immediate-mode GUI paints
    // what its last pass drew.
    void setForegroundPainter(std::function<void()> painter) {
        foregroundPainter_ = std::move(painter);
    }

    // A font for `file` (empty: the default font) at `pixelSize` that is to draw
    // `text`. Valid until the end of the frame.
    ImFont* font(std::string_view file, float pixelSize, std::string_view text = {});

    // A back-end's start-up warning, logged when the first frame begins (the engine's
    // log does not exist yet while the back-ends are made).
    void warnAtFirstFrame(std::string warning) { warnings_.push_back(std::move(warning)); }

  private:
    using FontKey = std::pair<std::string, int>;
    FontKey keyFor(std::string_view file, float pixelSize) const;
    ImFont* nearest(const FontKey& key) const;
    void noteCharacters(const std::string& file, const ImFont& font, std::string_view text);
    void rebuildAtlas(Engine& engine);

    ImGuiContext* context_ = nullptr;
    std::string defaultFont_;
    std::vector<std::string> fallbackFonts_;
    std::set<FontKey> wanted_;                         // every size asked for, up to the cap
    std::map<FontKey, ImFont*> fonts_;                 // what the atlas holds now
    std::map<std::string, std::set<unsigned>> extra_;  // characters asked for, per file
    std::set<std::string> unreadable_;
    std::map<std::string, std::string> located_;  // a font as asked for -> its file here
    std::vector<std::string> warnings_;
    bool rebuild_ = true;
    bool fontLimitWarned_ = false;
    std::int64_t frame_ = -1;
    bool inFrame_ = false;
    std::function<void()> foregroundPainter_;
};

}  // namespace engine::desktop
