#pragma once
// The interface of a destruction level: one canvas laid out for a 1920 x 1080 reference screen
// that scales to any screen (a portrait phone sees it as 1080 x 1920), with
//
//   the top bar       "Score" (points, with its "add" pop), "InventoryButton",
//                     "PauseButton", a help button that reopens the tutorial
//   in play           "Hand" (raised while grab mode is on), "ArmHint" (an unarmed
//                     bomb in sight), "ThrowMeter" (while carrying), a crosshair on
//                     desktop
//   the phone layer   a joystick, a look pad over the rest of the screen and the grab,
//                     select and "UseButton" thumb buttons (shown on phones only)
//   panels            "InventoryPanel" with "Bomb1".."BombN" (one slot per bomb kind,
//                     five to a row; where more rows than fit a 1080-high screen
//                     the slots shrink, more to a row, to seven tenths of their
//                     size, then three rows show at a time and scroll by the wheel,
//                     a drag or the chosen kind, with "BombScrollBar" beside them;
//                     each slot with a "SelectedFrame" shown while its kind is
//                     chosen), "Price1".."PriceN",
//                     "BombInfo", "SpawnButton", "RewardButton" and a close button;
//                     "PausePanel" with resume, "RestartButton", "MenuButton" and
//                     "SettingsButton";
//                     "FinishPanel" with "Score2", "NextLevelButton" (when there is
//                     a next level), "ContinueButton", "RestartButton" and
//                     "MenuButton"; "TutorialPanel" with "TutorialButton";
//                     "LevelLoadPanel" (the way to the next level) with "NextButton"
//
// The panels are drawn in that order, but the pause panel above them all: it can open
// over the tutorial, and its buttons, not the tutorial's, take the clicks.
// Only the top bar, the tutorial and the in-play layer start shown. Every text comes
// from the localization kit's phrases, so it follows the current language. Buttons
// are built unbound; the level scene binds them to the components they drive.

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Engine;
class Image;
class Text;
class UiRect;
}  // namespace engine
namespace kits::effects {
class Animator;
}
namespace kits::fps {
class Joystick;
class LookPad;
class TouchButton;
}  // namespace kits::fps

// The shop's slots when the scene does not say: one per standard bomb kind.
inline constexpr int kShopSlots = 5;
// Slots in one row of the shop at full size; more kinds wrap to further rows.
inline constexpr int kShopSlotsPerRow = 5;

struct LevelHud {
    engine::ObjectRef canvas;

    engine::Ref<engine::Text> score;
    engine::Ref<kits::effects::Animator> scoreAnim;
    engine::Ref<engine::Button> inventoryButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> helpButton;
    engine::ObjectRef topButtons;  // the group that hides its buttons for a second

    engine::ObjectRef hand;
    engine::Ref<kits::effects::Animator> handAnim;
    engine::ObjectRef armHint;
    // The throw's strength meter ("ThrowMeter"), hidden until a bomb is carried.
    engine::ObjectRef throwMeter;
    engine::Ref<engine::Text> throwLabel;
    engine::Ref<engine::UiRect> throwFill;
    engine::Ref<engine::Image> throwFillImage;
    engine::Ref<engine::UiRect> throwMark;
    float throwMeterWidth = 0;
    // The frame drawn over the throw's hit point, its tinted parts and its distance.
    engine::Ref<engine::UiRect> throwTarget;
    std::vector<engine::Ref<engine::Image>> throwTargetParts;
    engine::Ref<engine::Text> throwTargetDistance;

    engine::ObjectRef inventoryPanel;
    std::vector<engine::Ref<engine::Button>> bombButtons;
    std::vector<engine::Ref<engine::Text>> prices;
    std::vector<engine::Ref<engine::Image>> bombIcons;
    std::vector<engine::ObjectRef> bombFrames;  // each slot's "SelectedFrame", hidden
    engine::Ref<engine::Text> bombInfo;
    engine::Ref<engine::Button> spawnButton;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> closeInventoryButton;

    engine::ObjectRef pausePanel;
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> pauseRestartButton;
    engine::Ref<engine::Button> pauseMenuButton;
    engine::Ref<engine::Button> pauseSettingsButton;
    engine::ObjectRef pauseBox;  // the pause panel's box (the settings panel stands in for it)

    engine::ObjectRef finishPanel;
    engine::Ref<engine::Text> score2;
    engine::Ref<kits::effects::Animator> score2Anim;
    engine::Ref<engine::Button> nextLevelButton;  // hidden unless a next level exists
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> finishRestartButton;
    engine::Ref<engine::Button> finishMenuButton;

    // The loading panel of the way to the next level ("LevelLoadPanel").
    engine::ObjectRef loadPanel;
    engine::ObjectRef loadText;
    engine::Ref<engine::Button> loadNextButton;

    engine::ObjectRef tutorialPanel;
    engine::Ref<engine::Button> tutorialButton;
    engine::ObjectRef tutorialDesktop;  // the desktop and phone variants of its text
    engine::ObjectRef tutorialPhone;

    engine::Ref<kits::fps::Joystick> joystick;
    engine::Ref<kits::fps::LookPad> lookPad;
    engine::Ref<kits::fps::TouchButton> grabButton;
    engine::Ref<kits::fps::TouchButton> selectButton;
    engine::Ref<engine::Button> useButton;

    // What DeviceType shows on phones only, and on desktop only.
    std::vector<engine::ObjectRef> mobileUI;
    std::vector<engine::ObjectRef> desktopUI;
};

LevelHud buildLevelHud(engine::Engine& engine, int shopSlots = kShopSlots);
