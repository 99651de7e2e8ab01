/*
 * Turns the active objects under enabled canvases into a flat list of screen rectangles in drawing
 * order. layoutInterface gathers root canvases from the top-level objects, sorts them and walks
 * each tree depth first with visit. Two things travel down that recursion: a rectangle in unscaled
 * reference pixels, and a Frame that maps such pixels to the screen. Nothing is cached, so a call
 * reads the scene afresh.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

// Maps a node's layout space (reference pixels) to the screen: screen = offset + scale * p.
struct Frame {
    Vec2 offset{0};
    Vec2 scale{1};
    Vec2 apply(Vec2 p) const { return offset + scale * p; }
};

void collectCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    // A disabled canvas does not end the search, so an enabled one below it becomes a root itself.
    if (Canvas* canvas = object.getComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
        out.push_back(canvas);
        return;  // canvases below it are plain objects of this one
    }
    for (Transform* child : object.transform().children())
        collectCanvases(child->gameObject(), out);
}

GuiRect toScreen(const Frame& frame, const LayoutRect& rect) {
    const Vec2 a = frame.apply(rect.min);
    const Vec2 b = frame.apply(rect.max());
    // A negative scale swaps the two corners; ordering them keeps width and height from going
    // negative.
    const Vec2 lo = glm::min(a, b);
    const Vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void visit(GameObject& object, const Canvas& canvas, const LayoutRect& parentRect,
           const Frame& parentFrame, std::vector<UiNode>& out) {
    if (!object.activeSelf() || object.isDestroying()) return;
    const UiRect* layout = object.getComponent<UiRect>();
    const LayoutRect rect = layout != nullptr ? layout->rectIn(parentRect) : parentRect;
    const Vec2 pivot = layout != nullptr ? layout->pivot : Vec2(0.5f);

    // The local scale acts about the pivot and carries over to the children.
    const Vec3 s = object.transform().localScale();
    const Vec2 k(s.x, s.y);
    const Vec2 pivotPoint = rect.min + rect.size * pivot;
    Frame frame;
    // Keeps the pivot point still: with an identity parent, a pivot point at 100 and k = 2, the
    // offset is -100, so 100 maps to 100 and 110 to 120.
    frame.offset = parentFrame.apply(pivotPoint * (Vec2(1) - k));
    frame.scale = parentFrame.scale * k;

    out.push_back({&object, &canvas, toScreen(frame, rect), glm::abs(frame.scale)});
    for (Transform* child : object.transform().children())
        visit(child->gameObject(), canvas, rect, frame, out);
}

}  // namespace

std::vector<UiNode> layoutInterface(Engine& engine) {
    std::vector<Canvas*> canvases;
    for (GameObject* object : engine.sceneObjects()) {
        if (object->transform().parent() == nullptr) collectCanvases(*object, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    const Screen& screen = engine.screen();
    std::vector<UiNode> nodes;
    for (Canvas* canvas : canvases) {
        const float scale = canvas->scaleFor(screen.width, screen.height);
        Frame frame;
        frame.scale = Vec2(scale);
        // The division cancels out in toScreen: 1920 pixels at scale 2 are laid out as 960 and map
        // back to 1920.
        const LayoutRect full{
            Vec2(0),
            Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale};
        GameObject& root = canvas->gameObject();
        nodes.push_back({&root, canvas, toScreen(frame, full), frame.scale});
        for (Transform* child : root.transform().children())
            visit(child->gameObject(), *canvas, full, frame, nodes);
    }
    return nodes;
}

}  // namespace engine
