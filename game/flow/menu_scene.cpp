/*
 * Builds the whole menu in code: a small 3D town for the camera to circle, and over it a canvas
 * with the level list, the sound and sensitivity row, the points, the loading panels and the
 * settings. Small helpers create the labels, buttons, bars and shapes; buildMenuScene places them
 * and wires them to the components that act on them. Whatever must vanish together hangs from one
 * object, `menu`, while the loading and settings panels hang from the canvas beside it. The
 * loaders, LevelUnlock and the scroller are therefore created early and receive their references
 * as the parts come into being.
 */
#include "game/flow/menu_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "game/flow/audio_control.h"
#include "game/flow/click_sound.h"
#include "game/flow/content_catalogue.h"
#include "game/flow/fake_level_loader.h"
#include "game/flow/fake_load_level.h"
#include "game/flow/fit_to_width.h"
#include "game/flow/interface_builder.h"
#include "game/flow/level_lock_view.h"
#include "game/flow/level_unlock.h"
#include "game/flow/menu_backdrop.h"
#include "game/flow/pad_navigator.h"
#include "game/flow/player_settings.h"
#include "game/flow/row_scroller.h"
#include "game/flow/sensetive.h"
#include "game/flow/settings_panel.h"
#include "game/flow/slider_value_text.h"
#include "kits/localization/localized_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
using ui_palette::kWhite;
constexpr Color kLevelBlue{0.16f, 0.42f, 0.86f, 1};
constexpr Color kSandboxGreen{0.18f, 0.62f, 0.34f, 1};
constexpr Color kAccentOrange{1.0f, 0.58f, 0.16f, 1};
constexpr Color kPanelShade{0.04f, 0.06f, 0.11f, 0.78f};
// The title's left edge, and the points box's place at the top right (reference pixels
// from the right edge, and its width).
constexpr float kTitleLeft = 84;
constexpr float kPointsRight = 48;
constexpr float kPointsWidth = 380;

// A localized label filling `rect` inside `parent`.
engine::Text& addLabel(engine::Engine& engine, GameObject& parent, const std::string& name,
                       const std::string& phrase, int size, TextAnchor anchor, UiRect rect,
                       Color color = kWhite, const char* font = kBoldFont) {
    GameObject& object = engine.createObject(name, &parent);
    object.addComponent<UiRect>(rect);
    auto& text = object.addComponent<engine::Text>("", size, anchor);
    text.color = color;
    text.font = font;
    // A label must not catch the pointer, or it would take the clicks meant for the button it lies
    // on.
    text.raycastTarget = false;
    // With an empty phrase no localizer is attached, so the text starts blank and belongs to the
    // caller: the version label and the sensitivity value rely on this.
    if (!phrase.empty()) object.addComponent<kits::localization::LocalizedText>(phrase);
    return text;
}

struct MenuButton {
    GameObject* object;
    engine::Button* button;
    engine::Text* caption;
};

// Creates the button as an image in `color`, whose tints below darken it by state, with a caption
// child that fills it. The caption is returned too, because the level buttons restyle it
// afterwards.
MenuButton addButton(engine::Engine& engine, GameObject& parent, const std::string& name,
                     const std::string& phrase, UiRect rect, Color color, int fontSize = 40) {
    GameObject& object = engine.createObject(name, &parent);
    object.addComponent<UiRect>(rect);
    object.addComponent<engine::Image>(color);
    auto& button = object.addComponent<engine::Button>();
    // A little darker at rest, full colour under the pointer, clearly darker pressed.
    button.colors.normalColor = Color{0.86f, 0.86f, 0.86f, 1};
    button.colors.highlightedColor = Color{1, 1, 1, 1};
    button.colors.pressedColor = Color{0.6f, 0.6f, 0.6f, 1};
    button.colors.disabledColor = Color{0.55f, 0.58f, 0.66f, 0.85f};
    auto& caption = addLabel(engine, object, name + "Caption", phrase, fontSize,
                             TextAnchor::MiddleCenter, UiRect::fill());
    return {&object, &button, &caption};
}

