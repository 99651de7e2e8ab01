#include "game/destruction/level_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/ui/ui.h"
#include "game/destruction/score_pops.h"
#include "game/flow/click_sound.h"
#include "game/flow/device_rect.h"
#include "game/flow/interface_builder.h"
#include "game/flow/row_scroller.h"
#include "kits/effects/animator.h"
#include "kits/effects/animator_controller.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"
#include "kits/fps/touch_button.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;

using namespace ui_palette;

// Opaque: these panels open over one another (the pause over the tutorial or the
// finish, the finish or the shop under the tutorial), and nothing of the panel below
// may show through the one above.
constexpr Color kPanel = panel(1);

kits::effects::AnimatorController handRaise() {
    // The interface ignores an element's position, so the hand grows into view instead.
    kits::effects::AnimatorController c;
    // Two states driven by one bool: "start" true leads to Raised, false to Lowered. The parameter
    // begins false to agree with the default state.
    c.defaultState = "Lowered";
    c.parameters = {{"start", false}};
    kits::effects::AnimatorState low;
    low.name = "Lowered";
    // Each state starts at the scale where the other one ends, 1 down to 0.7 here and 0.7 up to 1
    // below, so switching between finished states makes no jump. Lowered only shrinks the hand;
    // hiding it is a matter of its active flag.
    low.scale = {{0, engine::Vec3(1)}, {0.15f, engine::Vec3(0.7f, 0.7f, 1)}};
    kits::effects::AnimatorState raised;
    raised.name = "Raised";
    raised.scale = {{0, engine::Vec3(0.7f, 0.7f, 1)}, {0.15f, engine::Vec3(1)}};
    c.states = {low, raised};
    c.transitions = {{"", "Raised", "start", true}, {"", "Lowered", "start", false}};
    return c;
}

void buildTopBar(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    const InterfaceBuilder::Points points = ui.pointsBox(canvas, "Score", kLabel);
    hud.score = points.text;
    hud.scoreAnim = points.pop;

    GameObject& buttons = ui.group("TopButtons", canvas);
    hud.topButtons = buttons;
    hud.inventoryButton =
        ui.button("InventoryButton", buttons, UiRect::at({1, 0}, {-24, 24}, {260, 104}), kOrange,
                  "LevelBombsButton", 40);
    // On desktop the pause button's label also names its key ("II (Esc)"); on a phone
    // it is the small square it was.
    hud.pauseButton = ui.button("PauseButton", buttons, UiRect::at({1, 0}, {-304, 24}, {210, 104}),
                                kGrey, "", 44, "II");
    auto& pausePlace = hud.pauseButton->gameObject().addComponent<DeviceRect>();
    pausePlace.anchor = {1, 0};
    pausePlace.position = {-304, 24};
    pausePlace.size = {104, 104};
    hud.helpButton = ui.button("HelpButton", buttons, UiRect::at({1, 0}, {-534, 24}, {104, 104}),
                               kGrey, "", 48, "?");
    auto& helpPlace = hud.helpButton->gameObject().addComponent<DeviceRect>();
    helpPlace.anchor = {1, 0};
    helpPlace.position = {-428, 24};
    helpPlace.size = {104, 104};
}

