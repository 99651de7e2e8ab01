#pragma once
// The construction view's interface, on one canvas laid out for a 1920 x 1080 reference screen:
//
//   "PanelMain"      the category buttons "PlaneButton", "TreeButton", "HouseButton",
//                    "RoadButton", "FenceButton", "ResetButton", "PlayerSpawnButton"
//                    (hidden until a plate exists), "AddScoreButton" (opens the top-up
//                    panel), the points "ConstructScore" and "PauseButton"
//   "PanelPlane" ... "PanelFence"   a row of template buttons ("Plane1", "Tree2", ...,
//                    by category and index from 1) and a "Back" button each
//   "InfoPlayer"     the hint shown while the player's position is being chosen
//   "TopUpPanel"     "TopUpButton" (500 points for a rewarded advert) and "TopUpClose"
//   phone only       "FlyJoystick", "FlyLookPad", "SpeedUp" and the install buttons
//                    "RotateLeft", "RotateRight", "Confirm", "Cancel"
//   desktop only     "KeysHint"
//
// The reset, top-up and walk buttons and the hint have a desktop text ("Label", "Text")
// that names the key and a phone one ("LabelPhone", "TextPhone") that names none; each
// sits in the desktop-only or phone-only list.
//
// Every text is a phrase of the localization kit. Buttons are built unbound.

#include <array>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/flow/content_catalogue.h"

namespace engine {
class Button;
class Engine;
class Text;
}  // namespace engine
namespace kits::effects {
class Animator;
}
namespace kits::fps {
class Joystick;
class LookPad;
class TouchButton;
}  // namespace kits::fps

inline constexpr int kCategories = 5;

struct SandboxInterface {
    engine::ObjectRef canvas;
    engine::ObjectRef panelMain;
    std::array<engine::ObjectRef, kCategories> categoryPanels;  // plate, tree, house, road, fence
    std::array<engine::Ref<engine::Button>, kCategories> categoryButtons;
    std::array<std::vector<engine::Ref<engine::Button>>, kCategories> templateButtons;
    std::array<engine::Ref<engine::Button>, kCategories> backButtons;
    // The price label of each template of a priced category, by index (empty otherwise).
    std::array<std::vector<engine::Ref<engine::Text>>, kCategories> templatePrices;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> playerSpawnButton;
    engine::Ref<engine::Button> addScoreButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> score;
    engine::Ref<kits::effects::Animator> scoreAnim;
    engine::ObjectRef infoPlayer;
    engine::ObjectRef topUpPanel;
    engine::Ref<engine::Button> topUpButton;
    engine::Ref<engine::Button> topUpClose;
    engine::Ref<kits::fps::Joystick> joystick;
    engine::Ref<kits::fps::LookPad> lookPad;
    engine::Ref<kits::fps::TouchButton> speedUp;
    engine::Ref<engine::Button> rotateLeft;
    engine::Ref<engine::Button> rotateRight;
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> cancel;
    std::vector<engine::ObjectRef> phoneOnly;
    std::vector<engine::ObjectRef> desktopOnly;
};

// One category button and one panel per category of `categories` (the content
// catalogue's, in panel order), a template button per template, with price labels
// where the category is priced.
SandboxInterface buildSandboxInterface(
    engine::Engine& engine, const std::array<CatalogueCategory, kCategories>& categories);