// A horizontal bar: a dark track with a coloured fill, optionally a handle.
engine::Slider& addBar(engine::Engine& engine, GameObject& parent, const std::string& name,
                       UiRect rect, Color fill, bool withHandle, float min, float max,
                       float value) {
    GameObject& object = engine.createObject(name, &parent);
    object.addComponent<UiRect>(rect);
    object.addComponent<engine::Image>(Color{0.12f, 0.14f, 0.2f, 0.95f});
    auto& slider = object.addComponent<engine::Slider>(min, max, value);
    // The loading bars are not interactable, so they show the disabled tint for as long as they
    // exist; white leaves the track's colour as it is.
    slider.colors.disabledColor = kWhite;
    slider.colors.highlightedColor = kWhite;

    GameObject& fillObject = engine.createObject(name + "Fill", &object);
    auto& fillRect = fillObject.addComponent<UiRect>(UiRect::fill());
    // Neither the fill nor the handle catches the pointer, so a press anywhere on the bar reaches
    // the track's image, which sits on the slider's own object.
    fillObject.addComponent<engine::Image>(fill).raycastTarget = false;
    slider.fillRect = fillRect;
    if (withHandle) {
        GameObject& handle = engine.createObject(name + "Handle", &object);
        auto& handleRect = handle.addComponent<UiRect>(UiRect::at({0, 0.5f}, {0, 0}, {34, 54}));
        handle.addComponent<engine::Image>(kWhite).raycastTarget = false;
        slider.handleRect = handleRect;
    }
    return slider;
}

void addShape(engine::Engine& engine, GameObject& parent, const std::string& name,
              engine::MeshKind kind, Vec3 position, Vec3 scale, Color color,
              engine::MaterialPattern pattern = engine::MaterialPattern::Plain) {
    GameObject& shape = engine.createObject(name, &parent);
    shape.transform().setPosition(position);
    shape.transform().setLocalScale(scale);
    // Each shape gets a material of its own, named after the shape, so recolouring one leaves the
    // others alone.
    shape.addComponent<engine::MeshRenderer>(
        kind, engine::Material::patterned(name, pattern, color, 0.1f, 0.3f));
}