// The throw's strength meter, above the arm hint: a line of text over a bar whose fill
// follows the throw's speed, with the bomb's threshold marked. Shown while carrying.
void buildThrowMeter(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    constexpr float kWidth = 560;
    GameObject& meter =
        ui.panel("ThrowMeter", canvas, UiRect::at({0.5f, 0.5f}, {0, 150}, {660, 96}), kBar);
    meter.getComponent<engine::Image>()->raycastTarget = false;
    engine::Text& label = ui.text("ThrowLabel", meter, UiRect::at({0.5f, 0}, {0, 6}, {640, 46}), "",
                                  32, TextAnchor::MiddleCenter, kLabel);
    GameObject& track = ui.panel("Track", meter, UiRect::at({0.5f, 1}, {0, -14}, {kWidth, 26}),
                                 Color{0.2f, 0.22f, 0.27f, 1});
    GameObject& fill = ui.panel("Fill", track, UiRect::at({0, 0}, {0, 0}, {0, 26}, {0, 0}), kWhite);
    GameObject& mark = ui.panel("Mark", track, UiRect::at({0, 0.5f}, {0, 0}, {6, 44}, {0.5f, 0.5f}),
                                Color{1, 0.85f, 0.4f, 1});
    for (GameObject* part : {&track, &fill, &mark})
        part->getComponent<engine::Image>()->raycastTarget = false;
    meter.setActive(false);

    // The target frame: four corner brackets and the distance, placed over the hit
    // point by the throw preview (top-left anchored, in reference pixels).
    GameObject& frame =
        ui.panel("ThrowTarget", canvas, UiRect::at({0, 0}, {0, 0}, {84, 84}, {0.5f, 0.5f}),
                 Color{0, 0, 0, 0});
    constexpr float kArm = 26, kThick = 6;
    const Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Vec2 corner : corners) {
        for (const bool across : {true, false}) {
            GameObject& bar = ui.panel(
                "Bracket", frame,
                UiRect::at(corner, {0, 0}, across ? Vec2(kArm, kThick) : Vec2(kThick, kArm)),
                kWhite);
            bar.getComponent<engine::Image>()->raycastTarget = false;
            hud.throwTargetParts.emplace_back(*bar.getComponent<engine::Image>());
        }
    }
    hud.throwTargetDistance = ui.text("Distance", frame, UiRect::at({0.5f, 1}, {0, 44}, {220, 40}),
                                      "", 30, TextAnchor::MiddleCenter, kWhite);
    frame.setActive(false);
    hud.throwTarget = *frame.getComponent<engine::UiRect>();
    hud.throwMeter = meter;
    hud.throwLabel = label;
    hud.throwFill = *fill.getComponent<engine::UiRect>();
    hud.throwFillImage = *fill.getComponent<engine::Image>();
    hud.throwMark = *mark.getComponent<engine::UiRect>();
    hud.throwMeterWidth = kWidth;
}

void buildPlayLayer(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    GameObject& crosshair =
        ui.panel("Crosshair", canvas, UiRect::at({0.5f, 0.5f}, {0, 0}, {10, 10}), kWhite);
    crosshair.getComponent<engine::Image>()->raycastTarget = false;
    hud.desktopUI.push_back(crosshair);

    // The hand: a glove drawn from blocks, bottom right of the view.
    GameObject& hand =
        ui.panel("Hand", canvas, UiRect::at({1, 1}, {-300, -40}, {240, 300}), Color{0, 0, 0, 0});
    constexpr Color kSkin{0.93f, 0.74f, 0.6f, 1};
    constexpr Color kCuff{0.2f, 0.3f, 0.55f, 1};
    const float fingers[4][2] = {{30, 150}, {80, 175}, {130, 170}, {180, 140}};
    for (int i = 0; i < 4; ++i) {
        GameObject& f = ui.panel(
            "Finger", hand, UiRect::at({0, 1}, {fingers[i][0], -120}, {42, fingers[i][1]}), kSkin);
        f.getComponent<engine::Image>()->raycastTarget = false;
    }
    GameObject& palm = ui.panel("Palm", hand, UiRect::at({0, 1}, {24, -40}, {204, 150}), kSkin);
    palm.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& thumb = ui.panel("Thumb", hand, UiRect::at({0, 1}, {0, -70}, {60, 110}), kSkin);
    thumb.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& cuff = ui.panel("Cuff", hand, UiRect::at({0, 1}, {30, 0}, {192, 50}), kCuff);
    cuff.getComponent<engine::Image>()->raycastTarget = false;
    auto& raise = hand.addComponent<kits::effects::Animator>(handRaise());
    // On a phone the thumb buttons sit bottom right: the hand shows above the stick.
    auto& handPlace = hand.addComponent<DeviceRect>();
    handPlace.anchor = {0, 1};
    handPlace.position = {70, -430};
    handPlace.size = {240, 300};
    hand.setActive(false);
    hud.hand = hand;
    hud.handAnim = raise;

    // Tall enough for a hint that wraps onto two lines (the Russian one on a phone).
    GameObject& hint =
        ui.panel("ArmHint", canvas, UiRect::at({0.5f, 0.5f}, {0, 263}, {640, 110}), kBar);
    hint.getComponent<engine::Image>()->raycastTarget = false;
    engine::Text& desktop = ui.text("ArmHintDesktop", hint, UiRect::fill(), "LevelArmHintDesktop",
                                    40, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.4f, 1});
    engine::Text& phone = ui.text("ArmHintPhone", hint, UiRect::fill(), "LevelArmHintPhone", 40,
                                  TextAnchor::MiddleCenter, Color{1, 0.85f, 0.4f, 1});
    hud.desktopUI.push_back(desktop.gameObject());
    hud.mobileUI.push_back(phone.gameObject());
    hint.setActive(false);
    hud.armHint = hint;

    buildThrowMeter(ui, canvas, hud);
}

