/*
 * Owns one Dear ImGui context with its OpenGL3 renderer and turns requests for text into a baked
 * glyph atlas. During a frame font() answers at once from what is baked and only records missing
 * sizes and characters. The next beginFrame() that starts a frame rebuilds the atlas from those
 * records, because the atlas must not change while a frame is open. render() lets the foreground
 * painter draw, closes the frame and submits it. Draw lists and fonts are meant for use between
 * those two calls, with the OpenGL context current.
 */
#include "engine/backends/imgui_layer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <algorithm>
#include <cmath>

#include "engine/backends/font_fallback.h"
#include "engine/backends/gl_api.h"
#include "engine/core/log_text.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

namespace {

constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 128;

// Basic Latin and Latin-1, Cyrillic and its supplement, general punctuation
// (dashes, quotes, ellipsis), the numero sign.
const ImWchar kBaseGlyphs[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x2116, 0x2116, 0};

}  // namespace

ImGuiLayer::ImGuiLayer(const DesktopOptions& options) : defaultFont_(options.defaultFont.string()) {
    // The fonts as this system has them (font_fallback.h); a missing one is named once.
    for (const std::string& wanted : options.fallbackFonts) {
        FontLocation fallback = locateFont(wanted);
        // File and warning are tested separately, so a location that carries both is used and
        // still reported.
        if (!fallback.file.empty()) fallbackFonts_.push_back(fallback.file);
        if (!fallback.warning.empty()) warnings_.push_back(fallback.warning);
    }
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    // The context must be current by now, since the renderer keeps its state in it.
    ImGui_ImplOpenGL3_Init(imguiGlslVersion(options.openGlEs));
    FontLocation main = locateFont(defaultFont_);
    if (main.file.empty()) {
        warnings_.push_back("Cannot read the interface font " + defaultFont_ +
                            "; using Dear ImGui's built-in font (Latin only)." +
                            (main.warning.empty() ? "" : " " + main.warning));
        // With the default itself marked unreadable, rebuildAtlas() skips its keys and ends up
        // with the built-in font.
        unreadable_.insert(defaultFont_);
    } else {
        located_[defaultFont_] = main.file;
    }
    // Gives the first rebuild something to bake; rebuild_ starts out true, so that happens in the
    // first beginFrame().
    wanted_.insert(keyFor("", kDefaultFontSize));
}

// An open frame is ended first, and the renderer is shut down while its ImGui context still
// exists. The OpenGL context must still be current too.
ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(context_);
    if (inFrame_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

ImGuiLayer::FontKey ImGuiLayer::keyFor(std::string_view file, float pixelSize) const {
    // Rounding and clamping keep nearly equal sizes from taking separate atlas entries: 17.6
    // becomes 18, 3 becomes 6 and 200 becomes 128.
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinFontSize, kMaxFontSize);
    std::string path = file.empty() ? defaultFont_ : std::string(file);
    // A file already found unreadable shares the default font's key, so it is neither looked up
    // nor baked again.
    if (unreadable_.count(path) != 0) path = defaultFont_;
    return {path, size};
}

// Returns null only while fonts_ is empty, as it is before the first rebuild. For size 20 of the
// same file, a baked 18 scores 2*2+1 = 5 and a baked 22 scores 4, so 22 wins. Sizes lie within 6
// to 128, so the size part is at most 122*2+1 = 245 and cannot outweigh the 1000 for another file.
ImFont* ImGuiLayer::nearest(const FontKey& key) const {
    ImFont* best = nullptr;
    int bestScore = 0;
    for (const auto& [k, f] : fonts_) {
        // Same file first, then the closest size, preferring larger (scaled down).
        int score = (k.first == key.first ? 0 : 1000) + std::abs(k.second - key.second) * 2 +
                    (k.second < key.second ? 1 : 0);
        if (best == nullptr || score < bestScore) {
            best = f;
            bestScore = score;
        }
    }
    return best;
}

void ImGuiLayer::noteCharacters(const std::string& file, const ImFont& font,
                                std::string_view text) {
    const char* s = text.data();
    const char* end = s + text.size();
    std::set<unsigned>& asked = extra_[file];
    while (s < end) {
        unsigned int c = 0;
        s += ImTextCharFromUtf8(&c, s, end);
        if (c < 0x20 || c > 0xFFFF) continue;  // controls; beyond 16-bit characters
        // The lookup without fallback matters: the ordinary one returns a substitute glyph, which
        // would hide that the character is missing.
        if (font.FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr) continue;
        // Asked for once: a character the file lacks does not rebuild every frame.
        if (asked.insert(c).second) rebuild_ = true;
    }
}

ImFont* ImGuiLayer::font(std::string_view file, float pixelSize, std::string_view text) {
    FontKey key = keyFor(file, pixelSize);
    if (wanted_.count(key) == 0) {
        // Past the cap the key is not recorded, so it causes no rebuild and nearest() serves it in
        // each frame.
        if (static_cast<int>(wanted_.size()) < kMaxFonts) {
            wanted_.insert(key);
            rebuild_ = true;
        } else if (!fontLimitWarned_) {
            fontLimitWarned_ = true;
            warnings_.push_back("More than " + std::to_string(kMaxFonts) +
                                " interface font sizes asked for; further sizes are drawn scaled.");
        }
    }
    auto it = fonts_.find(key);
    ImFont* f = it != fonts_.end() ? it->second : nearest(key);
    // keyFor() has already replaced unreadable files, so the last test fails only when the default
    // font itself is unreadable. The built-in font then stands in, and asking it for more
    // characters would rebuild the atlas for nothing.
    if (f != nullptr && !text.empty() && unreadable_.count(key.first) == 0) {
        noteCharacters(key.first, *f, text);
    }
    return f;
}

