#include "engine/backends/imgui_layer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/backends/gl_api.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

namespace {

constexpr int kDefaultFontSize = 18;
constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 160;

// Basic Latin and Latin-1, Cyrillic and its supplement, general punctuation
// (dashes, quotes, ellipsis), the numero sign.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x2116, 0x2116, 0};

bool readable(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return in.good() && in.peek() != std::ifstream::traits_type::eof();
}

}  // namespace

ImGuiLayer::ImGuiLayer(const DesktopOptions& options) : defaultFont_(options.defaultFont.string()) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init(kImGuiGlslVersion);

    FontKey key = keyFor("", kDefaultFontSize);
    ImFont* f = nullptr;
    if (readable(defaultFont_)) {
        f = io.Fonts->AddFontFromFileTTF(defaultFont_.c_str(), kDefaultFontSize, nullptr,
                                         kGlyphRanges);
    }
    if (f == nullptr) {
        warnings_.push_back("Cannot read the interface font " + defaultFont_ +
                            "; using Dear ImGui's built-in font (Latin only).");
        unreadable_.insert(defaultFont_);
        f = io.Fonts->AddFontDefault();
    }
    fonts_[key] = f;
    bakedSizes_[f] = static_cast<float>(kDefaultFontSize);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(context_);
    if (inFrame_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

ImGuiLayer::FontKey ImGuiLayer::keyFor(std::string_view file, float pixelSize) const {
    int size = static_cast<int>(std::lround(pixelSize));
    size = std::clamp(size, kMinFontSize, kMaxFontSize);
    std::string path = file.empty() ? defaultFont_ : std::string(file);
    if (unreadable_.count(path) != 0) path = defaultFont_;
    return {path, size};
}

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

ImFont* ImGuiLayer::font(std::string_view file, float pixelSize) {
    FontKey key = keyFor(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (static_cast<int>(fonts_.size() + pending_.size()) < kMaxFonts) {
        pending_.insert(key);
    } else if (!fontLimitWarned_) {
        fontLimitWarned_ = true;
        warnings_.push_back("More than " + std::to_string(kMaxFonts) +
                            " interface font sizes asked for; further sizes are drawn scaled.");
    }
    return nearest(key);
}

float ImGuiLayer::bakedSize(const ImFont* f) const {
    auto it = bakedSizes_.find(f);
    return it == bakedSizes_.end() ? static_cast<float>(kDefaultFontSize) : it->second;
}

void ImGuiLayer::loadPendingFonts(Engine& engine) {
    if (pending_.empty()) return;
    ImGuiIO& io = ImGui::GetIO();
    bool added = false;
    for (const FontKey& key : pending_) {
        if (fonts_.count(key) != 0) continue;
        if (unreadable_.count(key.first) != 0) continue;
        if (!readable(key.first)) {
            unreadable_.insert(key.first);
            engine.log().warning("Cannot read the font " + key.first +
                                 "; the default font is used instead.");
            continue;
        }
        ImFont* f = io.Fonts->AddFontFromFileTTF(key.first.c_str(), static_cast<float>(key.second),
                                                 nullptr, kGlyphRanges);
        if (f == nullptr) {
            unreadable_.insert(key.first);
            continue;
        }
        fonts_[key] = f;
        bakedSizes_[f] = static_cast<float>(key.second);
        added = true;
    }
    pending_.clear();
    if (added) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        io.Fonts->Build();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void ImGuiLayer::beginFrame(Engine& engine, PixelSize framebuffer) {
    if (inFrame_ && frame_ == engine.time().frameCount) return;
    ImGui::SetCurrentContext(context_);
    if (inFrame_) ImGui::EndFrame();  // a frame that was never presented
    for (const std::string& w : warnings_) engine.log().warning(w);
    warnings_.clear();
    loadPendingFonts(engine);

    ImGuiIO& io = ImGui::GetIO();
    const Screen& screen = engine.screen();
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
    if (foregroundPainter_) foregroundPainter_();
    ImGui::Render();
    inFrame_ = false;
    ImDrawData* data = ImGui::GetDrawData();
    int calls = 0;
    if (data != nullptr) {
        for (int i = 0; i < data->CmdListsCount; ++i) {
            for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) {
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