void buildPhoneLayer(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    // Only the group goes into mobileUI; the controls created inside it follow their parent and
    // need no entry of their own.
    GameObject& layer = ui.group("PhoneControls", canvas);
    hud.mobileUI.push_back(layer);

    // The look pad takes every finger that lands on no other control.
    GameObject& pad = ui.panel("LookPad", layer, UiRect::fill(), Color{0, 0, 0, 0.001f});
    hud.lookPad = pad.addComponent<kits::fps::LookPad>();

    hud.joystick = ui.joystick("Joystick", layer, UiRect::at({0, 1}, {60, -60}, {340, 340}),
                               Color{1, 1, 1, 0.16f}, "Knob", 140);

    // Returns the bare object because the callers add different components: TouchButton for select
    // and grab, engine::Button for use. The position counts from the lower right corner.
    auto thumbButton = [&](const std::string& name, Vec2 position, float size, Color color,
                           const std::string& phrase) -> GameObject& {
        GameObject& b = ui.panel(name, layer, UiRect::at({1, 1}, position, {size, size}), color);
        ui.text("Label", b, UiRect::fill(), phrase, 36, TextAnchor::MiddleCenter);
        return b;
    };
    // The other two are placed around this one with gaps of 30. It ends 60 + 230 = 290 from the
    // right and the bottom, so grab starts 320 from the right and use 320 from the bottom.
    GameObject& select = thumbButton("SelectButton", {-60, -60}, 230,
                                     Color{0.2f, 0.46f, 0.86f, 0.75f}, "LevelSelect");
    hud.selectButton = select.addComponent<kits::fps::TouchButton>();
    GameObject& grab =
        thumbButton("GrabButton", {-320, -80}, 180, Color{0.9f, 0.55f, 0.16f, 0.75f}, "LevelGrab");
    hud.grabButton = grab.addComponent<kits::fps::TouchButton>();
    GameObject& use =
        thumbButton("UseButton", {-90, -320}, 170, Color{0.78f, 0.22f, 0.2f, 0.8f}, "LevelUse");
    hud.useButton = use.addComponent<engine::Button>();
    // Hidden by itself, so activating the phone layer does not bring it up.
    use.setActive(false);
}