// Must run outside an ImGui frame. Clearing the atlas destroys its ImFont objects, so fonts_ is
// emptied with it and pointers handed out earlier become invalid.
void ImGuiLayer::rebuildAtlas(Engine& engine) {
    rebuild_ = false;
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    fonts_.clear();
    GLint maxTexture = 4096;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);

    // The glyph lists must outlive the build.
    std::map<std::string, ImVector<ImWchar>> glyphs;
    for (const FontKey& key : wanted_) {
        if (fonts_.count(key) != 0) continue;
        // Each file is located once; the outcome is remembered in located_ or unreadable_, so
        // later rebuilds neither search nor warn again.
        if (unreadable_.count(key.first) == 0 && located_.count(key.first) == 0) {
            FontLocation where = locateFont(key.first);
            if (where.file.empty()) {
                unreadable_.insert(key.first);
                engine.log().warning("Cannot read the font " + logEscaped(key.first) +
                                     "; the default font is used instead." +
                                     (where.warning.empty() ? "" : " " + where.warning));
            } else {
                located_[key.first] = where.file;
            }
        }
        if (unreadable_.count(key.first) != 0) continue;
        // One glyph list per file serves all its sizes. The atlas keeps only a pointer to the list
        // until Build(), and map nodes do not move when further files are added.
        auto [slot, fresh] = glyphs.try_emplace(key.first);
        if (fresh) {
            ImFontGlyphRangesBuilder builder;
            builder.AddRanges(kBaseGlyphs);
            for (unsigned c : extra_[key.first]) builder.AddChar(static_cast<ImWchar>(c));
            builder.BuildRanges(&slot->second);
        }
        ImFont* f =
            addFontWithFallbacks(*io.Fonts, located_.at(key.first), static_cast<float>(key.second),
                                 slot->second.Data, fallbackFonts_);
        if (f != nullptr) fonts_[key] = f;
    }
    // Keeps fonts_ from being empty after a rebuild, so nearest() has something to return.
    if (fonts_.empty()) fonts_[keyFor("", kDefaultFontSize)] = io.Fonts->AddFontDefault();
    io.Fonts->Build();
    // Too many large sizes for one texture: give up the largest until it fits.
    while (io.Fonts->TexHeight > maxTexture && wanted_.size() > 1) {
        auto largest = std::max_element(
            wanted_.begin(), wanted_.end(),
            [](const FontKey& a, const FontKey& b) { return a.second < b.second; });
        engine.log().warning("The interface fonts do not fit one texture; " +
                             std::to_string(largest->second) + " px text is drawn scaled.");
        // Each retry drops one size, so the recursion ends at the latest when a single size is
        // left. The message above reads the entry and therefore comes before the erase.
        wanted_.erase(largest);
        rebuild_ = true;
        rebuildAtlas(engine);
        return;
    }
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void ImGuiLayer::beginFrame(Engine& engine, PixelSize framebuffer) {
    // Both interfaces may call this in one frame; only the first call gets past here.
    if (inFrame_ && frame_ == engine.time().frameCount) return;
    ImGui::SetCurrentContext(context_);
    // NewFrame() may not follow an unfinished frame, and the atlas stays locked until the frame is
    // ended.
    if (inFrame_) ImGui::EndFrame();  // a frame that was never presented
    for (const std::string& w : warnings_) engine.log().warning(w);
    warnings_.clear();
    if (rebuild_) rebuildAtlas(engine);

    ImGuiIO& io = ImGui::GetIO();
    const Screen& screen = engine.screen();
    // At least 1 in each direction, so the divisions below are defined even for a screen of size
    // zero. A 2560 pixel framebuffer on a 1280 unit wide screen gives a scale of 2.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(screen.width, 1)),
                            static_cast<float>(std::max(screen.height, 1)));
    io.DisplayFramebufferScale = ImVec2(
        framebuffer.width > 0 ? static_cast<float>(framebuffer.width) / io.DisplaySize.x : 1,
        framebuffer.height > 0 ? static_cast<float>(framebuffer.height) / io.DisplaySize.y : 1);
    // Dear ImGui 1.86 asserts on a zero or negative frame time.
    float dt = engine.time().unscaledDeltaTime;
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    Vec2 mouse = engine.input().mousePosition();
    io.MousePos = ImVec2(mouse.x, mouse.y);
    io.MouseDown[0] = engine.input().getMouseButton(MouseButton::Left);
    io.MouseDown[1] = engine.input().getMouseButton(MouseButton::Right);
    io.MouseDown[2] = engine.input().getMouseButton(MouseButton::Middle);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    frame_ = engine.time().frameCount;
    inFrame_ = true;
}

int ImGuiLayer::render() {
    if (!inFrame_) return 0;
    ImGui::SetCurrentContext(context_);
    // Runs while the frame is still open, because Render() finalises the draw lists and later
    // additions would not be shown.
    if (foregroundPainter_) foregroundPainter_();
    ImGui::Render();
    inFrame_ = false;
    ImDrawData* data = ImGui::GetDrawData();
    int calls = 0;
    if (data != nullptr) {
        for (int i = 0; i < data->CmdListsCount; ++i) {
            for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) {
                // Callbacks and empty commands issue no indexed draw, so they are left out of the
                // count.
                if (cmd.UserCallback == nullptr && cmd.ElemCount > 0) ++calls;
            }
        }
        ImGui_ImplOpenGL3_RenderDrawData(data);
    }
    return calls;
}

ImDrawList& ImGuiLayer::background() {
    return *ImGui::GetBackgroundDrawList();
}

ImDrawList& ImGuiLayer::foreground() {
    return *ImGui::GetForegroundDrawList();
}

}  // namespace engine::desktop
