/*
 * Walks the UI system's draw list once per paint and turns each visible item into ImGui draw
 * commands. Images go through the texture cache and become a textured or a plain rectangle; texts
 * get a font from the layer, are laid out and then drawn. List order is kept, so later items cover
 * earlier ones. The texture cache lives as long as the painter, so pictures load on their first
 * paint.
 */
#include "engine/backends/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "engine/backends/imgui_layer.h"
#include "engine/backends/text_layout.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::desktop {

namespace {

ImU32 toImColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// The picture's rectangle inside `r`, keeping its aspect ratio.
GuiRect fitted(const GuiRect& r, const Texture& t) {
    if (t.width <= 0 || t.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    // A 200 x 100 picture has aspect 2. In a 300 x 100 rectangle, whose ratio is 3, the width
    // becomes 200 and x moves right by 50.
    float aspect = static_cast<float>(t.width) / static_cast<float>(t.height);
    GuiRect out = r;
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    }
    return out;
}

}  // namespace

int UiPainter::paint(Engine& engine, ImGuiLayer& layer) {
    auto* ui = engine.findSystem<UiSystem>();
    if (ui == nullptr) return 0;
    ImDrawList& list = layer.background();
    int drawn = 0;
    for (const UiDrawItem& item : ui->drawList()) {
        // Fully transparent items are skipped before any picture or font is fetched, and are not
        // counted.
        if (item.color.a <= 0) continue;
        if (const Image* image = item.image()) {
            GuiRect r = item.rect;
            // An image that names no sprite skips the cache, which would otherwise log a missing
            // picture.
            const Texture* picture =
                image->sprite.empty() ? nullptr : &textures_.get(engine, image->sprite);
            if (picture != nullptr && picture->id != 0) {
                if (image->preserveAspect) r = fitted(r, *picture);
                // ImGui carries the GL texture name as its opaque id. Texture coordinate 0, 0 is
                // the top-left corner because stb_image delivers the top row first.
                list.AddImage(
                    reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(picture->id)),
                    ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), ImVec2(0, 0),
                    ImVec2(1, 1), toImColor(item.color));
            } else {
                list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
                                   toImColor(item.color));
            }
            ++drawn;
        } else if (const Text* text = item.text()) {
            if (text->text.empty()) continue;
            // Keeps the size at one pixel or more: a font size of 14 at scale 0.05 would give 0.7
            // and is raised to 1.
            float size = std::max(1.0f, static_cast<float>(text->fontSize) * item.scale);
            ImFont* font = layer.font(text->font, size, text->text);
            if (font == nullptr) continue;
            // The block points into the component's string, so it is used at once and not kept.
            TextBlock block =
                layoutText(*font, size, text->text, item.rect, text->alignment, text->wordWrap);
            drawText(list, *font, block, item.color);
            ++drawn;
        }
    }
    return drawn;
}

}  // namespace engine::desktop