// The gold frame that marks the chosen slot: four bars along its edges, hidden until
// the slot is chosen.
engine::ObjectRef slotFrame(InterfaceBuilder& ui, GameObject& slot) {
    constexpr Color kGold{1, 0.8f, 0.25f, 1};
    constexpr float kThick = 8;
    GameObject& frame = ui.group("SelectedFrame", slot);
    // Each bar spans one edge: anchored along it, kThick deep into the slot.
    auto edge = [&](Vec2 from, Vec2 to, Vec2 pivot, Vec2 size) {
        // The two anchors stretch the bar along its edge, so its size there is 0, meaning no
        // longer and no shorter than the slot. The pivot lies on the edge and makes the thickness
        // grow inwards: the lower bar has pivot y 1 and covers the slot's last 8 units.
        UiRect r;
        r.anchorMin = from;
        r.anchorMax = to;
        r.pivot = pivot;
        r.sizeDelta = size;
        // The bars lie over the slot's button, so they must let clicks through to it.
        ui.panel("Bar", frame, r, kGold).getComponent<engine::Image>()->raycastTarget = false;
    };
    edge({0, 0}, {1, 0}, {0.5f, 0}, {0, kThick});
    edge({0, 1}, {1, 1}, {0.5f, 1}, {0, kThick});
    edge({0, 0}, {0, 1}, {0, 0.5f}, {kThick, 0});
    edge({1, 0}, {1, 1}, {1, 0.5f}, {kThick, 0});
    frame.setActive(false);
    // The group is returned, not the bars, so one flag shows or hides all four.
    return frame;
}

// How the shop's slots are laid out: at full size five to a row; with more rows than
// the panel has room for on the reference screen the slots shrink (more to a row) down
// to seven tenths of their size, and beyond that the rows scroll.
struct ShopGrid {
    float scale = 1;  // of a slot's 176 x 250 and its texts
    int perRow = kShopSlotsPerRow;
    int rows = 1;
    int shownRows = 1;
    float rowStep() const { return 270.0f * scale; }
    float columnStep() const { return 196.0f * scale; }
};

ShopGrid shopGrid(int slots) {
    // 1080 reference pixels less a margin and the title, description and buttons.
    constexpr float kRowsRoom = 1040.0f - 430.0f;
    constexpr float kRowWidth = 960.0f;
    ShopGrid grid;
    for (int percent = 100; percent >= 70; --percent) {
        grid.scale = static_cast<float>(percent) / 100.0f;
        grid.perRow = std::max(
            kShopSlotsPerRow,
            static_cast<int>((kRowWidth + 20.0f * grid.scale) / grid.columnStep() + 0.001f));
        grid.rows = std::max(1, (slots + grid.perRow - 1) / grid.perRow);
        grid.shownRows = grid.rows;
        if (static_cast<float>(grid.rows) * grid.rowStep() <= kRowsRoom) return grid;
    }
    grid.shownRows = static_cast<int>(kRowsRoom / grid.rowStep());
    return grid;
}