// The town behind the menu: houses with flat roofs along two crossing roads, trees,
// and a bomb waiting in the square.
void buildBackdrop(engine::Engine& engine) {
    GameObject& camera = engine.createObject("MenuCamera");
    // The tag marks this camera as the main one. No position is set here because MenuBackdrop
    // places the camera at start and again every frame.
    camera.setTag(std::string(engine::Camera::kMainCameraTag));
    camera.addComponent<engine::Camera>();
    camera.addComponent<MenuBackdrop>();

    GameObject& sun = engine.createObject("Sun");
    sun.transform().setEulerAngles(Vec3(42, 130, 0));
    sun.addComponent<engine::Light>();

    GameObject& town = engine.createObject("Town");
    addShape(engine, town, "Ground", engine::MeshKind::Plane, Vec3(0), Vec3(160, 1, 160),
             Color{0.42f, 0.6f, 0.34f, 1}, engine::MaterialPattern::Grass);
    const Color asphalt{0.25f, 0.26f, 0.29f, 1};
    // The slab is 0.04 thick and centred at 0.02, so its top lies just above the ground plane at
    // 0; at the same height the two surfaces would flicker through each other.
    addShape(engine, town, "RoadX", engine::MeshKind::Box, Vec3(0, 0.02f, 0), Vec3(80, 0.04f, 4),
             asphalt, engine::MaterialPattern::Asphalt);
    addShape(engine, town, "RoadZ", engine::MeshKind::Box, Vec3(0, 0.02f, 0), Vec3(4, 0.04f, 80),
             asphalt, engine::MaterialPattern::Asphalt);

    static constexpr Color kWalls[] = {{0.86f, 0.36f, 0.27f, 1},
                                       {0.94f, 0.78f, 0.46f, 1},
                                       {0.66f, 0.70f, 0.78f, 1},
                                       {0.92f, 0.90f, 0.84f, 1},
                                       {0.45f, 0.58f, 0.80f, 1}};
    // Counts the cells of the 7 by 7 grid, skipped ones included, so n = 7 * (x + 3) + (z + 3).
    // Names, heights and colours all derive from it, which makes the town the same on every run.
    int n = 0;
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            // The cells on the two axes stay free for the roads. The last test holds when n % 7 is
            // 2 (n = 2: 10 % 7 = 3; n = 9: 45 % 7 = 3), which is the line z = -1, so that line
            // stays open as well and 30 houses remain.
            if (x == 0 || z == 0 || (n * 5) % 7 == 3) {
                ++n;
                continue;
            }
            // Five heights from 2.5 to 8.1: n = 0 gives 2.5, n = 1 gives 7 % 5 = 2 and so 5.3, n =
            // 7 gives 49 % 5 = 4 and so 8.1. The wall colour also follows n % 5, so houses of one
            // colour share one height.
            const float height = 2.5f + static_cast<float>((n * 7) % 5) * 1.4f;
            const Vec3 at(static_cast<float>(x) * 7.0f, 0, static_cast<float>(z) * 7.0f);
            const std::string id = std::to_string(n);
            // A box is placed by its centre, so it is raised by half its height to stand on the
            // ground. The roof slab below follows the same rule: 0.3 thick, centred 0.15 above the
            // walls.
            addShape(
                engine, town, "House" + id, engine::MeshKind::Box, at + Vec3(0, height * 0.5f, 0),
                Vec3(4.2f, height, 4.2f), kWalls[n % 5],
                n % 3 == 0 ? engine::MaterialPattern::Concrete : engine::MaterialPattern::Brick);
            addShape(engine, town, "Roof" + id, engine::MeshKind::Box,
                     at + Vec3(0, height + 0.15f, 0), Vec3(4.6f, 0.3f, 4.6f),
                     Color{0.35f, 0.22f, 0.18f, 1}, engine::MaterialPattern::Roof);
            ++n;
        }
    }
    for (int i = 0; i < 8; ++i) {
        // Steps of about 45 degrees make a ring of eight trees round the bomb. The start of 0.39,
        // half a step, keeps the trees off the centre lines of both roads.
        const float angle = static_cast<float>(i) * 0.785f + 0.39f;
        const Vec3 at(std::cos(angle) * 3.6f, 0, std::sin(angle) * 3.6f);
        const std::string id = std::to_string(i);
        addShape(engine, town, "TreeTrunk" + id, engine::MeshKind::Cylinder, at + Vec3(0, 0.5f, 0),
                 Vec3(0.25f, 1.0f, 0.25f), Color{0.45f, 0.32f, 0.2f, 1},
                 engine::MaterialPattern::Wood);
        addShape(engine, town, "TreeCrown" + id, engine::MeshKind::Cone, at + Vec3(0, 1.7f, 0),
                 Vec3(1.3f, 1.8f, 1.3f), Color{0.22f, 0.52f, 0.26f, 1});
    }
    // Scaled to 1.8 and centred at 0.9, the ball rests on the ground with its top at 1.8. The fuse
    // is centred at 1.95 and 0.5 long, so it starts at 1.7, a little inside the ball, and no gap
    // shows.
    addShape(engine, town, "Bomb", engine::MeshKind::Sphere, Vec3(0, 0.9f, 0), Vec3(1.8f),
             Color{0.12f, 0.12f, 0.14f, 1});
    addShape(engine, town, "BombFuse", engine::MeshKind::Cylinder, Vec3(0, 1.95f, 0),
             Vec3(0.12f, 0.5f, 0.12f), Color{0.95f, 0.6f, 0.2f, 1});
}

// The loading panel of a loader: a shade over everything, a caption, a bar and the
// next button (hidden until the wait is over).
struct LoadPanel {
    // The parts a loader needs to drive its panel. They are plain pointers to objects created
    // through the engine, and nothing here deletes them.
    GameObject* panel;
    GameObject* text;
    engine::Slider* bar;
    MenuButton next;
};

