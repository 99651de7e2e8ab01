#pragma once
// UiSystem: the retained interface's engine system (engine.system<UiSystem>(); made
// when the first Canvas, EventSystem or Selectable comes to life). It routes the
// pointer, answers ray casts and lists what to draw.
//
// Pointer routing runs in update(), before the components' per-frame updates, and only
// while an enabled, active EventSystem exists (event_system.h). While there are touches,
// every finger is a pointer of its own (several buttons can be worked at once, e.g. a
// thumb holds the joystick while another finger taps "pause"); otherwise the mouse with
// its left button is the one pointer. While the cursor is locked the mouse reaches no
// interface (a locked pointer has no position on the interface). Each frame, for every
// pointer:
//   hover    the nearest Selectable on, or above, the topmost raycast target under
//            the pointer is hovered (Highlighted);
//   press    the pointer going down (left button, or a finger touching) presses the
//            hovered selectable (a slider takes the value at the pointer);
//   drag     while it is held the selectable it pressed follows it;
//   click    the pointer going up over the same selectable it went down on clicks it
//            (Button::press, Toggle flip); released anywhere else, nothing happens.
//            A selectable pressed by one finger is released and clicked only by that
//            finger. A pointer that is gone without a release (a cancelled touch, the
//            mouse while fingers are down) drops its press without a click.
//
// Scripts and tests click through the same routing with tap() / tapAt(): a synchronous
// press and release at a point, refused (with an error text) when a real pointer
// could not do it there; slide() drags a slider, refused in the same cases.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gui/gui_style.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Engine;
class EventSystem;
class GameObject;
class Graphic;
class Image;
class Selectable;
class Text;

// One raycast-target graphic under a point.
struct UiHit {
    Ref<Graphic> graphic;
    Ref<GameObject> object;
    GuiRect rect;  // the graphic's screen rectangle
};

// One graphic to draw.
struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Ref<Graphic> graphic;
    GuiRect rect;                // screen pixels, top-left origin, y down
    Color color;                 // the graphic's colour times the tint of the selectable drawing it
    float scale = 1;             // screen pixels per reference pixel (a Text's pixel size is
                                 // fontSize * scale)
    const Text* text() const;    // nullptr unless kind == Text
    const Image* image() const;  // nullptr unless kind == Image
};

class UiSystem : public EngineSystem {
  public:
    explicit UiSystem(Engine& engine) : engine_(&engine) {}

    // Routes this frame's pointer (see above).
    void update() override;

    // ---- queries (for the current screen size)
    // Every raycast-target graphic whose rectangle contains `screenPoint`, topmost
    // first (the reverse of drawing order). Ignores the event system.
    std::vector<UiHit> raycast(Vec2 screenPoint);
    // True when the primary pointer (the first touch, or the unlocked mouse when there
    // is none) is over a raycast target; false while no enabled event system exists.
    bool isPointerOverUi();
    // Every visible graphic (enabled, active, below an enabled canvas, colour alpha
    // above 0) in drawing order: draw them first to last.
    std::vector<UiDrawItem> drawList();
    // The screen rectangle of an object below a canvas; nullopt for anything else.
    std::optional<GuiRect> screenRect(const GameObject& object);
    // The first enabled, active EventSystem, or nullptr.
    EventSystem* currentEventSystem() const;

    // The primary pointer's state: the hovered and the pressed selectable (nullptr
    // when none).
    Selectable* hovered() const;
    Selectable* pressed() const;
    // Whether any pointer is over `selectable`; whether a pointer that pressed it is
    // still over it (its Highlighted and Pressed visual states).
    bool isHovered(const Selectable& selectable) const;
    bool isPressedAndHovered(const Selectable& selectable) const;

    // ---- scripted input
    // Clicks the selectable (button, toggle, slider) on the active object named
    // `objectName` through the event system, as a pointer pressing and releasing at
    // the centre of its rectangle would, at once (no frame passes). Returns nullopt
    // when it was clicked, or the reason it was not: no enabled event system, the
    // cursor locked, no such active object with an enabled selectable below a canvas,
    // not interactable, or covered by another element at that point. When several
    // active objects have the name, the first that can be clicked is.
    std::optional<std::string> tap(std::string_view objectName);
    // Presses and releases at a screen point through the event system; nullopt when a
    // selectable took the click, else the reason.
    std::optional<std::string> tapAt(Vec2 screenPoint);
    // Drags the slider on the active object `objectName` to `value`, as a pointer
    // pressing it at its centre and dragging to the value's place would: the value is
    // clamped to the slider's range (and rounded for whole numbers) and onValueChanged
    // is raised when it changes. Returns nullopt when it was dragged, or the reason a
    // pointer could not, as tap() says it.
    std::optional<std::string> slide(std::string_view objectName, float value);

  private:
    // Pointer ids: a finger's id (0 and up), the mouse, and the scripted taps' own
    // pointer (so a tap never disturbs a real press in progress).
    static constexpr int kMousePointer = -1;
    static constexpr int kScriptPointer = -2;

    struct Pointer {
        int id = kMousePointer;
        bool present = false;
        Vec2 position{0};
        bool down = false;  // went down this frame
        bool held = false;
        bool up = false;  // went up this frame
    };
    struct PointerState {
        Ref<Selectable> hovered;
        Ref<Selectable> pressed;
    };
    std::vector<Pointer> samplePointers() const;
    void route(const Pointer& pointer);
    void releaseAll();
    Selectable* handlerAt(Vec2 screenPoint);
    std::optional<std::string> refusal() const;
    // The search of tap() and slide(): the first active object named `objectName` below
    // an enabled canvas on which `pick` finds an interactable selectable that a pointer
    // at the centre of its rectangle reaches gets `act` there. Else the reason, for the
    // first object of that name (`what` names the selectable looked for).
    std::optional<std::string> reachNamed(
        std::string_view objectName, std::string_view what, Selectable* (*pick)(GameObject&),
        const std::function<std::optional<std::string>(Selectable&, Vec2)>& act);

    Engine* engine_;
    // Every pointer routed this frame, by id; `primary_` is the first of them.
    std::map<int, PointerState> pointers_;
    int primary_ = kMousePointer;
};

}  // namespace engine