void buildInventory(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud, int slots) {
    const ShopGrid grid = shopGrid(slots);
    const float s = grid.scale;
    const float rowsHeight = grid.rowStep() * static_cast<float>(grid.shownRows);
    const float extra = rowsHeight - 270.0f;  // beyond the one full-size row of five
    // Opaque: the bright "Press E to arm" hint sits behind it and showed through even
    // the nearly opaque panel colour.
    GameObject& panel =
        ui.panel("InventoryPanel", canvas, UiRect::at({0.5f, 0.5f}, {0, 0}, {1040, 700 + extra}),
                 ui_palette::panel(1));
    hud.inventoryPanel = panel;
    ui.text("Title", panel, UiRect::at({0.5f, 0}, {0, 24}, {900, 80}), "LevelShopTitle", 52,
            TextAnchor::MiddleCenter);
    hud.closeInventoryButton = ui.button(
        "CloseButton", panel, UiRect::at({1, 0}, {-20, 20}, {84, 84}), kGrey, "", 44, "X");

    // The rows, centred in the panel.
    const float rowWidth = grid.columnStep() * static_cast<float>(grid.perRow) - 20.0f * s;
    const float left = (1040.0f - rowWidth) * 0.5f;
    const UiRect rowsRect = UiRect::at({0, 0}, {left, 130}, {rowWidth, rowsHeight});
    GameObject& rows = ui.panel("BombRows", panel, rowsRect, Color{0, 0, 0, 0});
    auto& scroller = rows.addComponent<RowScroller>();
    scroller.viewport = rows;
    scroller.top = 130;
    scroller.rowStep = grid.rowStep();
    scroller.visibleRows = grid.shownRows;
    const auto scaled = [s](float value) { return value * s; };
    const auto fontSize = [s](int size) { return static_cast<int>(std::lround(size * s)); };
    for (int i = 0; i < slots; ++i) {
        std::string n = std::to_string(i + 1);
        const int row = i / grid.perRow;
        const float x = left + static_cast<float>(i % grid.perRow) * grid.columnStep();
        const float y = 130.0f + static_cast<float>(row) * grid.rowStep();
        engine::Button& slot =
            ui.button("Bomb" + n, panel, UiRect::at({0, 0}, {x, y}, {scaled(176), scaled(250)}),
                      kGrey, "", 10);
        GameObject& slotObject = slot.gameObject();
        // The kind's swatch; the scene colours it like the bomb.
        GameObject& icon = ui.panel(
            "Icon", slotObject, UiRect::at({0.5f, 0}, {0, scaled(24)}, Vec2(scaled(110))), kWhite);
        auto& iconImage = *icon.getComponent<engine::Image>();
        iconImage.raycastTarget = false;
        hud.bombIcons.push_back(iconImage);
        ui.text("Name", slotObject,
                UiRect::at({0.5f, 0}, {0, scaled(140)}, {scaled(170), scaled(44)}), "",
                fontSize(30), TextAnchor::MiddleCenter, kWhite, "#" + n);
        engine::Text& price =
            ui.text("Price" + n, slotObject,
                    UiRect::at({0.5f, 1}, {0, scaled(-12)}, {scaled(170), scaled(56)}), "",
                    fontSize(30), TextAnchor::MiddleCenter, Color{1, 0.85f, 0.4f, 1});
        hud.bombButtons.push_back(slot);
        hud.prices.push_back(price);
        hud.bombFrames.push_back(slotFrame(ui, slotObject));
        scroller.items.push_back({slotObject, row, hud.bombFrames.back()});
    }
    if (grid.shownRows < grid.rows) {
        // Over the slots while a drag scrolls them, so lifting the finger buys nothing;
        // and the bar at the panel's right edge.
        GameObject& shield = ui.panel("BombRowsShield", panel, rowsRect, Color{0, 0, 0, 0});
        shield.addComponent<engine::Image>(Color{0, 0, 0, 0});
        shield.setActive(false);
        scroller.dragShield = shield;
        GameObject& track =
            ui.panel("BombScrollBar", panel, UiRect::at({1, 0}, {-12, 130}, {10, rowsHeight}),
                     Color{1, 1, 1, 0.12f});
        track.getComponent<engine::Image>()->raycastTarget = false;
        GameObject& thumb = ui.panel("BombScrollThumb", track, UiRect::fill(), kOrange);
        thumb.getComponent<engine::Image>()->raycastTarget = false;
        scroller.bar = track;
        scroller.barThumb = *thumb.getComponent<UiRect>();
    }

    engine::Text& info =
        ui.text("BombInfo", panel, UiRect::at({0.5f, 0}, {0, 400 + extra}, {960, 150}), "", 34,
                TextAnchor::MiddleCenter);
    hud.bombInfo = info;

    hud.spawnButton = ui.button("SpawnButton", panel, UiRect::at({0.5f, 1}, {170, -36}, {400, 104}),
                                kGreen, "LevelSpawnButton", 44);
    ui.showLocked(*hud.spawnButton);
    engine::Button& reward =
        ui.button("RewardButton", panel, UiRect::at({0.5f, 1}, {-270, -36}, {420, 104}), kBlue,
                  "LevelRewardButton", 36);
    reward.gameObject().setActive(false);
    hud.rewardButton = reward;
    panel.setActive(false);
}