// Builds one panel, hidden, for either loader. `prefix` goes in front of every object name, so the
// two panels on the same canvas keep distinct names ("LoadPanel" and "SandboxLoadPanel").
LoadPanel addLoadPanel(engine::Engine& engine, GameObject& canvas, const std::string& prefix,
                       const std::string& titlePhrase, const std::string& tipPhrase) {
    GameObject& panel = engine.createObject(prefix + "LoadPanel", &canvas);
    panel.addComponent<UiRect>(UiRect::fill());
    panel.addComponent<engine::Image>(Color{0.03f, 0.04f, 0.08f, 0.9f});
    addLabel(engine, panel, prefix + "LoadTitle", titlePhrase, 76, TextAnchor::MiddleCenter,
             UiRect::at({0.5f, 0.5f}, {0, -170}, {1400, 110}), kAccentOrange);
    GameObject& text =
        addLabel(engine, panel, prefix + "LoadText", "MenuLoading", 44, TextAnchor::MiddleCenter,
                 UiRect::at({0.5f, 0.5f}, {0, -40}, {1000, 70}))
            .gameObject();
    auto& bar = addBar(engine, panel, prefix + "LoadProgress",
                       UiRect::at({0.5f, 0.5f}, {0, 50}, {900, 28}), kAccentOrange, false, 0, 1, 0);
    // The bar only displays progress from 0 to 1; the player must not be able to drag it.
    bar.interactable = false;
    addLabel(engine, panel, prefix + "LoadTip", tipPhrase, 30, TextAnchor::MiddleCenter,
             UiRect::at({0.5f, 0.5f}, {0, 130}, {1300, 60}), Color{0.8f, 0.84f, 0.92f, 1}, "");
    MenuButton next = addButton(engine, panel, prefix + "NextButton", "MenuPlay",
                                UiRect::at({0.5f, 0.5f}, {0, 250}, {420, 110}), kAccentOrange, 48);
    // The button is switched off by itself as well as with the panel, so showing the panel brings
    // up the caption and the bar only; the button has to be activated separately.
    next.object->setActive(false);
    panel.setActive(false);
    return {&panel, &text, &bar, next};
}

}  // namespace

