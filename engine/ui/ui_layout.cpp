#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cstdint>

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

// An object's canvas when it makes it a canvas root: its first canvas, enabled.
const Canvas* rootCanvasOf(const GameObject& object) {
    const Canvas* canvas = object.getComponent<Canvas>();
    return canvas != nullptr && canvas->enabled() ? canvas : nullptr;
}

// Where an object sits in the hierarchy, as a walk meets it: its root's creation
// number, then its place among its siblings at each level down.
std::vector<std::size_t> hierarchyPlace(const GameObject& object, std::uint64_t rootSerial) {
    std::vector<std::size_t> place;
    for (const Transform* t = &object.transform(); t->parent() != nullptr; t = t->parent())
        place.push_back(static_cast<std::size_t>(t->siblingIndex()));
    place.push_back(static_cast<std::size_t>(rootSerial));
    std::reverse(place.begin(), place.end());
    return place;
}

// The root canvases: each enabled first canvas of an active object (below a top-level
// object that is a live scene object) with no such canvas above it (canvases below a
// root canvas are plain objects of it), in hierarchy order: top-level objects in
// creation order, each tree depth first. Read from the engine's list of canvases, not
// from a walk over every object.
std::vector<Canvas*> rootCanvases(Engine& engine) {
    struct Found {
        std::vector<std::size_t> place;
        Canvas* canvas;
    };
    std::vector<Found> found;
    for (Canvas* canvas : engine.componentsOfType<Canvas>()) {
        const GameObject& object = canvas->gameObject();
        if (object.isTemplate() || !object.activeInHierarchy()) continue;
        if (rootCanvasOf(object) != canvas) continue;
        const Transform* top = &object.transform();
        while (top->parent() != nullptr) top = top->parent();
        const GameObject& root = top->gameObject();
        if (root.isDestroying()) continue;
        bool nested = false;
        for (const Transform* t = object.transform().parent(); t != nullptr && !nested;
             t = t->parent()) {
            nested = rootCanvasOf(t->gameObject()) != nullptr;
        }
        if (nested) continue;
        found.push_back({hierarchyPlace(object, root.creationNumber()), canvas});
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.place < b.place; });
    std::vector<Canvas*> canvases;
    canvases.reserve(found.size());
    for (const Found& f : found) canvases.push_back(f.canvas);
    return canvases;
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
    std::vector<Canvas*> canvases = rootCanvases(engine);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    const Screen& screen = engine.screen();
    std::vector<UiNode> nodes;
    for (Canvas* canvas : canvases) {
        const float scale = canvas->scaleFor(screen.width, screen.height);
        Frame frame;
        frame.scale = Vec2(scale);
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