// Makes a dimming sheet over the whole view with the box inside it, and returns the box, because
// the callers fill that. The sheet is the box's parent, and it is the one to show or hide: hiding
// only the box would leave the view dimmed.
GameObject& centredPanel(InterfaceBuilder& ui, const std::string& name, GameObject& canvas,
                         Vec2 size, const std::string& titlePhrase) {
    GameObject& dim = ui.panel(name, canvas, UiRect::fill(), Color{0, 0, 0, 0.45f});
    GameObject& box = ui.panel("Box", dim, UiRect::at({0.5f, 0.5f}, {0, 0}, size), kPanel);
    ui.text("Title", box, UiRect::at({0.5f, 0}, {0, 30}, {size.x - 60, 90}), titlePhrase, 60,
            TextAnchor::MiddleCenter);
    return box;
}

void buildPause(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    GameObject& box = centredPanel(ui, "PausePanel", canvas, {700, 760}, "LevelPauseTitle");
    hud.pausePanel = box.transform().parent()->gameObject();
    hud.pauseBox = box;
    hud.resumeButton = ui.button("ResumeButton", box, UiRect::at({0.5f, 0}, {0, 160}, {520, 110}),
                                 kGreen, "LevelResumeButton", 44);
    hud.pauseRestartButton =
        ui.button("RestartButton", box, UiRect::at({0.5f, 0}, {0, 300}, {520, 110}), kOrange,
                  "LevelRestartButton", 44);
    hud.pauseMenuButton = ui.button("MenuButton", box, UiRect::at({0.5f, 0}, {0, 440}, {520, 110}),
                                    kGrey, "LevelMenuButton", 44);
    hud.pauseSettingsButton =
        ui.button("SettingsButton", box, UiRect::at({0.5f, 0}, {0, 580}, {520, 110}), kBlue,
                  "SettingsButton", 44);
    hud.pausePanel->setActive(false);
}

void buildFinish(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    GameObject& box = centredPanel(ui, "FinishPanel", canvas, {760, 850}, "LevelCompleteTitle");
    hud.finishPanel = box.transform().parent()->gameObject();
    // The points end left of the middle and their word starts right of it, with room
    // between them for the points' pop.
    engine::Text& score2 = ui.text("Score2", box, UiRect::at({0.5f, 0}, {-155, 130}, {290, 110}),
                                   "", 80, TextAnchor::MiddleRight, Color{1, 0.85f, 0.4f, 1}, "0");
    auto& pop = score2.gameObject().addComponent<kits::effects::Animator>(
        kits::effects::AnimatorController::scorePop());
    pop.unscaledTime = true;
    ui.text("Score2Label", box, UiRect::at({0.5f, 0}, {170, 130}, {260, 110}), "Очков", 44,
            TextAnchor::MiddleLeft, kLabel);
    hud.score2 = score2;
    hud.score2Anim = pop;
    // Shown by the level scene when the level this one unlocks exists.
    hud.nextLevelButton =
        ui.button("NextLevelButton", box, UiRect::at({0.5f, 0}, {0, 270}, {560, 110}), kBlue,
                  "LevelNextButton", 44);
    hud.nextLevelButton->gameObject().setActive(false);
    hud.continueButton =
        ui.button("ContinueButton", box, UiRect::at({0.5f, 0}, {0, 400}, {560, 110}), kGreen,
                  "LevelContinueButton", 44);
    hud.finishRestartButton =
        ui.button("RestartButton", box, UiRect::at({0.5f, 0}, {0, 530}, {560, 110}), kOrange,
                  "LevelRestartButton", 44);
    hud.finishMenuButton = ui.button("MenuButton", box, UiRect::at({0.5f, 0}, {0, 660}, {560, 110}),
                                     kGrey, "LevelMenuButton", 44);
    hud.finishPanel->setActive(false);
}