// Builds the scene from back to front: the town, the canvas with the menu column, then the panels
// that cover it. Several steps depend on earlier ones: the level loop fills the loader, the
// scroller and LevelUnlock, and the settings panel comes last because it needs both `menu` and the
// PlayerSettings component.
void buildMenuScene(engine::Engine& engine) {
    buildBackdrop(engine);

    GameObject& canvas = InterfaceBuilder(engine).canvas("MenuCanvas");
    // Made before the pad's navigator, so it brings the next row into view before the
    // navigator moves the focus (row_scroller.h).
    auto& scroller = engine.createObject("LevelScroller").addComponent<RowScroller>();
    GameObject& events = engine.createObject("EventSystem");
    events.addComponent<engine::EventSystem>();
    events.addComponent<PadNavigator>();

    GameObject& menu = engine.createObject("MenuUI", &canvas);
    GameObject& column = engine.createObject("MenuColumn", &menu);
    // The whole height of the screen, 780 reference pixels wide, on the left.
    auto& columnRect = column.addComponent<UiRect>(UiRect::fill());
    // With both anchors at x = 0, the horizontal offsets are distances from the left edge, so the
    // column runs from 0 to 780 whatever the screen's width. Vertically the anchors still span the
    // full height.
    columnRect.anchorMax = Vec2(0, 1);
    columnRect.setOffsets(Vec2(0, 0), Vec2(780, 0));
    column.addComponent<engine::Image>(kPanelShade);

    engine::Text& title =
        addLabel(engine, column, "Title", "MenuTitle", 104, TextAnchor::MiddleLeft,
                 UiRect::at({0, 0}, {kTitleLeft, 70}, {680, 140}), kAccentOrange);
    title.wordWrap = false;
    // Where the screen is too narrow for the title beside the points box (a portrait
    // phone), it shrinks to end short of the box; on a landscape screen it keeps its size.
    auto& titleFit = title.gameObject().addComponent<FitToWidth>();
    titleFit.left = kTitleLeft;
    // 48 + 380 + 32 = 460 pixels kept free at the right: the points box with its margin, and a gap
    // of 32 before it.
    titleFit.right = kPointsRight + kPointsWidth + 32;
    addLabel(engine, column, "Subtitle", "MenuSubtitle", 36, TextAnchor::MiddleLeft,
             UiRect::at({0, 0}, {96, 205}, {660, 56}), Color{0.9f, 0.92f, 0.97f, 1}, "");
    addLabel(engine, column, "LevelsHeader", "MenuChooseLevel", 30, TextAnchor::MiddleLeft,
             UiRect::at({0, 0}, {96, 300}, {600, 48}), Color{0.7f, 0.76f, 0.88f, 1});

    auto& loader = engine.createObject("FakeLoadLevel").addComponent<FakeLoadLevel>();
    auto& sandboxLoader = engine.createObject("FakeLevelLoader").addComponent<FakeLevelLoader>();
    auto& unlock = engine.createObject("LevelUnlock").addComponent<LevelUnlock>();

    // One button per level of the catalogue, in the 366 reference pixels above the
    // sandbox button: up to three in one column, more in two columns side by side, the
    // rows closing up as far as a button's height allows; beyond six the list shows
    // three rows at a time and scrolls (wheel, drag, the pad's focus), with a bar
    // beside it.
    const std::vector<CatalogueLevel>& levels = engine.system<CatalogueSystem>().catalogue().levels;
    const int count = static_cast<int>(levels.size());
    // Three levels give one column of three rows; five give two columns and (5 + 1) / 2 = 3 rows,
    // the last one half full. An empty catalogue gives 0 rows, which the clamp below lifts to 1,
    // so the division by shownRows stays valid.
    const int columns = count <= 3 ? 1 : 2;
    const int rows = (count + columns - 1) / columns;
    const int shownRows = std::clamp(rows, 1, 3);
    // One column is 600 wide; two are (600 - 16) / 2 = 292 each, with a gap of 16 between them.
    const float width =
        (600.0f - 16.0f * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // With at most three rows shown, 366 / shownRows is never below 122, so the step is 122 and
    // the height min(104, 114) = 104. The formulas come into play if the clamp above is raised:
    // four shown rows would give a step of 91.5 and a height of 83.5.
    const float step = std::min(122.0f, 366.0f / static_cast<float>(shownRows));
    const float height = std::min(104.0f, step - 8.0f);
    GameObject& list = engine.createObject("LevelList", &column);
    list.addComponent<UiRect>(UiRect::at({0, 0}, {90, 360}, {600, step * shownRows}));
    scroller.viewport = list;
    scroller.top = 0;
    scroller.rowStep = step;
    scroller.visibleRows = shownRows;
    for (int level = 1; level <= count; ++level) {
        const CatalogueLevel& entry = levels[static_cast<std::size_t>(level - 1)];
        const std::string n = std::to_string(level);
        // Levels count from 1, cells from 0 and row by row: in two columns level 4 lands in row 1,
        // column 1, at x = 308 and y = 122. Rows past the visible ones are placed below the list's
        // rectangle, and the scroller brings them in.
        const int row = (level - 1) / columns;
        const int col = (level - 1) % columns;
        // The catalogue's title is passed as a phrase, as is the subtitle further down, so both go
        // through LocalizedText; an empty one leaves its label blank.
        MenuButton b =
            addButton(engine, list, "LevelButton" + n, entry.title,
                      UiRect::at({0, 0}, {(width + 16.0f) * static_cast<float>(col), step * row},
                                 {width, height}),
                      kLevelBlue, 42);
        // "Level 1" above, the level's name below it (both smaller on a lower button).
        const float k = height / 104.0f;
        b.caption->alignment = TextAnchor::MiddleLeft;
        b.caption->fontSize = static_cast<int>(std::lround(38 * k));
        // setOffsets takes signed edges, so the right and bottom values are negative to move
        // inwards, while UiRect::fill below takes positive insets. At k = 1 the caption covers 6
        // to 62 of the button's 104 pixels and the name 60 to 96. Both end 90 pixels short of the
        // right edge to leave room for the lock.
        b.caption->gameObject().getComponent<UiRect>()->setOffsets(Vec2(32, 6 * k),
                                                                   Vec2(-90, -42 * k));
        auto& name = addLabel(engine, *b.object, "LevelButton" + n + "Name", entry.subtitle,
                              static_cast<int>(std::lround(27 * k)), TextAnchor::MiddleLeft,
                              UiRect::fill(Vec2(34, 60 * k), Vec2(90, 8 * k)),
                              Color{0.86f, 0.91f, 1, 1}, "");
        // The build index is looked up now, not on the click, so the level's scene has to be known
        // to the scene list before the menu is built.
        b.button->onClick.bind(loader, &FakeLoadLevel::StartLoad,
                               engine.scenes().buildIndexOf(entry.scene));
        GameObject& lock = engine.createObject("LevelLock" + n, b.object);
        // 64 wide and 24 from the right edge, the lock uses 88 of the 90 pixels the captions leave
        // free. Widen one and the other has to follow.
        lock.addComponent<UiRect>(UiRect::at({1, 0.5f}, {-24, 0}, {64, 64}));
        lock.addComponent<engine::Image>(kWhite, "Menu/Lock").raycastTarget = false;
        auto& view = b.object->addComponent<LevelLockView>();
        view.button = *b.button;
        view.lockIcon = lock;
        // Both texts are listed so that they dim together; a further label on the button would
        // have to be added here to dim with them.
        view.captions = {*b.caption, name};
        // The order matters: buttons are added in catalogue order, so level 1 becomes entry 0, the
        // one that belongs to the flag "Level0".
        unlock.allLevel.push_back(*b.button);
        scroller.items.push_back({*b.object, row, {}});
    }
    // Over the buttons while a drag scrolls them, so lifting the finger clicks nothing.
    GameObject& shield = engine.createObject("LevelListShield", &list);
    // Created after the level buttons so that, as a later child of the list, it lies over them.
    // The image is fully transparent and is there to catch the pointer; it stays inactive until
    // the scroller needs it.
    shield.addComponent<UiRect>(UiRect::fill());
    shield.addComponent<engine::Image>(Color{0, 0, 0, 0});
    shield.setActive(false);
    scroller.dragShield = shield;
    // The bar beside the list: the thumb's share of it is the share of rows shown.
    GameObject& track = engine.createObject("LevelScrollBar", &column);
    // The list ends at x = 690, so the bar stands 14 pixels beside it, inside the 780 of the
    // column, and has the same top and height as the list.
    track.addComponent<UiRect>(UiRect::at({0, 0}, {704, 360}, {12, step * shownRows}));
    track.addComponent<engine::Image>(Color{1, 1, 1, 0.12f}).raycastTarget = false;
    GameObject& thumb = engine.createObject("LevelScrollThumb", &track);
    scroller.barThumb = thumb.addComponent<UiRect>(UiRect::fill());
    thumb.addComponent<engine::Image>(kAccentOrange).raycastTarget = false;
    scroller.bar = track;

    // The list takes 366 pixels from 360 at most and so ends at 726, 14 above this button. A
    // taller list would need the button and everything below it moved down.
    MenuButton sandbox = addButton(engine, column, "SandboxButton", "MenuSandbox",
                                   UiRect::at({0, 0}, {90, 740}, {600, 104}), kSandboxGreen, 42);
    sandbox.button->onClick.bind(sandboxLoader, [](FakeLevelLoader& l) { l.StartFakeLoading(); });

    // Settings row: sound, look sensitivity.
    GameObject& sound = engine.createObject("SoundButton", &column);
    sound.addComponent<UiRect>(UiRect::at({0, 0}, {90, 900}, {96, 96}));
    sound.addComponent<engine::Image>(Color{0.2f, 0.24f, 0.34f, 1});
    auto& soundButton = sound.addComponent<engine::Button>();
    soundButton.colors.highlightedColor = Color{1.2f, 1.2f, 1.2f, 1};
    GameObject& soundIcon = engine.createObject("SoundIcon", &sound);
    soundIcon.addComponent<UiRect>(UiRect::fill(Vec2(14), Vec2(14)));
    auto& soundImage = soundIcon.addComponent<engine::Image>(kWhite, "Menu/SoundOn");
    soundImage.raycastTarget = false;
    soundImage.preserveAspect = true;
    // The state tints go to the icon instead of the square behind it, so the highlight above 1
    // brightens the picture.
    soundButton.targetGraphic = soundImage;
    auto& audio = sound.addComponent<AudioControl>();
    audio.audioOn = "Menu/SoundOn";
    audio.audioOff = "Menu/SoundOff";
    audio.audioButton = soundButton;
    soundButton.onClick.bind(audio, [](AudioControl& a) { a.ToggleSound(); });

    addLabel(engine, column, "SensitivityLabel", "MenuSensitivity", 28, TextAnchor::MiddleLeft,
             UiRect::at({0, 0}, {222, 892}, {400, 44}), Color{0.85f, 0.88f, 0.95f, 1}, "");
    // The 2.0 is only the value the slider is created with; the range of 0.5 to 6 bounds what the
    // player can choose.
    auto& sensitivity =
        addBar(engine, column, "SensitivitySlider", UiRect::at({0, 0}, {222, 952}, {460, 26}),
               kLevelBlue, true, 0.5f, 6.0f, 2.0f);
    auto& shownValue =
        addLabel(engine, column, "SensitivityValue", "", 28, TextAnchor::MiddleRight,
                 UiRect::at({0, 0}, {622, 892}, {60, 44}), Color{0.85f, 0.88f, 0.95f, 1}, "");
    // This label was made without a phrase, so no localizer competes with SliderValueText for its
    // text. It is right aligned and ends at 622 + 60 = 682, exactly where the slider ends.
    shownValue.gameObject().addComponent<SliderValueText>().slider = sensitivity;
    auto& sensetive = engine.createObject("Sensetive").addComponent<Sensetive>();
    // Despite the field's name, the slider handed over here is the one for the look sensitivity.
    sensetive.volumeSlider = sensitivity;

    // The game's version in the column's lower left corner (none where the host set none).
    if (!engine.app().version.empty()) {
        // Anchored to the column's bottom edge, with a negative offset that lifts it by 34 pixels.
        // The text is assigned directly, as a version is the same in every language.
        addLabel(engine, column, "VersionLabel", "", 22, TextAnchor::MiddleLeft,
                 UiRect::at({0, 1}, {96, -34}, {400, 32}), Color{0.6f, 0.65f, 0.75f, 1}, "")
            .text = "v" + engine.app().version;
    }

    MenuButton more =
        addButton(engine, menu, "MoreGamesButton", "MenuMoreGames",
                  UiRect::at({1, 1}, {-48, -48}, {360, 96}), Color{0.55f, 0.25f, 0.75f, 1}, 36);
    more.button->onClick.bind(loader, &FakeLoadLevel::OpenURL,
                              std::string("https://example.org/boomtown/more-games"));

    LoadPanel levelPanel = addLoadPanel(engine, canvas, "", "MenuLoadingLevel", "MenuLoadTip");
    // One entry is enough: the column, the points box and the More Games, Settings and Quit
    // buttons are all children of `menu`. The loading panels are not, so they can show while it is
    // hidden.
    loader.allUI.push_back(menu);
    loader.panelLoad = *levelPanel.panel;
    loader.textLoad = *levelPanel.text;
    loader.buttonNext = *levelPanel.next.object;
    loader.progressBar = *levelPanel.bar;
    levelPanel.next.button->onClick.bind(loader, [](FakeLoadLevel& l) { l.StartLevel(); });

    LoadPanel sandboxPanel =
        addLoadPanel(engine, canvas, "Sandbox", "MenuLoadingSandbox", "MenuSandboxTip");
    // This loader finds its scene by name, whereas the level loader gets a build index with each
    // click. It also takes the Text and Button components themselves, where FakeLoadLevel takes
    // their game objects.
    sandboxLoader.levelName = "Game";
    sandboxLoader.loadLevelPanel = *sandboxPanel.panel;
    sandboxLoader.loadingText = *sandboxPanel.text->getComponent<engine::Text>();
    sandboxLoader.nextButton = *sandboxPanel.next.button;
    sandboxLoader.progressBar = *sandboxPanel.bar;

    // The player's points (the wallet every scene shares), top right.
    const InterfaceBuilder::Points points =
        InterfaceBuilder(engine).pointsBox(menu, "MenuPoints", Color{0.85f, 0.88f, 0.95f, 1});
    // Read once while the menu is built, with 0 for a player who has no stored score yet; nothing
    // in this function refreshes it later.
    points.text.text = std::to_string(engine.prefs().getInt("score", 0));
    if (auto* box =
            points.text.gameObject().transform().parent()->gameObject().getComponent<UiRect>()) {
        const UiRect place = UiRect::at({1, 0}, {-kPointsRight, 48}, {kPointsWidth, 104});
        // The text's parent is the box itself. Only anchors, pivot and position are taken over, so
        // the box keeps the size pointsBox gave it; kPointsWidth also sets where the title must
        // end, so it has to agree with that size.
        box->anchorMin = place.anchorMin;
        box->anchorMax = place.anchorMax;
        box->pivot = place.pivot;
        box->anchoredPosition = place.anchoredPosition;
    }

    // Every button clicks audibly.
    auto& click = canvas.addComponent<engine::AudioSource>();
    click.clip = engine::synthesizeClick();
    click.volume = 0.6f;
    canvas.addComponent<ClickSound>().source = click;

    // Settings and, on desktop, Quit: top right. The panel covers the menu while open.
    auto& settings = engine.createObject("PlayerSettings").addComponent<PlayerSettings>();
    MenuButton open = addButton(engine, menu, "SettingsButton", "SettingsButton",
                                UiRect::at({1, 0}, {-48, 168}, {380, 96}), kLevelBlue, 36);
    // Quit takes the place under Settings, which ends at 168 + 96 = 264. It is the lowest of the
    // three at the top right, so leaving it out opens no gap.
    if (settings.desktop()) {
        MenuButton quit =
            addButton(engine, menu, "QuitButton", "MenuQuit",
                      UiRect::at({1, 0}, {-48, 284}, {380, 96}), Color{0.62f, 0.2f, 0.2f, 1}, 36);
        quit.button->onClick.bind(settings, &PlayerSettings::Quit);
    }
    // Sits in the strip between the sandbox button, which ends at 844, and the sensitivity label
    // at 892. It starts hidden and is handed to PlayerSettings, which gets the object and not the
    // text.
    auto& hint =
        addLabel(engine, column, "MenuSoftwareHint", "MenuSoftwareHint", 24, TextAnchor::MiddleLeft,
                 UiRect::at({0, 0}, {96, 848}, {640, 40}), Color{1, 0.8f, 0.4f, 1}, "");
    hint.gameObject().setActive(false);
    settings.softwareHints.push_back(hint.gameObject());
    SettingsPanel& panel = buildSettingsPanel(engine, canvas, settings, nullptr);
    // The panel hangs from the canvas and not from `menu`; as a child of `menu` it would disappear
    // together with what it hides.
    panel.hideWhileOpen = menu;
    open.button->onClick.bind(panel, &SettingsPanel::Open);
}
