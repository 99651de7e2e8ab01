/*
 * Composes each widget from an object on the interface layer, a UiRect and then the component that
 * draws or reacts. button, joystick and pointsBox build on panel and text, so a change to those
 * two reaches them all. Objects are created through the engine, and the builder keeps no pointer
 * to them: the returned references are the caller's way to reach them. showLocked and phoneLabel
 * extend a button that already exists.
 */
#include "game/flow/interface_builder.h"

#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "game/flow/level_lock_view.h"
#include "kits/effects/animator.h"
#include "kits/effects/animator_controller.h"
#include "kits/fps/joystick.h"
#include "kits/localization/localized_text.h"

using engine::GameObject;
using engine::UiRect;
using engine::Vec2;

GameObject& InterfaceBuilder::canvas(const std::string& name) {
    GameObject& o = engine_.createObject(name);
    o.setLayer(engine::layers::kUI);
    o.addComponent<engine::Canvas>(Vec2(1920, 1080), 0.5f);
    return o;
}

GameObject& InterfaceBuilder::panel(const std::string& name, GameObject& parent, const UiRect& rect,
                                    engine::Color color) {
    GameObject& o = engine_.createObject(name, &parent);
    o.setLayer(engine::layers::kUI);
    o.addComponent<UiRect>(rect);
    // With alpha 0 there is no Image at all, so a caller that looks for one, as joystick() does on
    // its handle, must pass a visible colour.
    if (color.a > 0) o.addComponent<engine::Image>(color);
    return o;
}

GameObject& InterfaceBuilder::group(const std::string& name, GameObject& parent) {
    GameObject& o = engine_.createObject(name, &parent);
    o.setLayer(engine::layers::kUI);
    o.addComponent<UiRect>(UiRect::fill());
    return o;
}

engine::Text& InterfaceBuilder::text(const std::string& name, GameObject& parent,
                                     const UiRect& rect, const std::string& phrase, int size,
                                     engine::TextAnchor anchor, engine::Color color,
                                     const std::string& initial) {
    GameObject& o = engine_.createObject(name, &parent);
    o.setLayer(engine::layers::kUI);
    o.addComponent<UiRect>(rect);
    auto& t = o.addComponent<engine::Text>(initial, size, anchor);
    t.color = color;
    // The label lies over its button; were it a raycast target, it could take the pointer in the
    // button's place.
    t.raycastTarget = false;
    if (!phrase.empty()) o.addComponent<kits::localization::LocalizedText>(phrase);
    return t;
}

engine::Button& InterfaceBuilder::button(const std::string& name, GameObject& parent,
                                         const UiRect& rect, engine::Color color,
                                         const std::string& phrase, int size,
                                         const std::string& fixed) {
    GameObject& o = panel(name, parent, rect, color);
    auto& b = o.addComponent<engine::Button>();
    // A little darker at rest, full colour under the pointer, clearly darker pressed.
    b.colors.normalColor = engine::Color{0.86f, 0.86f, 0.86f, 1};
    b.colors.highlightedColor = engine::Color{1, 1, 1, 1};
    b.colors.pressedColor = engine::Color{0.6f, 0.6f, 0.6f, 1};
    // Inset by 8 on each side; `fixed` is the text's initial content, meant for a button whose
    // `phrase` is empty.
    text("Label", o, UiRect::fill(Vec2(8), Vec2(8)), phrase, size, engine::TextAnchor::MiddleCenter,
         ui_palette::kWhite, fixed);
    return b;
}

void InterfaceBuilder::showLocked(engine::Button& button) {
    button.colors.disabledColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
    auto& look = button.gameObject().addComponent<LevelLockView>();
    look.button = button;
    // The captions are gathered at this call: a label added later, as by phoneLabel(), is not
    // among them, so showLocked() comes after it.
    for (engine::Text* text : button.gameObject().getComponentsInChildren<engine::Text>(true))
        look.captions.emplace_back(*text);
}

InterfaceBuilder::DeviceLabels InterfaceBuilder::phoneLabel(engine::Button& button,
                                                            const std::string& phonePhrase,
                                                            int size) {
    GameObject& o = button.gameObject();
    // The builder's buttons all have their "Label"; another button gets one here.
    engine::Transform* label = o.transform().find("Label");
    // An existing label is used as it is; `size` then applies to the phone label only.
    GameObject& desktop = label != nullptr ? label->gameObject()
                                           : text("Label", o, UiRect::fill(Vec2(8), Vec2(8)), "",
                                                  size, engine::TextAnchor::MiddleCenter)
                                                 .gameObject();
    // It covers the same rectangle as the builder's own label, so showing both would print one
    // over the other.
    GameObject& phone = text("LabelPhone", o, UiRect::fill(Vec2(8), Vec2(8)), phonePhrase, size,
                             engine::TextAnchor::MiddleCenter)
                            .gameObject();
    return {desktop, phone};
}

kits::fps::Joystick& InterfaceBuilder::joystick(const std::string& name, GameObject& parent,
                                                const UiRect& rect, engine::Color color,
                                                const std::string& handleName, float handleSide) {
    GameObject& stick = panel(name, parent, rect, color);
    GameObject& handle =
        panel(handleName, stick, UiRect::at({0.5f, 0.5f}, {0, 0}, Vec2(handleSide)),
              engine::Color{1, 1, 1, 0.5f});
    // The handle lies on the base and must not take the touches meant for the Joystick component
    // there.
    handle.getComponent<engine::Image>()->raycastTarget = false;
    auto& joystick = stick.addComponent<kits::fps::Joystick>();
    joystick.handle = *handle.getComponent<UiRect>();
    return joystick;
}

InterfaceBuilder::Points InterfaceBuilder::pointsBox(GameObject& canvas,
                                                     const std::string& pointsName,
                                                     engine::Color labelColor) {
    GameObject& box =
        panel("ScoreBox", canvas, UiRect::at({0, 0}, {24, 24}, {380, 104}), ui_palette::kBar);
    // Room for six digits beside the word, neither running into the other.
    engine::Text& points = text(pointsName, box, UiRect::at({0, 0.5f}, {24, 0}, {212, 96}), "", 54,
                                engine::TextAnchor::MiddleLeft, ui_palette::kWhite, "0");
    auto& pop = points.gameObject().addComponent<kits::effects::Animator>(
        kits::effects::AnimatorController::scorePop());
    // The pop runs on unscaled time, so a stopped game (time scale 0) does not freeze it halfway.
    pop.unscaledTime = true;
    // The insets and widths of points and label add up to 24 + 212 + 120 + 20 = 376 of the box's
    // 380, so widening one means narrowing the other.
    text("ScoreLabel", box, UiRect::at({1, 0.5f}, {-20, 0}, {120, 80}), "Очков", 34,
         engine::TextAnchor::MiddleRight, labelColor);
    return {points, pop};
}