// The loading panel of the way to the next level, as the menu's: a shade over
// everything, a caption, the loading line and the next button (hidden until the wait
// is over).
void buildNextLevelLoading(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    GameObject& panel =
        ui.panel("LevelLoadPanel", canvas, UiRect::fill(), Color{0.03f, 0.04f, 0.08f, 0.94f});
    ui.text("LoadTitle", panel, UiRect::at({0.5f, 0.5f}, {0, -170}, {1400, 110}), "LevelNextButton",
            76, TextAnchor::MiddleCenter, Color{1, 0.6f, 0.2f, 1});
    engine::Text& text = ui.text("LoadText", panel, UiRect::at({0.5f, 0.5f}, {0, -40}, {1000, 70}),
                                 "MenuLoading", 44, TextAnchor::MiddleCenter, kLabel);
    engine::Button& next =
        ui.button("NextButton", panel, UiRect::at({0.5f, 0.5f}, {0, 120}, {420, 110}), kOrange,
                  "MenuPlay", 48);
    next.gameObject().setActive(false);
    panel.setActive(false);
    hud.loadPanel = panel;
    hud.loadText = text.gameObject();
    hud.loadNextButton = next;
}

void buildTutorial(InterfaceBuilder& ui, GameObject& canvas, LevelHud& hud) {
    GameObject& box = centredPanel(ui, "TutorialPanel", canvas, {1060, 780}, "LevelTutorialTitle");
    hud.tutorialPanel = box.transform().parent()->gameObject();
    engine::Text& desktop =
        ui.text("TutorialDesktop", box, UiRect::at({0.5f, 0}, {0, 120}, {980, 500}),
                "LevelTutorialDesktop", 34, TextAnchor::UpperLeft);
    engine::Text& phone = ui.text("TutorialPhone", box, UiRect::at({0.5f, 0}, {0, 120}, {980, 500}),
                                  "LevelTutorialPhone", 34, TextAnchor::UpperLeft);
    // Controller shows the variant of the device; both start hidden.
    desktop.gameObject().setActive(false);
    phone.gameObject().setActive(false);
    hud.tutorialDesktop = desktop.gameObject();
    hud.tutorialPhone = phone.gameObject();
    hud.tutorialButton =
        ui.button("TutorialButton", box, UiRect::at({0.5f, 1}, {0, -36}, {480, 110}), kGreen,
                  "LevelTutorialButton", 44);
}

}  // namespace

LevelHud buildLevelHud(engine::Engine& engine, int shopSlots) {
    LevelHud hud;
    InterfaceBuilder ui(engine);
    GameObject& canvas = ui.canvas("Canvas");
    engine.createObject("EventSystem").addComponent<engine::EventSystem>();
    hud.canvas = canvas;

    // Hierarchy order is drawing order, and the topmost element takes a click: the
    // phone layer lowest, panels on top, the pause panel above every other panel (it
    // can open over the tutorial, whose button must not catch its clicks).
    buildPhoneLayer(ui, canvas, hud);
    buildPlayLayer(ui, canvas, hud);
    buildTopBar(ui, canvas, hud);
    buildInventory(ui, canvas, hud, shopSlots);
    buildFinish(ui, canvas, hud);
    buildTutorial(ui, canvas, hud);
    buildNextLevelLoading(ui, canvas, hud);
    buildPause(ui, canvas, hud);
    // The "+50" over every part a blast frees (drawn over the rest of the interface).
    canvas.addComponent<ScorePops>().canvas = *canvas.getComponent<engine::Canvas>();
    // Every button clicks audibly.
    auto& click = canvas.addComponent<engine::AudioSource>();
    click.clip = engine::synthesizeClick();
    click.volume = 0.6f;
    canvas.addComponent<ClickSound>().source = click;
    return hud;
}
