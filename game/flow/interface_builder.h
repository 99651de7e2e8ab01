#pragma once
// Builds interface objects over engine/ui: panels, groups, texts, buttons and the
// thumb joystick, all on the interface layer. Texts follow the current language
// when given a phrase. The palette holds the colours the game's screens share.

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/ui.h"

namespace engine {
class Engine;
}
namespace kits::effects {
class Animator;
}
namespace kits::fps {
class Joystick;
}

namespace ui_palette {
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBar{0.05f, 0.06f, 0.09f, 0.62f};
inline constexpr engine::Color kBlue{0.2f, 0.46f, 0.86f, 1};
inline constexpr engine::Color kGreen{0.2f, 0.62f, 0.3f, 1};
inline constexpr engine::Color kOrange{0.9f, 0.55f, 0.16f, 1};
inline constexpr engine::Color kRed{0.78f, 0.26f, 0.22f, 1};
inline constexpr engine::Color kGrey{0.3f, 0.32f, 0.37f, 1};
// Text on a panel.
inline constexpr engine::Color kLabel{0.85f, 0.88f, 0.95f, 1};
// A panel's background at the given opacity: the level's panels and the settings hide
// what lies behind them, the sandbox's panels show a little of the scene.
constexpr engine::Color panel(float opacity) {
    return {0.07f, 0.08f, 0.11f, opacity};
}
}  // namespace ui_palette

class InterfaceBuilder {
  public:
    explicit InterfaceBuilder(engine::Engine& engine) : engine_(engine) {}

    // A root object with a canvas laid out for a 1920 x 1080 reference screen, scaled
    // down where needed so that 1080 x 1080 reference pixels always fit on screen.
    engine::GameObject& canvas(const std::string& name);

    // A rectangle, drawn in `color` unless it is fully transparent.
    engine::GameObject& panel(const std::string& name, engine::GameObject& parent,
                              const engine::UiRect& rect, engine::Color color);

    // An undrawn rectangle filling its parent, to show or hide children together.
    engine::GameObject& group(const std::string& name, engine::GameObject& parent);

    // A text; with a phrase it follows the current language, otherwise it shows
    // `initial` until the game writes it.
    engine::Text& text(const std::string& name, engine::GameObject& parent,
                       const engine::UiRect& rect, const std::string& phrase, int size,
                       engine::TextAnchor anchor, engine::Color color = ui_palette::kWhite,
                       const std::string& initial = {});

    // A button with a centred "Label": a phrase, or the `fixed` text.
    engine::Button& button(const std::string& name, engine::GameObject& parent,
                           const engine::UiRect& rect, engine::Color color,
                           const std::string& phrase, int size, const std::string& fixed = {});

    // Makes `button` read as greyed out while it is not clickable: darker but opaque
    // (nothing shows through it), with every text on it dimmed.
    void showLocked(engine::Button& button);

    // Gives `button` a second label for phones, "LabelPhone" (a phrase that names no
    // key), beside its "Label", which stays the desktop one. The caller shows the label
    // of the device: `desktop` with the desktop-only objects, `phone` with the phone ones.
    struct DeviceLabels {
        engine::GameObject& desktop;
        engine::GameObject& phone;
    };
    DeviceLabels phoneLabel(engine::Button& button, const std::string& phonePhrase, int size);

    // A thumb joystick: a base in `color` with a half-white handle in its middle.
    kits::fps::Joystick& joystick(const std::string& name, engine::GameObject& parent,
                                  const engine::UiRect& rect, engine::Color color,
                                  const std::string& handleName, float handleSide);

    // The points box top left: "ScoreBox" with the points (popping when they grow)
    // and the "ScoreLabel" beside them.
    struct Points {
        engine::Text& text;
        kits::effects::Animator& pop;
    };
    Points pointsBox(engine::GameObject& canvas, const std::string& pointsName,
                     engine::Color labelColor);

  private:
    engine::Engine& engine_;
};
