#pragma once
// Layout of the retained interface: the screen rectangle of every element, for the
// engine's current screen size (engine.screen()).
//
// Screen rectangles are in pixels with the origin at the top left and y down, the
// same space as Input::mousePosition().

#include <vector>

#include "engine/core/math.h"
#include "engine/gui/gui_style.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;

struct UiNode {
    GameObject* object = nullptr;    // valid until the end of the frame
    const Canvas* canvas = nullptr;  // the root canvas it belongs to
    GuiRect rect;                    // on screen, in pixels
    Vec2 scale{1};                   // screen pixels per reference pixel, per axis
};

// Every object that is active below an enabled root canvas, in drawing order: root
// canvases by sortingOrder (then hierarchy order), and within a canvas the canvas
// object first, then depth first (a parent before its children, earlier siblings
// before later ones and their children). Later nodes are drawn on top.
// Top-level objects count in creation order. Templates are never laid out.
std::vector<UiNode> layoutInterface(Engine& engine);

}  // namespace engine
