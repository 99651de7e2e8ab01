/*
 * Answers what lies under a screen point and what to draw, and turns input samples into calls on
 * selectables. Ray casts, draw lists and rectangle lookups lay the interface out anew through
 * layoutInterface, so they hold no cached geometry. Each update samples the pointers, drops
 * entries for those that are gone, then routes the rest one by one. What lasts between frames is
 * pointers_, the hovered and pressed selectable per pointer id, which the hover and press queries
 * read. Scripted taps go through the same route() under their own id, after checks that turn a
 * refusal into text.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "engine/scene/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

std::string inQuotes(std::string_view name) {
    std::string s;
    s.reserve(name.size() + 2);
    s += '\'';
    s.append(name);
    s += '\'';
    return s;
}

std::string pointText(Vec2 p) {
    std::string s = "(";
    s += std::to_string(std::lround(p.x));
    s += ", ";
    s += std::to_string(std::lround(p.y));
    s += ')';
    return s;
}

// Takes the first active and enabled selectable in component order. A disabled one counts as
// absent, so handlerFor climbs past it to an enabled one on an ancestor.
Selectable* enabledSelectable(const GameObject& object) {
    for (Selectable* s : object.getComponents<Selectable>()) {
        if (s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

// The selectable that receives the pointer for the topmost hit: the nearest one on the
// hit object or an ancestor.
Selectable* handlerFor(const std::vector<UiHit>& hits) {
    // Only the front hit is looked at. A graphic with no selectable on it or above it therefore
    // blocks the selectables behind it instead of letting the pointer through.
    if (hits.empty()) return nullptr;
    GameObject* top = hits.front().object.get();
    for (Transform* t = top != nullptr ? &top->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (Selectable* s = enabledSelectable(t->gameObject())) return s;
    }
    return nullptr;
}

// Channel by channel, alpha included: a white tint changes nothing, and alpha 0.5 under a tint of
// alpha 0.5 gives 0.25.
Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

const Text* UiDrawItem::text() const {
    // The kind was set from the graphic's type.
    return kind == Kind::Text ? static_cast<const Text*>(graphic.get()) : nullptr;
}

// Image is also the default kind, so an item must get its kind and its graphic together, as
// drawList does; the static_cast checks nothing.
const Image* UiDrawItem::image() const {
    return kind == Kind::Image ? static_cast<const Image*>(graphic.get()) : nullptr;
}

// ---------------------------------------------------------------- queries

std::vector<UiHit> UiSystem::raycast(Vec2 screenPoint) {
    const std::vector<UiNode> nodes = layoutInterface(*engine_);
    std::vector<UiHit> hits;
    // Nodes come in drawing order, and within a node later graphics draw over earlier ones.
    // Walking both lists backwards puts the topmost hit first, which handlerFor relies on.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!node->rect.contains(screenPoint)) continue;
        const auto graphics = node->object->getComponents<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if ((*g)->isActiveAndEnabled() && (*g)->raycastTarget)
                hits.push_back({Ref<Graphic>(*g), Ref<GameObject>(node->object), node->rect});
        }
    }
    return hits;
}

// Samples the input itself, so the answer doesn't wait for update(). The list is empty when every
// touch was cancelled, and then nothing is under a pointer.
bool UiSystem::isPointerOverUi() {
    if (currentEventSystem() == nullptr) return false;
    const std::vector<Pointer> pointers = samplePointers();
    if (pointers.empty()) return false;
    const Pointer& pointer = pointers.front();
    return pointer.present && !raycast(pointer.position).empty();
}

std::vector<UiDrawItem> UiSystem::drawList() {
    const std::vector<UiNode> nodes = layoutInterface(*engine_);
    // Tints are gathered in a pass of their own because a selectable may tint a graphic on another
    // node, which could come earlier in drawing order. If two selectables share a target graphic,
    // the later one in node order sets the tint.
    std::unordered_map<const Graphic*, Color> tints;
    for (const UiNode& node : nodes) {
        for (Selectable* s : node.object->getComponents<Selectable>()) {
            if (!s->isActiveAndEnabled()) continue;
            if (const Graphic* g = s->resolvedTargetGraphic()) tints[g] = s->currentTint();
        }
    }
    ComponentTypes& types = engine_->componentTypes();
    std::vector<UiDrawItem> items;
    for (const UiNode& node : nodes) {
        for (Graphic* g : node.object->getComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            UiDrawItem item;
            if (const Text* t = types.cast<Text>(*g)) {
                if (t->text.empty()) continue;
                item.kind = UiDrawItem::Kind::Text;
            } else if (types.cast<Image>(*g) != nullptr) {
                item.kind = UiDrawItem::Kind::Image;
            } else {
                // Graphics that are neither Text nor Image have no draw kind and are left out.
                continue;
            }
            auto tint = tints.find(g);
            item.color = tint == tints.end() ? g->color : multiply(g->color, tint->second);
            // Tested after tinting, so an opaque graphic under a tint of alpha 0 is dropped too.
            if (item.color.a <= 0) continue;
            item.graphic = Ref<Graphic>(g);
            item.rect = node.rect;
            item.scale = node.scale.y;
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Lays out the whole interface and searches it linearly on each call; a caller needing many
// rectangles pays for that every time.
std::optional<GuiRect> UiSystem::screenRect(const GameObject& object) {
    for (const UiNode& node : layoutInterface(*engine_)) {
        if (node.object == &object) return node.rect;
    }
    return std::nullopt;
}

EventSystem* UiSystem::currentEventSystem() const {
    return engine_->findObjectOfType<EventSystem>();
}

Selectable* UiSystem::hovered() const {
    // Uses find rather than operator[], so asking never adds an entry for a pointer that was not
    // routed.
    auto it = pointers_.find(primary_);
    return it == pointers_.end() ? nullptr : it->second.hovered.get();
}

Selectable* UiSystem::pressed() const {
    auto it = pointers_.find(primary_);
    return it == pointers_.end() ? nullptr : it->second.pressed.get();
}

bool UiSystem::isHovered(const Selectable& selectable) const {
    for (const auto& [id, state] : pointers_) {
        if (state.hovered.get() == &selectable) return true;
    }
    return false;
}

bool UiSystem::isPressedAndHovered(const Selectable& selectable) const {
    for (const auto& [id, state] : pointers_) {
        // Both halves must hold for the same pointer: one finger pressing a button while another
        // merely hovers over it does not count.
        if (state.hovered.get() == &selectable && state.pressed.get() == &selectable) return true;
    }
    return false;
}

Selectable* UiSystem::handlerAt(Vec2 screenPoint) {
    return handlerFor(raycast(screenPoint));
}

// ---------------------------------------------------------------- routing

std::vector<UiSystem::Pointer> UiSystem::samplePointers() const {
    const Input& input = engine_->input();
    std::vector<Pointer> pointers;
    // Touches replace the mouse entirely. If all of them are cancelled the list comes back empty,
    // with no mouse entry, and update() then drops every press.
    if (input.touchCount() > 0) {
        for (const Touch& touch : input.touches()) {
            if (touch.phase == TouchPhase::Canceled) continue;  // gone without a release
            Pointer p;
            p.id = touch.fingerId;
            p.present = true;
            p.position = touch.position;
            // A beginning touch is both down and held; an ended one is up and no longer held, yet
            // still present, so its release can land on a selectable.
            p.down = touch.phase == TouchPhase::Began;
            p.up = touch.phase == TouchPhase::Ended;
            p.held = !p.up;
            pointers.push_back(p);
        }
        return pointers;
    }
    Pointer p;
    p.id = kMousePointer;
    // Read even while the cursor is locked, so a release in that frame still ends the press. The
    // pointer is not present then, hence nothing is under it and no click follows.
    p.up = input.getMouseButtonUp(MouseButton::Left);
    if (engine_->cursor().lockState != CursorLockMode::Locked) {
        p.present = true;
        p.position = input.mousePosition();
        p.down = input.getMouseButtonDown(MouseButton::Left);
        p.held = input.getMouseButton(MouseButton::Left);
    }
    pointers.push_back(p);
    return pointers;
}

void UiSystem::update() {
    if (currentEventSystem() == nullptr) {
        // Forgets hovers and presses without calling pointerUp or pointerClick.
        releaseAll();
        return;
    }
    const std::vector<Pointer> pointers = samplePointers();
    // A pointer not seen this frame is gone: its press ends without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int id = it->first;
        const bool seen = std::any_of(pointers.begin(), pointers.end(),
                                      [id](const Pointer& p) { return p.id == id; });
        // erase returns the following iterator; the erased one may not be advanced.
        it = seen ? std::next(it) : pointers_.erase(it);
    }
    // Set before routing, so handlers that ask hovered() or pressed() see this frame's primary
    // pointer. With fingers 3 and 5 down it is 3; once 3 is gone, 5 takes over.
    primary_ = pointers.empty() ? kMousePointer : pointers.front().id;
    for (const Pointer& pointer : pointers) route(pointer);
}

void UiSystem::releaseAll() {
    pointers_.clear();
}

// Order matters here: hover first, then press or drag, then release. Down and up are not
// exclusive: a mouse click that starts and ends within one frame records the press, calls
// pointerDown, and then runs the release branch in the same call.
void UiSystem::route(const Pointer& pointer) {
    // The pointer's entry is looked up again after every event call: a handler may
    // start a scripted tap, which adds and removes a pointer of its own.
    Selectable* over = pointer.present ? handlerAt(pointer.position) : nullptr;
    pointers_[pointer.id].hovered = Ref<Selectable>(over);
    if (pointer.down) {
        // Recorded even when nothing, or a selectable that is not interactable, is under the
        // pointer. A press begun on empty space thus replaces any old one, and releasing it over a
        // button clicks nothing.
        pointers_[pointer.id].pressed = Ref<Selectable>(over);
        if (over != nullptr && over->isInteractable()) over->pointerDown(pointer.position);
    } else if (pointer.held && pointer.present) {
        Selectable* s = pointers_[pointer.id].pressed.get();
        // Interactability is asked again at each step, so a selectable switched off during a press
        // gets no further drag, release or click.
        if (s != nullptr && s->isInteractable()) s->pointerDrag(pointer.position);
    }
    if (pointer.up) {
        Selectable* s = pointers_[pointer.id].pressed.get();
        // Cleared before the calls below, so handlers querying the press state already see this
        // press as ended.
        pointers_[pointer.id].pressed.reset();
        if (s != nullptr && s->isInteractable()) {
            s->pointerUp(pointer.position);
            // pointerUp may have changed things; the click needs the same selectable
            // under the pointer and still interactable.
            if (s == over && s->isInteractable()) s->pointerClick();
        }
    }
    // Covers the locked mouse: a press still open is dropped without pointerUp.
    if (!pointer.present && !pointer.held) pointers_[pointer.id].pressed.reset();
}

// ---------------------------------------------------------------- scripted input

std::optional<std::string> UiSystem::refusal() const {
    if (currentEventSystem() == nullptr)
        return std::string("no enabled event system: the interface takes no input");
    if (engine_->cursor().lockState == CursorLockMode::Locked)
        return std::string("the cursor is locked: the pointer cannot reach the interface");
    return std::nullopt;
}

// Every refusal is settled before the first event, since route() skips a selectable that is not
// interactable without reporting it.
std::optional<std::string> UiSystem::tapAt(Vec2 screenPoint) {
    if (auto refused = refusal()) return refused;
    const std::vector<UiHit> hits = raycast(screenPoint);
    Selectable* target = handlerFor(hits);
    if (target == nullptr) {
        if (hits.empty()) return "nothing of the interface at " + pointText(screenPoint);
        return inQuotes(hits.front().object->name()) + " at " + pointText(screenPoint) +
               " takes no clicks";
    }
    if (!target->isInteractable()) return inQuotes(target->objectName()) + " is not interactable";
    Pointer press;
    press.id = kScriptPointer;
    press.present = true;
    press.position = screenPoint;
    press.down = true;
    press.held = true;
    route(press);
    // Keeps id, position and presence from the press, so the release finds the pressed entry. It
    // is routed separately, which casts the ray again after pointerDown has run.
    Pointer release = press;
    release.down = false;
    release.held = false;
    release.up = true;
    route(release);
    // Without this the entry would keep its hover until the next update(), and isHovered would
    // report a pointer that no longer exists.
    pointers_.erase(kScriptPointer);
    return std::nullopt;
}

std::optional<std::string> UiSystem::tap(std::string_view objectName) {
    return reachNamed(
        objectName, "button, slider or toggle",
        [](GameObject& object) { return enabledSelectable(object); },
        [this](Selectable&, Vec2 centre) { return tapAt(centre); });
}

std::optional<std::string> UiSystem::slide(std::string_view objectName, float value) {
    return reachNamed(
        objectName, "slider",
        [](GameObject& object) -> Selectable* {
            Slider* slider = object.getComponent<Slider>();
            return slider != nullptr && slider->isActiveAndEnabled() ? slider : nullptr;
        },
        [value](Selectable& slider, Vec2) -> std::optional<std::string> {
            // The cast holds because the pick function above returns nothing but a Slider. The
            // value is set directly, without routed press and drag events.
            static_cast<Slider&>(slider).setValue(value);
            return std::nullopt;
        });
}

// Tries each node of that name in drawing order and stops at the first one reached. Returning
// straight after `act` also means the loop never goes on over a layout that a handler may have
// changed.
std::optional<std::string> UiSystem::reachNamed(
    std::string_view objectName, std::string_view what, Selectable* (*pick)(GameObject&),
    const std::function<std::optional<std::string>(Selectable&, Vec2)>& act) {
    if (auto refused = refusal()) return refused;
    std::optional<std::string> firstProblem;
    bool named = false;
    for (const UiNode& node : layoutInterface(*engine_)) {
        if (node.object->name() != objectName) continue;
        named = true;
        Selectable* target = pick(*node.object);
        std::string problem;
        if (target == nullptr) {
            problem = inQuotes(objectName) + " has no enabled " + std::string(what);
        } else if (!target->interactable) {
            problem = inQuotes(objectName) + " is not interactable";
        } else {
            const Vec2 centre(node.rect.x + node.rect.width * 0.5f,
                              node.rect.y + node.rect.height * 0.5f);
            const std::vector<UiHit> hits = raycast(centre);
            // Compares handlers rather than graphics: a label on top of a button still leads up to
            // the button and counts as reaching it.
            if (handlerFor(hits) == target) return act(*target, centre);
            problem = hits.empty()
                          ? inQuotes(objectName) + " catches no pointer at its centre " +
                                pointText(centre) + " (no raycast-target graphic)"
                          : inQuotes(objectName) + " is covered by " +
                                inQuotes(hits.front().object->name()) + " at " + pointText(centre);
        }
        // Only the first reason is kept, and the search goes on, because a later object of the
        // same name may be reachable.
        if (!firstProblem) firstProblem = std::move(problem);
    }
    // Past this block at least one node had the name and failed, so firstProblem is set and the
    // final return cannot be mistaken for success.
    if (!named) {
        if (engine_->find(objectName) == nullptr)
            return "no active object named " + inQuotes(objectName);
        return inQuotes(objectName) + " is not part of an enabled canvas";
    }
    return firstProblem;
}

}  // namespace engine
